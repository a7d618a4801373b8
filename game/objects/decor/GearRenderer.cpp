/*
 * Each frame casts a ray at the track and sets the gear's z angle from the contact point, leaving
 * it alone when nothing is hit. No angle is accumulated, so skipped frames cause no drift.
 */
#include "game/objects/decor/GearRenderer.h"

#include <numbers>

#include "engine/physics/Physics2D.h"

namespace Game {

void GearRenderer::Reflect(rq::TypeBuilder<GearRenderer>& t) {
    t.Field("_angleOffset", &GearRenderer::_angleOffset)
        .Field("_radius", &GearRenderer::_radius)
        .Field("_layerMask", &GearRenderer::_layerMask)
        .Field("_horizontal", &GearRenderer::_horizontal);
}

void GearRenderer::LateUpdate() {
    const rq::Vector3 p = Position();
    const rq::Vector2 dir = _horizontal ? rq::Vector2{0, -1} : rq::Vector2{1, 0};
    rq::RaycastHit2D hit = rq::Physics2D::Raycast({p.x, p.y}, dir, 1.5f * _radius, _layerMask);
    if (!hit) return;
    rq::Transform* track = hit.transform();
    if (!track) return;
    const rq::Vector3 contact{p.x - hit.normal.x * _radius, p.y - hit.normal.y * _radius, p.z};
    const rq::Vector3 local = track->InverseTransformPoint(contact);
    const float c = _horizontal ? local.x : local.y;
    // One circumference of travel is one full turn. With radius 0.5 and offset 0, c = 0.785 gives
    // 0.785 / -3.14 * 360, about -90 degrees.
    const float angle = c / (-2 * std::numbers::pi_v<float> * _radius) * 360 - _angleOffset;
    rq::Vector3 e = EulerAngles();
    SetEulerAngles({e.x, e.y, angle});
}

}  // namespace Game

RQ_COMPONENT(Game::GearRenderer, PFramework::CacheComponent)
