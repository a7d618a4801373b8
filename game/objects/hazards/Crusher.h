// A crusher head hanging above the way: it waits, shakes as a warning, slams down hurting what it
// falls on, rests at the bottom as a harmless block, then rises again, forever. The head is a
// kinematic body moved in the fixed step, so it pushes and carries like any moving platform.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/CacheComponent.h"

namespace Game {

class ObjectDamageable;

class Crusher : public PFramework::CacheComponent {
public:
    // Where the head's body rests, in world units above the crusher's own position.
    static constexpr float UpY = 4.7f;
    static constexpr float DownY = 2.6f;

    [[nodiscard]] rq::Sequence Sequence() const { return _sequence; }
    [[nodiscard]] ObjectDamageable* Damageable() const { return _objDamageable.get(); }

    static void Reflect(rq::TypeBuilder<Crusher>& t);

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override { _sequence.Kill(); }

private:
    void SetDamage(bool on);
    void Landed();
    void MeasureHead();
    // The head's next height on the way down from `from` towards `to`: no lower than the top of a
    // `_lmStop` body beneath it.
    [[nodiscard]] float FallTo(float from, float to) const;

    rq::Ref<rq::Rigidbody2D> _rbMain;
    rq::Ref<rq::GameObject> _tfMain;
    rq::Ref<ObjectDamageable> _objDamageable;
    float _delay = 0;
    float _shakeStrength = 0.06f;
    int _shakeVibrato = 25;
    float _shakeDelay = 1;
    float _shadeDuration = 0.6f;
    float _downSpeed = 14;
    rq::Ease _downEase = rq::Ease::InQuad;
    float _upDelay = 0.8f;
    float _upSpeed = 2;
    rq::Ease _upEase = rq::Ease::InOutSine;
    rq::Sequence _sequence;
    // Drawing only: the chain (a tiled sprite) hangs from where its top was authored down to the
    // head's anchor, whatever the head is doing.
    rq::Ref<rq::SpriteRenderer> _sprChain;
    rq::Ref<rq::GameObject> _tfChainEnd;
    // Bodies the head comes to rest on instead of driving them into the ground (a kinematic body
    // would push a ball through it): the one it fell on takes its blow and can roll out.
    rq::LayerMask _lmStop;
    float chainTop_ = 0;
    float bottom_ = 0, halfWidth_ = 0;  // the head's lowest point below its body, and half its width
};

}  // namespace Game
