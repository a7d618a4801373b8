/*
 * Pushes floating bodies up, slows them and carries them along while they are inside a trigger.
 * The trigger callbacks keep the list of solid colliders inside; each fixed step drops references
 * that have died and applies lift, drag and flow to the rest. Forces act per collider, so a body
 * with several colliders in the liquid gets a share from each.
 */
#include "engine/physics/BuoyancyEffector2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace rq {

void BuoyancyEffector2D::Reflect(TypeBuilder<BuoyancyEffector2D>& t) {
    t.Field("_surfaceLevel", &BuoyancyEffector2D::_surfaceLevel)
        .Field("_density", &BuoyancyEffector2D::_density)
        .Field("_linearDrag", &BuoyancyEffector2D::_linearDrag)
        .Field("_angularDrag", &BuoyancyEffector2D::_angularDrag)
        .Field("_flowAngle", &BuoyancyEffector2D::_flowAngle)
        .Field("_flowMagnitude", &BuoyancyEffector2D::_flowMagnitude);
}

void BuoyancyEffector2D::OnTriggerEnter2D(Collider2D* other) {
    if (other->isTrigger() || !other->attachedRigidbody()) return;
    for (auto& r : inside_)
        if (r.get() == other) return;
    inside_.push_back(other);
}

void BuoyancyEffector2D::OnTriggerExit2D(Collider2D* other) {
    std::erase_if(inside_, [other](const Ref<Collider2D>& r) { return r.get() == other || !r; });
}

float BuoyancyEffector2D::SurfaceY() const { return transform()->TransformPoint({0, _surfaceLevel, 0}).y; }

float BuoyancyEffector2D::Submerged(const Collider2D* c) const {
    Bounds b = c->bounds();
    float h = b.size().y;
    // A flat collider would divide by zero, so it counts as wholly in or wholly out.
    if (h <= 1e-6f) return b.center.y <= SurfaceY() ? 1.0f : 0.0f;
    return std::clamp((SurfaceY() - b.min().y) / h, 0.0f, 1.0f);
}

void BuoyancyEffector2D::FixedUpdate() {
    float dt = Time::fixedDeltaTime();
    std::erase_if(inside_, [](const Ref<Collider2D>& r) { return !r; });
    for (auto& r : inside_) Apply(r.get(), dt);
}

// Displaced liquid pushes up at the middle of the submerged part; drag grows with depth.
void BuoyancyEffector2D::Apply(Collider2D* c, float dt) {
    Rigidbody2D* rb = c->attachedRigidbody();
    if (!rb || rb->bodyType() != RigidbodyType2D::Dynamic) return;
    float f = Submerged(c);
    if (f <= 0) return;
    Bounds b = c->bounds();
    Vector3 size = b.size();
    float area = size.x * size.y * f;
    Vector2 g = Physics2D::gravity() * rb->gravityScale();
    // A box 2 units high and half under is pushed 0.5 above its lowest point.
    Vector2 at{b.center.x, b.min().y + size.y * f * 0.5f};
    // Lift follows the body's gravity scale, so a body with a scale of 0 gets none.
    rb->AddForceAtPosition(-g * (_density * area), at);
    // Multiplying by mass makes the slowing the same for light and heavy bodies.
    rb->AddForce(-rb->velocity() * (_linearDrag * f * rb->mass()));
    // Angular velocity is in degrees here, while the torque needs radians.
    rb->AddTorque(-rb->angularVelocity() * Mathf::Deg2Rad * _angularDrag * f * rb->inertia());
    if (_flowMagnitude != 0) {
        float a = _flowAngle * Mathf::Deg2Rad;
        rb->AddForce(Vector2{std::cos(a), std::sin(a)} * (_flowMagnitude * f));
    }
    (void)dt;
}

}  // namespace rq

RQ_COMPONENT(rq::BuoyancyEffector2D, rq::Component)
