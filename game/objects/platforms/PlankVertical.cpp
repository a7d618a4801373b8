/*
 * Starts an endless up and down motion of the body through PlankMotion and keeps the tween so that
 * it can be killed with the component.
 */
#include "game/objects/platforms/PlankVertical.h"

#include "engine/core/GameObject.h"
#include "game/objects/platforms/PlankMotion.h"

namespace Game {

void PlankVertical::Reflect(rq::TypeBuilder<PlankVertical>& t) {
    t.Field("_moveHeight", &PlankVertical::_moveHeight)
        .Field("_moveSpeed", &PlankVertical::_moveSpeed)
        .Field("_moveEase", &PlankVertical::_moveEase)
        .Field("_startPos", &PlankVertical::_startPos);
}

void PlankVertical::Start() {
    rq::Rigidbody2D* body = PlankMotion::FindBody(this, "Game.PlankVertical");
    // A height of 2 at speed 0.5 takes 4 s one way; a speed of zero or less gives 0 instead of
    // dividing.
    const float oneWay = _moveSpeed > 0 ? _moveHeight / _moveSpeed : 0;
    // The target is a world height, measured from where the plank stands when Start runs.
    _tween = PlankMotion::BackAndForth(body, 1, transform()->position().y + _moveHeight, oneWay, _moveEase, _startPos,
                                       this);
}

}  // namespace Game

RQ_COMPONENT(Game::PlankVertical, rq::Component)
