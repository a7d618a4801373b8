/*
 * Keeps a body's settings and passes them to the Box2D body when there is one. While body_ is
 * null, getters fall back to stored fields, the transform or zero, setters keep the value in a
 * field or the transform, and forces are dropped. Numbers that change the body pass Accept first.
 * ApplyMassData has to run again after a change of type, shapes or rotation lock, because the mass
 * data depends on them and Box2D may have recomputed it from the fixtures. Angles are degrees here
 * and radians in Box2D.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsGuard.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"

RQ_ENUM_NAMES(rq::RigidbodyType2D, {"Dynamic", rq::RigidbodyType2D::Dynamic},
              {"Kinematic", rq::RigidbodyType2D::Kinematic}, {"Static", rq::RigidbodyType2D::Static})

namespace rq {

// The fields are bound directly and not through the setters, so values set this way skip the
// setters' checks; ApplySettings and ApplyMassData check again what they pass on.
void Rigidbody2D::Reflect(TypeBuilder<Rigidbody2D>& t) {
    t.Field("_bodyType", &Rigidbody2D::_bodyType)
        .Field("_simulated", &Rigidbody2D::_simulated)
        .Field("_mass", &Rigidbody2D::_mass)
        .Field("_linearDrag", &Rigidbody2D::_linearDrag)
        .Field("_angularDrag", &Rigidbody2D::_angularDrag)
        .Field("_gravityScale", &Rigidbody2D::_gravityScale)
        .Field("_freezeRotation", &Rigidbody2D::_freezeRotation)
        .Field("_useCustomCenterOfMass", &Rigidbody2D::_useCustomCenterOfMass)
        .Field("_centerOfMass", &Rigidbody2D::_centerOfMass)
        .Field("_bullet", &Rigidbody2D::_bullet)
        .Field("_velocity", &Rigidbody2D::_velocity)
        .Field("_angularVelocity", &Rigidbody2D::_angularVelocity);
}

void Rigidbody2D::OnEnable() {
    inWorld_ = true;
    PhysicsWorld::AddBody(this);
}
void Rigidbody2D::OnDisable() {
    // Cleared before RemoveBody, so that colliders looking for another body meanwhile pass over
    // this one.
    inWorld_ = false;
    PhysicsWorld::RemoveBody(this);
}

// Hands usable back, so callers can test and report in one condition. reported_ is shared by all
// fields and not reset here: after a bad drag, a bad mass is refused without a report.
bool Rigidbody2D::Accept(bool usable, const char* field, const char* what) {
    if (usable) return true;
    if (!reported_) {
        reported_ = true;
        PhysicsGuard::Report(this, field, what);
    }
    return false;
}

void Rigidbody2D::ApplySettings() {
    if (!body_) return;
    // Negative drag divides by zero inside Box2D's integration; a bad value keeps the default.
    if (!Accept(PhysicsGuard::Usable(_linearDrag) && _linearDrag >= 0, "_linearDrag")) _linearDrag = 0;
    if (!Accept(PhysicsGuard::Usable(_angularDrag) && _angularDrag >= 0, "_angularDrag")) _angularDrag = 0.05f;
    if (!Accept(PhysicsGuard::Usable(_gravityScale), "_gravityScale")) _gravityScale = 1;
    body_->SetLinearDamping(_linearDrag);
    body_->SetAngularDamping(_angularDrag);
    body_->SetGravityScale(_gravityScale);
    body_->SetFixedRotation(_freezeRotation);
    body_->SetBullet(_bullet);
}

// SetDensity only stores the number; the body's mass changes at the next ResetMassData. body_ must
// not be null.
void Rigidbody2D::SetFixtureDensity(float density) {
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) f->SetDensity(density);
}

// Box2D sums each shape's inertia about the body's origin in floats and takes the centre's share
// back off; when the shapes sit far from the origin for their size nothing is left and Box2D
// asserts. The same sums in doubles say whether enough is left to spare.
bool Rigidbody2D::MassIsPrecise() const {
    // Area, its first moment and the inertia about the origin; doubles keep what floats lose.
    double area = 0, mx = 0, my = 0, atOrigin = 0;
    for (const b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
        const b2Shape* shape = f->GetShape();
        if (shape->GetType() == b2Shape::e_circle) {
            const auto* c = static_cast<const b2CircleShape*>(shape);
            const double r2 = double(c->m_radius) * c->m_radius, a = b2_pi * r2, x = c->m_p.x, y = c->m_p.y;
            area += a, mx += a * x, my += a * y;
            atOrigin += a * (0.5 * r2 + x * x + y * y);
        } else if (shape->GetType() == b2Shape::e_polygon) {
            // Triangles fanned from the first corner, as Box2D does.
            const auto* p = static_cast<const b2PolygonShape*>(shape);
            const double sx = p->m_vertices[0].x, sy = p->m_vertices[0].y;
            double a = 0, x = 0, y = 0, i = 0;
            for (int k = 1; k + 1 < p->m_count; ++k) {
                const double ex = p->m_vertices[k].x - sx, ey = p->m_vertices[k].y - sy;
                const double fx = p->m_vertices[k + 1].x - sx, fy = p->m_vertices[k + 1].y - sy;
                // d is twice the triangle's area, and the sums are relative to the first corner.
                // Edges (1, 0) and (0, 1) give d = 1, a = 1/2, x = y = 1/6 and i = 1/6.
                const double d = ex * fy - ey * fx;
                a += 0.5 * d;
                x += d * (ex + fx) / 6.0;
                y += d * (ey + fy) / 6.0;
                i += d / 12.0 * (ex * ex + fx * ex + fx * fx + ey * ey + fy * ey + fy * fy);
            }
            if (a <= 0) return false;
            // Moved from the first corner to the origin: I_o = I_s + a (|s + c|^2 - |c|^2), c = (x, y) / a.
            const double cx = x / a, cy = y / a, wx = sx + cx, wy = sy + cy;
            area += a, mx += a * wx, my += a * wy;
            atOrigin += i + a * (wx * wx + wy * wy - cx * cx - cy * cy);
        }
    }
    if (area <= 0) return true;
    // Takes the centre's share, area times its squared distance, off again. A circle of radius 0.5
    // centred 200 m out keeps 0.125 of 40000.125 per unit of area, about 3e-6, and is refused; at
    // 10 m it keeps about 1.2e-3 and passes.
    const double atCenter = atOrigin - (mx * mx + my * my) / area;
    // Box2D's float sums lose up to about 1e-6 of the total; keep a margin above that.
    return atCenter > 1e-5 * atOrigin;
}

// Mass is set directly (not from collider areas); the shapes only give the inertia's proportions
// and the centre of mass unless one was set.
void Rigidbody2D::ApplyMassData() {
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    bool hasArea = false;
    for (b2Fixture* f = body_->GetFixtureList(); f && !hasArea; f = f->GetNext())
        hasArea = f->GetType() == b2Shape::e_circle || f->GetType() == b2Shape::e_polygon;
    if (hasArea && !Accept(MassIsPrecise(), "colliders", "too far from the body for their size; the body spins about its origin")) hasArea = false;
    // Fixtures weigh something only for this sum, so Box2D never redoes it unchecked as fixtures come and go.
    if (hasArea) SetFixtureDensity(1);
    // With density 1 the computed mass is the total area, so md.mass below is an area when hasArea
    // is set.
    body_->ResetMassData();
    if (hasArea) SetFixtureDensity(0);
    b2MassData md;
    body_->GetMassData(&md);
    if (!Accept(PhysicsGuard::Usable(_mass, PhysicsGuard::kMaxMass), "_mass")) _mass = 1;
    // An accepted mass under 1e-4 is raised for Box2D only; _mass keeps the value and mass()
    // returns it.
    float m = std::max(_mass, 1e-4f);
    // md.I is about the body's origin, so the centre's share comes off first, then the area-based
    // value is scaled to the real mass. A centred 1 x 1 box has area 1 and inertia 1/6, so at mass
    // 6 it gets 1.
    float inertiaAtCenter = hasArea ? (md.I - md.mass * b2Dot(md.center, md.center)) * (m / md.mass) : m * 0.01f;
    // Written as a negation so that NaN also ends here. With rotation frozen Box2D reports no
    // inertia about the centre, so the difference can be zero or just below it.
    if (!(inertiaAtCenter > 0) || !std::isfinite(inertiaAtCenter)) inertiaAtCenter = m * 0.01f;
    const b2Vec2 computed = hasArea ? md.center : b2Vec2(0, 0);
    b2Vec2 c = computed;
    if (_useCustomCenterOfMass && Accept(PhysicsGuard::Usable(_centerOfMass), "_centerOfMass")) c = ToB2(_centerOfMass);
    md.mass = m;
    md.center = c;
    // SetMassData expects inertia about the body's origin: mass 2 at (3, 0) with inertia 1 about
    // its centre gives 1 + 2 * 9 = 19.
    md.I = inertiaAtCenter + m * b2Dot(c, c);
    // Box2D takes the centre's share back off in floats and asserts that some inertia is left.
    if (!Accept(md.I - m * b2Dot(c, c) > 0, "_centerOfMass", "too far from the body; the body spins about its origin")) {
        md.center = b2Vec2(0, 0);
        md.I = inertiaAtCenter;
    }
    body_->SetMassData(&md);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == _bodyType) return;
    // Has to change before the rebuild, since UsesChains reads bodyType() to choose the shapes.
    _bodyType = type;
    if (!body_) return;
    body_->SetType(type == RigidbodyType2D::Dynamic ? b2_dynamicBody
                   : type == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                        : b2_staticBody);
    // Outlines are chains on static and kinematic bodies and solid pieces on dynamic ones.
    std::vector<PolygonCollider2D*> polys;
    gameObject()->GetComponentsInChildren(polys);
    for (auto* p : polys)
        if (p->attachedRigidbody() == this) p->Rebuild();
    // Comes after the rebuild, because the new shapes decide the inertia and the centre.
    ApplyMassData();
    if (PhysicsWorld* w = Physics2D::World()) w->Dispatch();
}

void Rigidbody2D::SetSimulated(bool s) {
    _simulated = s;
    // Disabling a Box2D body destroys its contacts at once, outside a step; Dispatch follows
    // directly.
    if (body_) body_->SetEnabled(s);
    if (PhysicsWorld* w = Physics2D::World()) w->Dispatch();
}

void Rigidbody2D::SetMass(float m) {
    _mass = m;
    ApplyMassData();
}
void Rigidbody2D::SetGravityScale(float s) {
    if (!Accept(PhysicsGuard::Usable(s), "_gravityScale")) return;
    _gravityScale = s;
    if (body_) body_->SetGravityScale(s);
}
void Rigidbody2D::SetDrag(float d) {
    if (!Accept(PhysicsGuard::Usable(d) && d >= 0, "_linearDrag")) return;
    _linearDrag = d;
    if (body_) body_->SetLinearDamping(d);
}
void Rigidbody2D::SetAngularDrag(float d) {
    if (!Accept(PhysicsGuard::Usable(d) && d >= 0, "_angularDrag")) return;
    _angularDrag = d;
    if (body_) body_->SetAngularDamping(d);
}
void Rigidbody2D::SetFreezeRotation(bool f) {
    _freezeRotation = f;
    if (body_) {
        body_->SetFixedRotation(f);
        // SetFixedRotation makes Box2D recompute mass from the fixtures, which would lose _mass
        // and a custom centre.
        ApplyMassData();
    }
}
void Rigidbody2D::SetBullet(bool b) {
    _bullet = b;
    if (body_) body_->SetBullet(b);
}

Vector2 Rigidbody2D::centerOfMass() const { return body_ ? FromB2(body_->GetLocalCenter()) : _centerOfMass; }
void Rigidbody2D::SetCenterOfMass(Vector2 local) {
    _useCustomCenterOfMass = true;
    _centerOfMass = local;
    ApplyMassData();
}
void Rigidbody2D::ResetCenterOfMass() {
    _useCustomCenterOfMass = false;
    ApplyMassData();
}
Vector2 Rigidbody2D::worldCenterOfMass() const {
    return body_ ? FromB2(body_->GetWorldCenter()) : position() + Rotate(_centerOfMass, rotation() * Mathf::Deg2Rad);
}
// Box2D reports inertia about the body's origin; this moves it to the centre of mass.
float Rigidbody2D::inertia() const {
    if (!body_) return 0;
    return body_->GetInertia() - body_->GetMass() * b2Dot(body_->GetLocalCenter(), body_->GetLocalCenter());
}

int Rigidbody2D::GetContacts(std::span<BodyContact> out) const {
    if (!body_) return 0;
    int n = 0;
    for (b2ContactEdge* edge = body_->GetContactList(); edge && n < int(out.size()); edge = edge->next) {
        b2Contact* c = edge->contact;
        if (!c->IsTouching() || !c->IsEnabled() || c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) continue;
        const int points = std::min(c->GetManifold()->pointCount, 2);
        if (points == 0) continue;
        b2WorldManifold wm;
        c->GetWorldManifold(&wm);
        const bool weAreA = c->GetFixtureA()->GetBody() == body_;
        // The smaller separation is the deeper point: -0.03 beats -0.01, and a tie keeps the
        // first.
        int deepest = points > 1 && wm.separations[1] < wm.separations[0] ? 1 : 0;
        BodyContact& bc = out[size_t(n++)];
        bc.collider = ColliderOf(weAreA ? c->GetFixtureB() : c->GetFixtureA());
        bc.point = FromB2(wm.points[deepest]);
        // Box2D's normal points from A to B; flipping it when this body is A makes it point
        // towards this body.
        bc.normal = weAreA ? -FromB2(wm.normal) : FromB2(wm.normal);
        bc.separation = wm.separations[deepest];
    }
    return n;
}

// _velocity holds the last value set, not what the simulation made of it, so a live body is asked
// first.
Vector2 Rigidbody2D::velocity() const { return body_ ? FromB2(body_->GetLinearVelocity()) : _velocity; }
void Rigidbody2D::SetVelocity(Vector2 v) {
    if (!Accept(PhysicsGuard::Usable(v), "velocity")) return;
    _velocity = v;
    if (body_) body_->SetLinearVelocity(ToB2(v));
}
float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : _angularVelocity;
}
void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!Accept(PhysicsGuard::Usable(degreesPerSecond, 1e6f), "angularVelocity")) return;
    _angularVelocity = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

// Nothing is stored without a body: the force is dropped, and the short circuit keeps Accept from
// reporting it. A force acts over the next step, while an impulse changes the velocity at once;
// passing true wakes a sleeping body.
void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!body_ || !Accept(std::isfinite(force.x) && std::isfinite(force.y), "force")) return;
    if (mode == ForceMode2D::Impulse) body_->ApplyLinearImpulseToCenter(ToB2(force), true);
    else body_->ApplyForceToCenter(ToB2(force), true);
}
void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode) {
    if (!body_ || !Accept(std::isfinite(force.x) && std::isfinite(force.y) && PhysicsGuard::Usable(worldPoint), "force"))
        return;
    if (mode == ForceMode2D::Impulse) body_->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
    else body_->ApplyForce(ToB2(force), ToB2(worldPoint), true);
}
void Rigidbody2D::AddRelativeForce(Vector2 localForce, ForceMode2D mode) {
    AddForce(body_ ? FromB2(body_->GetWorldVector(ToB2(localForce))) : localForce, mode);
}
void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!body_ || !Accept(std::isfinite(torque), "torque")) return;
    if (mode == ForceMode2D::Impulse) body_->ApplyAngularImpulse(torque, true);
    else body_->ApplyTorque(torque, true);
}

Vector2 Rigidbody2D::position() const {
    return body_ ? FromB2(body_->GetPosition()) : Vector2(transform()->position());
}
float Rigidbody2D::rotation() const {
    return body_ ? body_->GetAngle() * Mathf::Rad2Deg : transform()->eulerAngles().z;
}

void Rigidbody2D::SetPosition(Vector2 p) {
    if (!Accept(PhysicsGuard::Usable(p), "position")) return;
    Transform* t = transform();
    t->SetPosition({p.x, p.y, t->position().z});
    if (body_) {
        body_->SetTransform(ToB2(p), body_->GetAngle());
        body_->SetAwake(true);
        // Read after the transform was written, so this change is not taken for a move by game
        // code.
        syncedVersion_ = t->worldVersion();
    }
}
void Rigidbody2D::SetRotation(float degrees) {
    if (!Accept(std::isfinite(degrees), "rotation")) return;
    Transform* t = transform();
    Vector3 e = t->eulerAngles();
    t->SetRotation(Quaternion::Euler(e.x, e.y, degrees));
    if (body_) {
        // The body keeps the full angle: 450 degrees stays 450 in rotation(), though the
        // transform's pose is that of 90.
        body_->SetTransform(body_->GetPosition(), degrees * Mathf::Deg2Rad);
        body_->SetAwake(true);
        syncedVersion_ = t->worldVersion();
    }
}

// With a body only the target is recorded, so the pose is unchanged on return and a second call
// before the step replaces the first.
void Rigidbody2D::MovePosition(Vector2 p) {
    if (!Accept(PhysicsGuard::Usable(p), "position")) return;
    if (!body_) {
        SetPosition(p);
        return;
    }
    hasMove_ = true;
    moveTarget_ = p;
}
void Rigidbody2D::MoveRotation(float degrees) {
    if (!Accept(std::isfinite(degrees), "rotation")) return;
    if (!body_) {
        SetRotation(degrees);
        return;
    }
    hasRotate_ = true;
    rotateTarget_ = degrees;
}

Vector2 Rigidbody2D::GetPoint(Vector2 worldPoint) const {
    if (body_) return FromB2(body_->GetLocalPoint(ToB2(worldPoint)));
    // Undoes GetRelativePoint: at (2, 0) turned 90 degrees, world (2, 1) becomes (0, 1) and then
    // (1, 0).
    return Rotate(worldPoint - position(), -rotation() * Mathf::Deg2Rad);
}
Vector2 Rigidbody2D::GetRelativePoint(Vector2 localPoint) const {
    if (body_) return FromB2(body_->GetWorldPoint(ToB2(localPoint)));
    return position() + Rotate(localPoint, rotation() * Mathf::Deg2Rad);
}
// With a body the spin's share at that point is included; without one only _velocity is returned.
Vector2 Rigidbody2D::GetPointVelocity(Vector2 worldPoint) const {
    return body_ ? FromB2(body_->GetLinearVelocityFromWorldPoint(ToB2(worldPoint))) : _velocity;
}
bool Rigidbody2D::IsSleeping() const { return body_ && !body_->IsAwake(); }
void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}
void Rigidbody2D::Sleep() {
    // Putting a Box2D body to sleep also clears its velocities and pending forces.
    if (body_) body_->SetAwake(false);
}

}  // namespace rq

RQ_COMPONENT(rq::Rigidbody2D, rq::Component)
