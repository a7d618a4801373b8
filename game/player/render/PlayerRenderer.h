// The ball's moods on its rig: wears the selected skin, idles, and plays short hit and happy
// animations that return to idle, or a win or drown animation that keeps looping.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "framework/core/CacheComponent.h"

namespace rq {
class SkeletonAnimation;
}

namespace Game {

class PlayerRenderer : public PFramework::CacheComponent {
public:
    void PlayAnim(const std::string& strAnim, bool backToIdle);
    // Skipped while a hit or another happy animation still plays.
    void PlayHappy();
    void PlayWin();
    void PlayHit();
    void PlayDrown();
    void Idle();

    [[nodiscard]] rq::SkeletonAnimation* AnimationState() const { return _animationState.get(); }
    [[nodiscard]] bool ReturnsToIdle() const { return _tween.IsActive(); }
    // The rig skin of a skin id; the default skin's when the id is not in the catalogue.
    [[nodiscard]] static std::string SkinNameOf(int skinID);

    void GameEvent_StarCollected(rq::Vector3 position);
    void GameEvent_EnemyDie();
    void GameEvent_GameEnd(bool isWin);

    static void Reflect(rq::TypeBuilder<PlayerRenderer>& t);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void PlayRandom(const std::vector<std::string>& names, bool backToIdle);

    std::string _strAnimIdle;
    std::string _strAnimDrown;
    std::vector<std::string> _strAnimHappy;
    std::vector<std::string> _strAnimWin;
    std::vector<std::string> _strAnimHit;
    rq::Ref<rq::SkeletonAnimation> _animationState;
    rq::Tween _tween;
};

}  // namespace Game
