#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/ui/AutoSequence.h"
#include "framework/ui/AutoStepTweens.h"

namespace PFramework {

namespace {
// Local pose -> the world pose the body is moved to, through the parent when there is one.
rq::Vector2 WorldPosition(const rq::Transform* t, rq::Vector3 local) {
    const rq::Transform* parent = t->parent();
    return parent ? rq::Vector2(parent->TransformPoint(local)) : rq::Vector2(local);
}

float WorldAngle(const rq::Transform* t, rq::Vector3 localEuler) {
    const rq::Transform* parent = t->parent();
    return localEuler.z + (parent ? parent->eulerAngles().z : 0.0f);
}

void Move(rq::Rigidbody2D* body, AutoStepPhysicsBody::Type type, rq::Vector3 local) {
    const rq::Transform* t = body->transform();
    if (type == AutoStepPhysicsBody::Type::Rotation)
        body->MoveRotation(WorldAngle(t, local));
    else
        body->MovePosition(WorldPosition(t, local));
}
}  // namespace

void AutoStepPhysicsBody::Reflect(rq::TypeBuilder<AutoStepPhysicsBody>& t) {
    t.Field("_type", &AutoStepPhysicsBody::_type).Field("_end", &AutoStepPhysicsBody::_end);
}

rq::Tween AutoStepPhysicsBody::ConstructTween(AutoSequence& autoSequence, rq::Sequence& sequence) {
    rq::Rigidbody2D* body = autoSequence.CacheRigidbody();
    if (!body) return {};
    autoSequence.RequireFixedUpdate();
    rq::Transform* tf = autoSequence.CacheTransform();
    bool rotation = _type == Type::Rotation;
    rq::Vector3 from = rotation ? tf->localEulerAngles() : tf->localPosition();
    rq::Vector3 to = from + _end;
    rq::Tween tween;
    if (_duration > 0) {
        // The start is given: read when the tween starts, the transform would still lag the
        // previous step's move, which the body only makes in the coming physics step.
        tween = rq::Tween::To([from] { return from; }, [body, type = _type](rq::Vector3 v) { Move(body, type, v); },
                              to, _duration)
                    .SetTarget(body)
                    .SetStartValue(from);
    } else {
        // Converted through the parent like the tweened form, so both agree under any parent.
        rq::Ref<rq::Rigidbody2D> target = body;
        sequence.AppendCallback([target, type = _type, to] {
            if (target) Move(target, type, to);
        });
    }
    if (rotation)
        tf->SetLocalEulerAngles(to);
    else
        tf->SetLocalPosition(to);
    return tween;
}

}  // namespace PFramework

RQ_RECORD(PFramework::AutoStepPhysicsBody, PFramework::AutoStepTween)
