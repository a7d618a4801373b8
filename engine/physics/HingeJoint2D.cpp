/*
 * Builds a Box2D revolute joint from the component's fields and replaces it when they change.
 * Recreate does the construction: it drops the old joint, checks that the world, both bodies and
 * the values are ready, then fills a joint definition. OnEnable and the setters for body, anchors
 * and collision go through it, while SetLimits adjusts a live joint in place. A null joint_ means
 * "not built", and FixedUpdate keeps retrying in that state. Fields hold degrees; conversion to
 * radians happens where values pass to Box2D.
 */
#include "engine/physics/HingeJoint2D.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/PhysicsGuard.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace rq {

void HingeJoint2D::Reflect(TypeBuilder<HingeJoint2D>& t) {
    t.Field("_connectedBody", &HingeJoint2D::_connectedBody)
        .Field("_anchor", &HingeJoint2D::_anchor)
        .Field("_connectedAnchor", &HingeJoint2D::_connectedAnchor)
        .Field("_autoConfigureConnectedAnchor", &HingeJoint2D::_autoConfigureConnectedAnchor)
        .Field("_useLimits", &HingeJoint2D::_useLimits)
        .Field("_lowerAngle", &HingeJoint2D::_lowerAngle)
        .Field("_upperAngle", &HingeJoint2D::_upperAngle)
        .Field("_enableCollision", &HingeJoint2D::_enableCollision)
        .Field("_useMotor", &HingeJoint2D::_useMotor)
        .Field("_motorSpeed", &HingeJoint2D::_motorSpeed)
        .Field("_maxMotorTorque", &HingeJoint2D::_maxMotorTorque);
}

void HingeJoint2D::OnEnable() { Recreate(); }
void HingeJoint2D::OnDisable() { Destroy(); }
// Bodies may come into being after the joint (content order, a world installed later).
void HingeJoint2D::FixedUpdate() {
    // Forget() also leads here: after Box2D has destroyed the joint along with a body, the next
    // fixed step tries to build it again.
    if (!joint_) Recreate();
}

void HingeJoint2D::Destroy() {
    PhysicsWorld* w = Physics2D::World();
    if (joint_ && w && w->world()) w->world()->DestroyJoint(joint_);
    joint_ = nullptr;
}

void HingeJoint2D::Recreate() {
    // Runs before the checks, so a rebuild that bails out leaves no joint rather than one with
    // outdated settings.
    Destroy();
    PhysicsWorld* w = Physics2D::World();
    auto* self = GetComponent<Rigidbody2D>();
    if (!isActiveAndEnabled() || !w || !w->world() || !self || !self->body()) return;
    Rigidbody2D* other = _connectedBody.get();
    // A connected body that is gone (or not yet built) leaves the hinge undone, never on the world.
    if ((_connectedBody.id() && !other) || (other && !other->body())) return;
    // Box2D asserts on limits out of order and solves nonsense from non-finite anchors.
    if (!PhysicsGuard::Usable(_anchor) || !PhysicsGuard::Usable(_connectedAnchor) || !std::isfinite(_lowerAngle) ||
        !std::isfinite(_upperAngle) || !std::isfinite(_motorSpeed) || !std::isfinite(_maxMotorTorque)) {
        Report("_anchor", "an anchor, limit or motor value is not finite or too large; the hinge is left out");
        return;
    }
    // The swap is written back to the fields, so 30 and -10 become -10 and 30 and later rebuilds
    // find them in order.
    if (_useLimits && _lowerAngle > _upperAngle) {
        Report("_lowerAngle", "is above _upperAngle; the two are swapped");
        std::swap(_lowerAngle, _upperAngle);
    }
    b2Body* a = self->body();
    b2Body* b = other ? other->body() : w->Ground();
    b2Vec2 worldAnchor = a->GetWorldPoint(ToB2(_anchor));
    // Makes both anchors meet at the current pose, so the solver has no gap to close. With
    // unrotated bodies at (3, 0) and (1, 0) and _anchor (0.5, 0), the world point is (3.5, 0) and
    // the connected anchor becomes (2.5, 0).
    if (_autoConfigureConnectedAnchor) _connectedAnchor = FromB2(b->GetLocalPoint(worldAnchor));
    // Box2D measures the angle of body B relative to body A: this body is B, so the limits and
    // the reported angle are this body's turn relative to the connected one.
    b2RevoluteJointDef def;
    def.bodyA = b;
    def.bodyB = a;
    def.localAnchorA = ToB2(_connectedAnchor);
    def.localAnchorB = ToB2(_anchor);
    // The pose at creation counts as angle zero: bodies at 90 and 30 degrees give a reference of
    // 60 and a joint angle of 0. Each Recreate therefore moves the zero that the limits are
    // measured from.
    def.referenceAngle = a->GetAngle() - b->GetAngle();
    def.enableLimit = _useLimits;
    def.lowerAngle = _lowerAngle * Mathf::Deg2Rad;
    def.upperAngle = _upperAngle * Mathf::Deg2Rad;
    def.enableMotor = _useMotor;
    def.motorSpeed = _motorSpeed * Mathf::Deg2Rad;
    def.maxMotorTorque = _maxMotorTorque;
    def.collideConnected = _enableCollision;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    joint_ = static_cast<b2RevoluteJoint*>(w->world()->CreateJoint(&def));
}

void HingeJoint2D::SetConnectedBody(Rigidbody2D* body) {
    _connectedBody = body;
    Recreate();
}
void HingeJoint2D::SetAnchor(Vector2 a) {
    _anchor = a;
    Recreate();
}
void HingeJoint2D::SetConnectedAnchor(Vector2 a) {
    _connectedAnchor = a;
    // Left on, the automatic mode would overwrite the given anchor in the Recreate below.
    _autoConfigureConnectedAnchor = false;
    Recreate();
}
void HingeJoint2D::Report(const char* field, const char* what) {
    // One flag serves all fields. Without it, the retry in FixedUpdate would repeat the same
    // message every step.
    if (reported_) return;
    reported_ = true;
    PhysicsGuard::Report(this, field, what);
}

void HingeJoint2D::SetLimits(bool use, float lower, float upper) {
    if (!std::isfinite(lower) || !std::isfinite(upper)) {
        Report("_lowerAngle", "limits must be finite; they are ignored");
        return;
    }
    if (lower > upper) std::swap(lower, upper);
    _useLimits = use;
    _lowerAngle = lower;
    _upperAngle = upper;
    // No rebuild here, so the reference angle survives; without a joint the stored values wait for
    // the next Recreate.
    if (joint_) {
        joint_->EnableLimit(use);
        joint_->SetLimits(lower * Mathf::Deg2Rad, upper * Mathf::Deg2Rad);
    }
}
void HingeJoint2D::SetEnableCollision(bool e) {
    _enableCollision = e;
    Recreate();
}
float HingeJoint2D::jointAngle() const { return joint_ ? joint_->GetJointAngle() * Mathf::Rad2Deg : 0; }
float HingeJoint2D::jointSpeed() const { return joint_ ? joint_->GetJointSpeed() * Mathf::Rad2Deg : 0; }

}  // namespace rq

RQ_COMPONENT(rq::HingeJoint2D, rq::Component)
