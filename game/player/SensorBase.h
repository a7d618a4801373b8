// What the ball, character and box sensors share: the ground hit, the forward direction along the
// ground, the pushing flags, the grounded events and the two single-ray probes.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"
#include "framework/core/CacheComponent.h"

namespace Game {

// rotate(d, a): turns d counter-clockwise by a degrees.
[[nodiscard]] rq::Vector2 RotateDegrees(rq::Vector2 d, float degrees);

class SensorBase : public PFramework::CacheComponent {
public:
    rq::Callback<> OnGrounded;
    rq::Callback<> OnAir;

    [[nodiscard]] bool IsGrounded() const { return _isGrounded; }
    [[nodiscard]] bool IsPushingLeft() const { return _isPushingLeft; }
    [[nodiscard]] bool IsPushingRight() const { return _isPusingRight; }
    [[nodiscard]] const rq::RaycastHit2D& HitVertical() const { return _hitVertical; }
    [[nodiscard]] rq::Vector2 Right() const { return _right; }
    [[nodiscard]] rq::Vector2 Down() const { return _down; }

    // One ray from the position along Right, against the player's layers.
    rq::RaycastHit2D CheckPlayer(float distance);
    // One ray from position + Right * distance straight down, against the ground layers.
    rq::RaycastHit2D CheckGroundAhead(float distance, float depth);
    void ClearHorizontal() { _isPushingLeft = _isPusingRight = false; }

    static void Reflect(rq::TypeBuilder<SensorBase>& t);

protected:
    // Where the rays start: the body's position, shifted by _originOffset (in the body's frame) for
    // bodies whose position is not their middle, such as a walker placed by its feet.
    [[nodiscard]] rq::Vector2 Origin() { return rq::Vector2(Position()) + RotateDegrees(_originOffset, EulerAngles().z); }
    // Right and Down for input `sign` from the last ground hit; `fallback` is Right off the ground.
    void UpdateDirections(float sign, rq::Vector2 fallback);
    // The fan of `count` ground rays; the first hit decides. Raises the grounded events.
    rq::RaycastHit2D CastGroundFan(float sign, int count, float angleBetween, float startAngle, bool raiseAir);
    void SetPushing() {
        if (_right.x > 0) _isPusingRight = true;
        else _isPushingLeft = true;
    }

    int _hCount = 4;
    float _hLength = 1.05f;
    float _vLength = 1.1f;
    rq::Vector2 _originOffset;
    bool _isGrounded = false;
    bool _isPushingLeft = false;
    bool _isPusingRight = false;
    rq::RaycastHit2D _hitVertical;
    rq::Vector2 _right;
    rq::Vector2 _down;
};

}  // namespace Game
