// Named animations and skins of an enemy's (or a boss's) rig. Short animations return to idle by a
// timer; a negative duration plays once and stays on the last pose (drowning, dying).
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/render/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tween.h"
#include "framework/core/CacheComponent.h"

namespace Game {

class EnemyRenderer : public PFramework::CacheComponent {
public:
    // Loops iff duration > 0; 0 means "once, for the animation's own length"; > 0 returns to idle
    // after that long.
    void PlayAnim(const std::string& strAnim, float duration);
    void Idle();
    void PlayIdle() { Idle(); }
    void PlayAngry();
    void PlayStun(float duration) { PlayAnim(_strAnimStun, duration); }
    void PlayHit() { PlayAnim(_strAnimHit, 0); }
    void PlayDie() { PlayAnim(_strAnimDie, 0); }
    void PlayAttack() { PlayAnim(_strAnimAttack, 0); }
    void PlayUp() { PlayAnim(_strAnimUp, 1); }
    void PlayDown() { PlayAnim(_strAnimDown, 1); }
    void SetSkin(const std::string& strSkin);
    void CharacterDrownable_OnDrown();

    [[nodiscard]] rq::SkeletonAnimation* SkeletonAnimation() const { return _skeletonAnimation.get(); }
    // The animation on track 0, empty when none.
    [[nodiscard]] std::string CurrentAnimation() const;
    [[nodiscard]] bool ReturnsToIdle() const { return _tween.IsActive(); }

    static void Reflect(rq::TypeBuilder<EnemyRenderer>& t);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::string _strAnimIdle = "idle";
    std::string _strAnimDrown = "drown";
    std::string _strAnimAngry = "angry";
    std::string _strAnimStun = "stun";
    std::string _strAnimHit = "hit";
    std::string _strAnimUp = "up";
    std::string _strAnimDown = "down";
    std::string _strAnimDie = "die";
    std::string _strAnimAttack = "attack";
    rq::Ref<rq::SkeletonAnimation> _skeletonAnimation;
    rq::Tween _tween;
};

}  // namespace Game
