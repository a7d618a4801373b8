/*
 * Builds tweens from pairs of lambdas that read and write one property of a transform, and names
 * the transform's object as target. Plain values go through On, while rotation, shake and jump use
 * their own Tween factories and set the target themselves. The transform is dereferenced during
 * the call to find its object, so it must not be null. Reading the start value is left to the
 * getter, not done here.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/GameObject.h"

namespace rq::Tweens {

namespace {
// The transform's memory lives as long as its object; the target check keeps the lambdas from
// running once the object is gone.
template <class G, class S>
Tween On(Transform* t, G get, S set, TweenValueOf<G> end, float duration) {
    // The type of end follows from the getter's result and is not deduced from the argument, so
    // the argument converts to it.
    return Tween::To(get, set, end, duration).SetTarget(t->gameObject());
}

// An axis other than 0 or 1 means z.
float Axis(Vector3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
// Works on its own copy: (1, 2, 3) with axis 1 and value 9 gives (1, 9, 3).
Vector3 WithAxis(Vector3 v, int axis, float value) {
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
    return v;
}

// The setter reads the position again on each call and replaces one component. MoveX and MoveY can
// therefore run on one transform together; capturing the vector once would make each undo the
// other.
Tween MoveAxis(Transform* t, int axis, float end, float duration) {
    return On(t, [t, axis] { return Axis(t->position(), axis); },
              [t, axis](float v) { t->SetPosition(WithAxis(t->position(), axis, v)); }, end, duration);
}

// Local counterpart of MoveAxis, with the same fresh read, so changes to the other two local axes
// survive.
Tween LocalMoveAxis(Transform* t, int axis, float end, float duration) {
    return On(t, [t, axis] { return Axis(t->localPosition(), axis); },
              [t, axis](float v) { t->SetLocalPosition(WithAxis(t->localPosition(), axis, v)); }, end, duration);
}

// The current scale is read on each write, which lets ScaleX and ScaleY overlap.
Tween ScaleAxis(Transform* t, int axis, float end, float duration) {
    return On(t, [t, axis] { return Axis(t->localScale(), axis); },
              [t, axis](float v) { t->SetLocalScale(WithAxis(t->localScale(), axis, v)); }, end, duration);
}
}  // namespace

// Writes all three components each time, so it overrides a single-axis move running on the same
// transform.
Tween Move(Transform* t, Vector3 end, float duration) {
    return On(t, [t] { return t->position(); }, [t](Vector3 p) { t->SetPosition(p); }, end, duration);
}
Tween MoveX(Transform* t, float end, float duration) { return MoveAxis(t, 0, end, duration); }
Tween MoveY(Transform* t, float end, float duration) { return MoveAxis(t, 1, end, duration); }
Tween MoveZ(Transform* t, float end, float duration) { return MoveAxis(t, 2, end, duration); }

Tween LocalMove(Transform* t, Vector3 end, float duration) {
    return On(t, [t] { return t->localPosition(); }, [t](Vector3 p) { t->SetLocalPosition(p); }, end, duration);
}
Tween LocalMoveX(Transform* t, float end, float duration) { return LocalMoveAxis(t, 0, end, duration); }
Tween LocalMoveY(Transform* t, float end, float duration) { return LocalMoveAxis(t, 1, end, duration); }
Tween LocalMoveZ(Transform* t, float end, float duration) { return LocalMoveAxis(t, 2, end, duration); }

// Uses ToAngle because plain interpolation ignores wrap-around: from 350 to 10 degrees Fast turns
// 20 forward, while FastBeyond360 turns 340 back.
Tween Rotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode) {
    return Tween::ToAngle([t] { return t->eulerAngles(); }, [t](Vector3 e) { t->SetEulerAngles(e); }, endEuler,
                          duration, mode)
        .SetTarget(t->gameObject());
}

// Same angle handling on the rotation relative to the parent.
Tween LocalRotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode) {
    return Tween::ToAngle([t] { return t->localEulerAngles(); }, [t](Vector3 e) { t->SetLocalEulerAngles(e); },
                          endEuler, duration, mode)
        .SetTarget(t->gameObject());
}

Tween Scale(Transform* t, Vector3 end, float duration) {
    return On(t, [t] { return t->localScale(); }, [t](Vector3 s) { t->SetLocalScale(s); }, end, duration);
}
// Each axis still starts from its own scale: (1, 2, 1) to 3 is at (2, 2.5, 2) when eased progress
// is 0.5.
Tween Scale(Transform* t, float uniform, float duration) { return Scale(t, Vector3(uniform, uniform, uniform), duration); }
Tween ScaleX(Transform* t, float end, float duration) { return ScaleAxis(t, 0, end, duration); }
Tween ScaleY(Transform* t, float end, float duration) { return ScaleAxis(t, 1, end, duration); }

// The single strength applies to z as well; use the vector overload to give the axes different
// strengths.
Tween ShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness, bool snapping,
                    bool fadeOut) {
    return ShakePosition(t, duration, Vector3(strength, strength, strength), vibrato, randomness, snapping, fadeOut);
}

Tween ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool snapping,
                    bool fadeOut) {
    // Tween::Shake raises a vibrato below 1 to 1 and clamps randomness to 0..180, so values pass
    // through unchecked here.
    return Tween::Shake([t] { return t->localPosition(); }, [t](Vector3 p) { t->SetLocalPosition(p); }, duration,
                        strength, vibrato, randomness, snapping, fadeOut)
        .SetTarget(t->gameObject());
}

Tween Jump(Transform* t, Vector3 end, float power, int jumps, float duration, bool snapping) {
    // Tween::Jump treats a jump count below 1 as 1.
    return Tween::Jump([t] { return t->position(); }, [t](Vector3 p) { t->SetPosition(p); }, end, power, jumps,
                       duration, snapping)
        .SetTarget(t->gameObject());
}

Tween LocalJump(Transform* t, Vector3 end, float power, int jumps, float duration, bool snapping) {
    // Working in local space lets the parent move during the jump without disturbing the path.
    return Tween::Jump([t] { return t->localPosition(); }, [t](Vector3 p) { t->SetLocalPosition(p); }, end, power,
                       jumps, duration, snapping)
        .SetTarget(t->gameObject());
}

// Accepts any object, so it also reaches tweens built elsewhere that have this target or link.
int Kill(const Object* targetOrLink, bool complete) { return TweenSystem::Get().Kill(targetOrLink, complete); }

}  // namespace rq::Tweens
