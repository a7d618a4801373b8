/*
 * Finds the body a plank moves and builds the looping tween for a single axis. Both can come back
 * empty: FindBody logs and returns null, and BackAndForth accepts that null and returns an empty
 * tween.
 */
#include "game/objects/platforms/PlankMotion.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Failure.h"
#include "engine/physics/RigidbodyTweens.h"

namespace Game::PlankMotion {

rq::Rigidbody2D* FindBody(rq::Component* owner, const char* who) {
    // Children may not be active yet while their parent is being created.
    rq::Rigidbody2D* body = owner->GetComponentInChildren<rq::Rigidbody2D>(true);
    if (!body) rq::Log::ContentError(owner->gameObject()->name() + ": " + who + ": no rigid body to move on the object or below it");
    return body;
}

rq::Tween BackAndForth(rq::Rigidbody2D* body, int axis, float end, float oneWay, rq::Ease ease, float startPos,
                       const rq::Object* owner) {
    // Also turns away infinite, NaN and negative times.
    if (!body || !std::isfinite(oneWay) || oneWay <= 0) return {};
    rq::Tween t = axis == 0 ? rq::Tweens::MoveX(body, end, oneWay) : rq::Tweens::MoveY(body, end, oneWay);
    t.SetEase(ease).SetLoops(-1, rq::LoopType::Yoyo).SetLink(owner);
    // `startPos` is a share of the time, not of the distance: 0.25 of a 2 second way starts at 0.5
    // s, wherever the easing puts the body then.
    t.Goto(startPos * oneWay, true);
    return t;
}

}  // namespace Game::PlankMotion
