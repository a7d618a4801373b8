// A short invulnerability after a hit, shown by the skin blinking. The timer runs on game time.
#pragma once

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "framework/core/CacheComponent.h"

namespace rq {
class SkeletonAnimation;
}

namespace Game {

class CharacterInvulnerable : public PFramework::CacheComponent {
public:
    [[nodiscard]] bool IsInvulnerable() const { return _tween.IsActive() && !_tween.IsComplete(); }
    void ActiveInvulnerable(float duration);
    void ForceStop();

    static void Reflect(rq::TypeBuilder<CharacterInvulnerable>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BuildBlink();
    void StopBlink();
    void SetAlpha(float alpha);

    float _blinkDelayStart = 0;
    float _blinkDuration = 0;
    float _blinkDelayEnd = 0;
    rq::Sequence _tweenBlink;
    rq::Tween _tween;
    rq::Ref<rq::SkeletonAnimation> _skeleton;
};

}  // namespace Game
