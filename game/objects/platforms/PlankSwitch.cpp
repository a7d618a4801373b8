/*
 * Builds one tween in Awake, from the body's position at that moment to the same position plus the
 * offset, and leaves it paused. Switch only chooses its direction and pace, so a plank switched
 * halfway turns round where it is. Auto-kill is off because the same tween must survive each
 * arrival.
 */
#include "game/objects/platforms/PlankSwitch.h"

#include "engine/physics/RigidbodyTweens.h"
#include "game/objects/platforms/PlankMotion.h"

namespace Game {

void PlankSwitch::Reflect(rq::TypeBuilder<PlankSwitch>& t) {
    t.Field("_destination", &PlankSwitch::_destination)
        .Field("_ease", &PlankSwitch::_ease)
        .Field("_fowardSpeed", &PlankSwitch::_fowardSpeed)
        .Field("_backwardSpeed", &PlankSwitch::_backwardSpeed);
}

void PlankSwitch::Awake() {
    rq::Rigidbody2D* body = PlankMotion::FindBody(this, "Game.PlankSwitch");
    if (!body || _fowardSpeed <= 0) return;
    rq::Vector2 offset(_destination.x, _destination.y);
    // An offset of (3, 4) at speed 2 takes 5 / 2 = 2.5 s.
    _tween = rq::Tweens::Move(body, body->position() + offset, offset.magnitude() / _fowardSpeed)
                 .SetEase(_ease)
                 .SetAutoKill(false)
                 .SetLink(this);
    _tween.Pause();
}

void PlankSwitch::Switch(bool isOn) {
    if (isOn) {
        // Undoes the scale a slower or faster return may have left behind.
        _tween.SetTimeScale(1);
        _tween.PlayForward();
    } else {
        // The same curve played back, scaled so that the return takes |destination| / backward speed.
        if (_backwardSpeed > 0) _tween.SetTimeScale(_backwardSpeed / _fowardSpeed);
        _tween.PlayBackwards();
    }
}

}  // namespace Game

RQ_COMPONENT(Game::PlankSwitch, Game::SwitchableObject)
