/*
 * Works out the distance and time of one way and leaves the endless motion to PlankMotion.
 */
#include "game/objects/platforms/PlankHorizontal.h"

#include "game/objects/platforms/PlankMotion.h"

namespace Game {

void PlankHorizontal::Reflect(rq::TypeBuilder<PlankHorizontal>& t) {
    t.Field("_plankLength", &PlankHorizontal::_plankLength)
        .Field("_moveDistance", &PlankHorizontal::_moveDistance)
        .Field("_moveSpeed", &PlankHorizontal::_moveSpeed)
        .Field("_moveEase", &PlankHorizontal::_moveEase)
        .Field("_startPos", &PlankHorizontal::_startPos);
}

void PlankHorizontal::Start() {
    rq::Rigidbody2D* body = PlankMotion::FindBody(this, "Game.PlankHorizontal");
    // A `_moveDistance` of 5 and a plank of 2 leave 3 to travel, 2 seconds at speed 1.5. When the
    // two are equal, as by default, the time is 0 and the plank stays still.
    const float way = _moveDistance - _plankLength;
    const float oneWay = _moveSpeed > 0 ? way / _moveSpeed : 0;
    _tween = PlankMotion::BackAndForth(body, 0, Position().x + way, oneWay, _moveEase, _startPos, this);
}

}  // namespace Game

RQ_COMPONENT(Game::PlankHorizontal, PFramework::CacheComponent)
