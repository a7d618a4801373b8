/*
 * Builds tweens that read a body's pending pose and write through MovePosition or MoveRotation,
 * then passes each one to a shared helper that binds it to the body and to the fixed update. The
 * getters and setters capture the raw body pointer and use it without a null check, so it must be
 * valid whenever they run.
 */
#include "engine/physics/RigidbodyTweens.h"

namespace rq::Tweens {

namespace {
Tween Fixed(Tween t, Rigidbody2D* body) {
    t.SetTarget(body).SetUpdate(UpdateType::Fixed);
    return t;
}
}  // namespace

Tween Move(Rigidbody2D* b, Vector2 end, float duration) {
    return Fixed(Tween::To([b] { return b->pendingPosition(); }, [b](Vector2 p) { b->MovePosition(p); }, end, duration), b);
}
// One axis keeps whatever the other axis is doing this step (another tween may move it).
Tween MoveX(Rigidbody2D* b, float end, float duration) {
    // With a pending position of (2, 5), a tweened x of 3 is written as (3, 5). The y is read
    // inside the setter, at each write, because a value captured at creation would undo vertical
    // movement made since.
    return Fixed(Tween::To([b] { return b->pendingPosition().x; },
                           [b](float x) { b->MovePosition({x, b->pendingPosition().y}); }, end, duration),
                 b);
}
Tween MoveY(Rigidbody2D* b, float end, float duration) {
    return Fixed(Tween::To([b] { return b->pendingPosition().y; },
                           [b](float y) { b->MovePosition({b->pendingPosition().x, y}); }, end, duration),
                 b);
}
Tween Rotate(Rigidbody2D* b, float end, float duration, RotateMode mode) {
    return Fixed(Tween::ToAngle([b] { return b->pendingRotation(); }, [b](float a) { b->MoveRotation(a); }, end,
                                duration, mode),
                 b);
}
Tween Jump(Rigidbody2D* b, Vector2 end, float power, int jumps, float duration) {
    return Fixed(Tween::Jump([b] { return b->pendingPosition(); }, [b](Vector2 p) { b->MovePosition(p); }, end, power,
                             jumps, duration),
                 b);
}

}  // namespace rq::Tweens
