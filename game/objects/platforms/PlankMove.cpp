/*
 * Builds the whole route in Awake as one sequence of moves and stops, starting from the body's
 * position. Switch then only controls playback: a looping plank runs by itself and is paused or
 * resumed, while any other waits at its start and travels to the end or back.
 */
#include "game/objects/platforms/PlankMove.h"

#include "engine/physics/RigidbodyTweens.h"
#include "game/objects/platforms/PlankMotion.h"

namespace Game {

void PlankMove::Reflect(rq::TypeBuilder<PlankMove>& t) {
    t.Field("_length", &PlankMove::_length)
        .Field("_points", &PlankMove::_points)
        .Field("_speed", &PlankMove::_speed)
        .Field("_ease", &PlankMove::_ease)
        .Field("_isLoop", &PlankMove::_isLoop)
        .Field("_loopType", &PlankMove::_loopType);
}

void PlankMove::Awake() {
    rq::Rigidbody2D* body = PlankMotion::FindBody(this, "Game.PlankMove");
    if (!body) return;
    _sequence = rq::Sequence::Create();
    rq::Vector2 at = body->position();
    for (const Point& p : _points) {
        // Points are relative to the one before, so changing one shifts all later ones.
        rq::Vector2 next = at + p._delta;
        float distance = rq::Vector2::Distance(at, next);
        // The legs are linear: the easing spans the whole path, not each leg.
        if (distance > 0 && _speed > 0)
            _sequence.Append(rq::Tweens::Move(body, next, distance / _speed).SetEase(rq::Ease::Linear));
        if (p._stopDuration > 0) _sequence.AppendInterval(p._stopDuration);
        at = next;
    }
    // Without auto-kill the finished sequence stays, so Switch can still play it backwards.
    _sequence.SetEase(_ease).SetUpdate(rq::UpdateType::Fixed).SetAutoKill(false).SetLink(this);
    if (_isLoop) {
        _sequence.SetLoops(-1, _loopType);
        _sequence.Play();
    } else {
        _sequence.Rewind();
    }
}

void PlankMove::Switch(bool isOn) {
    if (_isLoop) {
        if (isOn) _sequence.Play();
        else _sequence.Pause();
        return;
    }
    if (isOn) _sequence.PlayForward();
    else _sequence.PlayBackwards();
}

}  // namespace Game

RQ_COMPONENT(Game::PlankMove, Game::SwitchableObject)
