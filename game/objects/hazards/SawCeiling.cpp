/*
 * Start builds one endless back-and-forth rotation tween, timed by SwingDuration, and moves it to
 * its starting phase. Without a body or a usable duration no tween is made.
 */
#include "game/objects/hazards/SawCeiling.h"

#include <cmath>

#include "engine/physics/RigidbodyTweens.h"
#include "game/objects/platforms/PlankMotion.h"

namespace Game {

void SawCeiling::Reflect(rq::TypeBuilder<SawCeiling>& t) {
    t.Field("_length", &SawCeiling::_length)
        .Field("_swingAngle", &SawCeiling::_swingAngle)
        .Field("_startPos", &SawCeiling::_startPos)
        .Field("_speed", &SawCeiling::_speed)
        .Field("_ease", &SawCeiling::_ease);
}

float SawCeiling::SwingDuration() const {
    // A swing covers twice the angle: 2 * 30 / 60 is 1 second. A zero speed gives infinity or NaN,
    // which becomes 0.
    float d = 2 * _swingAngle / _speed;
    return std::isfinite(d) && d > 0 ? d : 0;
}

void SawCeiling::Start() {
    rq::Rigidbody2D* body = PlankMotion::FindBody(this, "Game.SawCeiling");
    const float swing = SwingDuration();
    if (!body || swing <= 0) return;
    // FastBeyond360: a swing wider than half a turn still goes the long way it is authored.
    _tween = rq::Tweens::Rotate(body, _swingAngle, swing, rq::RotateMode::FastBeyond360)
                 .SetStartValue(-_swingAngle)
                 .SetEase(_ease)
                 .SetLoops(-1, rq::LoopType::Yoyo)
                 .SetLink(this);
    // _startPos is a fraction of one swing: 0.5 of a 1 second swing starts at 0.5 seconds.
    _tween.Goto(_startPos * swing, true);
}

}  // namespace Game

RQ_COMPONENT(Game::SawCeiling, PFramework::CacheComponent)
