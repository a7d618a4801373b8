#include "engine/physics/Rigidbody2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"

RQ_ENUM_NAMES(rq::RigidbodyType2D, {"Dynamic", rq::RigidbodyType2D::Dynamic},
              {"Kinematic", rq::RigidbodyType2D::Kinematic}, {"Static", rq::RigidbodyType2D::Static})

namespace rq {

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

void Rigidbody2D::OnEnable() { PhysicsWorld::AddBody(this); }
void Rigidbody2D::OnDisable() { PhysicsWorld::RemoveBody(this); }

void Rigidbody2D::ApplySettings() {
    if (!body_) return;
    body_->SetLinearDamping(_linearDrag);
    body_->SetAngularDamping(_angularDrag);
    body_->SetGravityScale(_gravityScale);
    body_->SetFixedRotation(_freezeRotation);
    body_->SetBullet(_bullet);
}

// Mass is set directly (not from collider areas); the shapes only give the inertia's proportions
// and the centre of mass unless one was set.
void Rigidbody2D::ApplyMassData() {
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    body_->ResetMassData();
    b2MassData md;
    body_->GetMassData(&md);
    bool hasArea = false;
    for (b2Fixture* f = body_->GetFixtureList(); f && !hasArea; f = f->GetNext())
        hasArea = f->GetType() == b2Shape::e_circle || f->GetType() == b2Shape::e_polygon;
    float m = std::max(_mass, 1e-4f);
    float inertiaAtCenter = hasArea ? (md.I - md.mass * b2Dot(md.center, md.center)) * (m / md.mass) : m * 0.01f;
    b2Vec2 c = _useCustomCenterOfMass ? ToB2(_centerOfMass) : (hasArea ? md.center : b2Vec2(0, 0));
    md.mass = m;
    md.center = c;
    md.I = inertiaAtCenter + m * b2Dot(c, c);
    body_->SetMassData(&md);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == _bodyType) return;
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
    ApplyMassData();
    if (PhysicsWorld* w = Physics2D::World()) w->Dispatch();
}

void Rigidbody2D::SetSimulated(bool s) {
    _simulated = s;
    if (body_) body_->SetEnabled(s);
    if (PhysicsWorld* w = Physics2D::World()) w->Dispatch();
}

void Rigidbody2D::SetMass(float m) {
    _mass = m;
    ApplyMassData();
}
void Rigidbody2D::SetGravityScale(float s) {
    _gravityScale = s;
    if (body_) body_->SetGravityScale(s);
}
void Rigidbody2D::SetDrag(float d) {
    _linearDrag = d;
    if (body_) body_->SetLinearDamping(d);
}
void Rigidbody2D::SetAngularDrag(float d) {
    _angularDrag = d;
    if (body_) body_->SetAngularDamping(d);
}
void Rigidbody2D::SetFreezeRotation(bool f) {
    _freezeRotation = f;
    if (body_) {
        body_->SetFixedRotation(f);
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
float Rigidbody2D::inertia() const {
    if (!body_) return 0;
    return body_->GetInertia() - body_->GetMass() * b2Dot(body_->GetLocalCenter(), body_->GetLocalCenter());
}

Vector2 Rigidbody2D::velocity() const { return body_ ? FromB2(body_->GetLinearVelocity()) : _velocity; }
void Rigidbody2D::SetVelocity(Vector2 v) {
    _velocity = v;
    if (body_) body_->SetLinearVelocity(ToB2(v));
}
float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : _angularVelocity;
}
void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    _angularVelocity = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!body_) return;
    if (mode == ForceMode2D::Impulse) body_->ApplyLinearImpulseToCenter(ToB2(force), true);
    else body_->ApplyForceToCenter(ToB2(force), true);
}
void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode) {
    if (!body_) return;
    if (mode == ForceMode2D::Impulse) body_->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
    else body_->ApplyForce(ToB2(force), ToB2(worldPoint), true);
}
void Rigidbody2D::AddRelativeForce(Vector2 localForce, ForceMode2D mode) {
    AddForce(body_ ? FromB2(body_->GetWorldVector(ToB2(localForce))) : localForce, mode);
}
void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!body_) return;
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
    Transform* t = transform();
    t->SetPosition({p.x, p.y, t->position().z});
    if (body_) {
        body_->SetTransform(ToB2(p), body_->GetAngle());
        body_->SetAwake(true);
        syncedVersion_ = t->worldVersion();
    }
}
void Rigidbody2D::SetRotation(float degrees) {
    Transform* t = transform();
    Vector3 e = t->eulerAngles();
    t->SetRotation(Quaternion::Euler(e.x, e.y, degrees));
    if (body_) {
        body_->SetTransform(body_->GetPosition(), degrees * Mathf::Deg2Rad);
        body_->SetAwake(true);
        syncedVersion_ = t->worldVersion();
    }
}

void Rigidbody2D::MovePosition(Vector2 p) {
    if (!body_) {
        SetPosition(p);
        return;
    }
    hasMove_ = true;
    moveTarget_ = p;
}
void Rigidbody2D::MoveRotation(float degrees) {
    if (!body_) {
        SetRotation(degrees);
        return;
    }
    hasRotate_ = true;
    rotateTarget_ = degrees;
}

Vector2 Rigidbody2D::GetPoint(Vector2 worldPoint) const {
    if (body_) return FromB2(body_->GetLocalPoint(ToB2(worldPoint)));
    return Rotate(worldPoint - position(), -rotation() * Mathf::Deg2Rad);
}
Vector2 Rigidbody2D::GetRelativePoint(Vector2 localPoint) const {
    if (body_) return FromB2(body_->GetWorldPoint(ToB2(localPoint)));
    return position() + Rotate(localPoint, rotation() * Mathf::Deg2Rad);
}
Vector2 Rigidbody2D::GetPointVelocity(Vector2 worldPoint) const {
    return body_ ? FromB2(body_->GetLinearVelocityFromWorldPoint(ToB2(worldPoint))) : _velocity;
}
bool Rigidbody2D::IsSleeping() const { return body_ && !body_->IsAwake(); }
void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}
void Rigidbody2D::Sleep() {
    if (body_) body_->SetAwake(false);
}

}  // namespace rq

RQ_COMPONENT(rq::Rigidbody2D, rq::Component)
