/*
 * Hangs the ball on a temporary pivot at the finish point, then turns and shrinks the pivot while
 * the ball moves in along its local axis, which together draw a spiral.
 */
#include "game/player/PlayerFinishSuck.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/TransformTweens.h"
#include "game/player/StopBody.h"

namespace Game {

void PlayerFinishSuck::Reflect(rq::TypeBuilder<PlayerFinishSuck>& t) {
    t.Field("_scaleDuration", &PlayerFinishSuck::_scaleDuration)
        .Field("_scaleEase", &PlayerFinishSuck::_scaleEase)
        .Field("_rotateSpeed", &PlayerFinishSuck::_rotateSpeed)
        .Field("_rotateLoopCount", &PlayerFinishSuck::_rotateLoopCount)
        .Field("_offset", &PlayerFinishSuck::_offset);
}

// Keeps the turn in the sense the ball already moves around the destination. Moving right above it
// gives clockwise, moving right below it counter-clockwise. The larger velocity component decides
// which side matters; a ball at rest fails both strict tests and turns counter-clockwise.
bool PlayerFinishSuck::SpinsClockwise(rq::Vector2 v, rq::Vector2 p, rq::Vector2 destination) {
    if (std::fabs(v.y) < std::fabs(v.x)) return destination.y < p.y ? v.x > 0 : v.x < 0;
    return destination.x < p.x ? v.y < 0 : v.y > 0;
}

void PlayerFinishSuck::Finish(rq::Vector3 destination) {
    auto* body = GetComponent<rq::Rigidbody2D>();
    rq::Transform* self = CacheTransform();
    // Read before StopBody, while the body still has the motion that chooses the spin.
    const rq::Vector2 v = body ? body->velocity() : rq::Vector2::zero();
    const bool clockwise = SpinsClockwise(v, self->position(), destination);
    StopBody(body);

    rq::GameObject* pivot = rq::GameObject::Create("FinishPivot");
    pivot->transform()->SetPosition(destination);
    self->SetParent(pivot->transform(), true);
    const rq::Vector3 inward = self->localPosition().normalized() * _offset;
    // Seconds per half turn: 180 / 500 = 0.36. Five incremental loops make 900 degrees, two and a
    // half turns, in 1.8 s, just inside the 2 s shrink. A speed of zero gives a zero duration
    // instead of a division by zero.
    const float halfTurn = _rotateSpeed > 0 ? 180.0f / _rotateSpeed : 0.0f;

    _sequence.Kill();
    _sequence = rq::Sequence::Create().SetLink(this);
    _sequence.Append(rq::Tweens::Scale(pivot->transform(), 0.0f, _scaleDuration).SetEase(_scaleEase))
        .Join(rq::Tweens::LocalMove(self, inward, 0.25f))
        .Join(rq::Tweens::LocalRotate(pivot->transform(), rq::Vector3(0, 0, clockwise ? -180.0f : 180.0f), halfTurn,
                                      rq::RotateMode::FastBeyond360)
                  .SetEase(rq::Ease::Linear)
                  .SetLoops(_rotateLoopCount, rq::LoopType::Incremental));
    _sequence.Play();
}

void PlayerFinishSuck::OnDestroy() { _sequence.Kill(); }

}  // namespace Game

RQ_COMPONENT(Game::PlayerFinishSuck, PFramework::CacheComponent)
