/*
 * Plays the ball's finish as one tween sequence built on the spot: wait, glide and straighten
 * together, a happy face, then swell and shrink to zero. The sequence is linked to this component,
 * and a second call kills the first before building its own.
 */
#include "game/player/PlayerFinishScale.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/TransformTweens.h"
#include "game/player/render/BallRenderer.h"
#include "engine/render/skeleton/SkeletonAnimation.h"
#include "game/player/render/PlayerRenderer.h"
#include "game/player/StopBody.h"

namespace Game {

void PlayerFinishScale::Reflect(rq::TypeBuilder<PlayerFinishScale>& t) {
    t.Field("_moveInDelay", &PlayerFinishScale::_moveInDelay)
        .Field("_moveInDuration", &PlayerFinishScale::_moveInDuration)
        .Field("_moveInEase", &PlayerFinishScale::_moveInEase)
        .Field("_scaleUpDuration", &PlayerFinishScale::_scaleUpDuration)
        .Field("_scaleUpValue", &PlayerFinishScale::_scaleUpValue)
        .Field("_scaleUpEase", &PlayerFinishScale::_scaleUpEase)
        .Field("_scaleDownDuration", &PlayerFinishScale::_scaleDownDuration)
        .Field("_scaleDownEase", &PlayerFinishScale::_scaleDownEase);
}

void PlayerFinishScale::Finish(rq::Vector3 destination) {
    StopBody(GetComponent<rq::Rigidbody2D>());
    rq::Transform* self = CacheTransform();
    // The glide stays in the ball's own depth plane, whatever z the finish point has.
    destination.z = self->position().z;
    _sequence.Kill();
    _sequence = rq::Sequence::Create().SetLink(this);
    _sequence.AppendInterval(_moveInDelay)
        .Append(rq::Tweens::Move(self, destination, _moveInDuration).SetEase(_moveInEase))
        .Join(rq::Tweens::Rotate(self, rq::Vector3::zero(), _moveInDuration).SetEase(_moveInEase));
    // The renderer's root carries a rotation of its own, so levelling the body alone could leave
    // the picture tilted. Join runs this alongside the move.
    if (auto* ball = GetComponent<BallRenderer>(); ball && ball->TfRoot())
        _sequence.Join(rq::Tweens::LocalRotate(ball->TfRoot(), rq::Vector3::zero(), _moveInDuration).SetEase(_moveInEase));
    rq::Ref<PlayerRenderer> renderer = CacheObject()->GetComponentInChildren<PlayerRenderer>(true);
    // Runs only once the glide is over, by which time the renderer may be gone; hence the captured
    // Ref and its test.
    _sequence.AppendCallback([renderer] {
        if (renderer) renderer->PlayHappy();
    });
    // The swell starts from scale 1 whatever the ball's scale is at that moment.
    _sequence.Append(rq::Tweens::Scale(self, _scaleUpValue, _scaleUpDuration).SetEase(_scaleUpEase).SetStartValue(rq::Vector3::one()))
        .Append(rq::Tweens::Scale(self, 0.0f, _scaleDownDuration).SetEase(_scaleDownEase));
    _sequence.Restart();
    _sequence.Play();
}

void PlayerFinishScale::OnDestroy() { _sequence.Kill(); }

}  // namespace Game

RQ_COMPONENT(Game::PlayerFinishScale, PFramework::CacheComponent)
