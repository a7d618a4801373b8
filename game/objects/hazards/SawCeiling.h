// A saw blade on an arm hanging from a ceiling pivot, swinging from -_swingAngle to +_swingAngle
// and back forever. Its body rotates in the fixed step so the blade pushes what it meets; the
// blade's ObjectDamageable does the hurting.
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "framework/core/CacheComponent.h"

namespace Game {

class SawCeiling : public PFramework::CacheComponent {
public:
    // Authoring only: how far the blade's centre sits inside the arm's end.
    static constexpr float LengthOffset = -0.3f;

    [[nodiscard]] rq::Tween Tween() const { return _tween; }
    // One swing from one end to the other, in seconds (0 when the saw does not move).
    [[nodiscard]] float SwingDuration() const;

    static void Reflect(rq::TypeBuilder<SawCeiling>& t);

protected:
    void Start() override;
    void OnDestroy() override { _tween.Kill(); }

private:
    float _length = 3;  // authoring only: the arm is drawn to this length in the template
    float _swingAngle = 30;
    float _startPos = 0.5f;
    float _speed = 60;
    rq::Ease _ease = rq::Ease::InOutSine;
    rq::Tween _tween;
};

}  // namespace Game
