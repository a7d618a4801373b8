/*
 * Casts the rays that tell a body whether it stands on ground and which way is forward along it.
 * CastGroundFan leaves its result in _hitVertical, UpdateDirections turns that hit's normal into
 * _right and _down, and both probes set out along _right. For fresh answers the fan therefore runs
 * first, then the directions, then the probes.
 */
#include "game/player/SensorBase.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/data/GameConfig.h"

namespace Game {

rq::Vector2 RotateDegrees(rq::Vector2 d, float degrees) {
    float a = degrees * rq::Mathf::Deg2Rad, c = std::cos(a), s = std::sin(a);
    return {d.x * c - d.y * s, d.x * s + d.y * c};
}

void SensorBase::Reflect(rq::TypeBuilder<SensorBase>& t) {
    t.Field("_hCount", &SensorBase::_hCount)
        .Field("_hLength", &SensorBase::_hLength)
        .Field("_vLength", &SensorBase::_vLength)
        .Field("_originOffset", &SensorBase::_originOffset)
        .Field("_isGrounded", &SensorBase::_isGrounded)
        .Field("_isPushingLeft", &SensorBase::_isPushingLeft)
        .Field("_isPusingRight", &SensorBase::_isPusingRight)
        .Field("_right", &SensorBase::_right)
        .Field("_down", &SensorBase::_down);
}

rq::RaycastHit2D SensorBase::CheckPlayer(float distance) {
    return rq::Physics2D::Raycast(Origin(), _right, distance, GameConfig::LayerMaskPlayer());
}

rq::RaycastHit2D SensorBase::CheckGroundAhead(float distance, float depth) {
    return rq::Physics2D::Raycast(Origin() + _right * distance, rq::Vector2::down(), depth, GameConfig::LayerMaskGround());
}

void SensorBase::UpdateDirections(float sign, rq::Vector2 fallback) {
    _right = fallback;
    _down = {0, -1};
    // The normal turned a quarter towards the input runs along the slope: on flat ground (0, 1)
    // becomes (1, 0) for sign 1, and (-1, 0) for sign 0 or -1.
    if (_hitVertical.collider.get()) {
        rq::Vector2 n = _hitVertical.normal.normalized();
        _down = -_hitVertical.normal;
        _right = RotateDegrees(n, sign > 0 ? -90.0f : 90.0f);
    }
}

rq::RaycastHit2D SensorBase::CastGroundFan(float sign, int count, float angleBetween, float startAngle, bool raiseAir) {
    _hitVertical = {};
    if (count <= 0) return _hitVertical;
    rq::Vector2 base = rq::Vector2::up() * sign;
    rq::Vector2 origin = Origin();
    rq::LayerMask mask = GameConfig::LayerMaskGround();
    for (int i = 0; i < count; ++i) {
        // With sign 1 and startAngle 180 the first ray points straight down; sign -1 turns the
        // whole fan by half a turn.
        rq::Vector2 dir = RotateDegrees(base, startAngle - angleBetween * static_cast<float>(i));
        _hitVertical = rq::Physics2D::Raycast(origin, dir, _vLength, mask);
        if (_hitVertical) {
            // Raised before the flag changes: a listener still reads IsGrounded as false, though
            // HitVertical is already the new hit.
            if (!_isGrounded) OnGrounded.Invoke();
            _isGrounded = true;
            return _hitVertical;
        }
    }
    // With raiseAir false the body leaves the ground without an event.
    if (_isGrounded && raiseAir) OnAir.Invoke();
    _isGrounded = false;
    return _hitVertical;
}

}  // namespace Game

RQ_COMPONENT(Game::SensorBase, PFramework::CacheComponent)
