/*
 * Extends the video button so that a rewarded video grants the value and then hands it to the
 * popup sink.
 */
#include "game/services/ButtonVideoAdEarnResource.h"

namespace Game {

void ButtonVideoAdEarnResource::Reflect(rq::TypeBuilder<ButtonVideoAdEarnResource>& t) {
    t.Field("_value", &ButtonVideoAdEarnResource::_value);
}

void ButtonVideoAdEarnResource::AdManager_OnReward(bool rewarded) {
    // Runs first, so OnReward also hears a refusal.
    ButtonVideoAd::AdManager_OnReward(rewarded);
    if (!rewarded) return;
    _value.AddSelf();
    if (_obtainedSink) _obtainedSink(_value);
}

}  // namespace Game

RQ_COMPONENT(Game::ButtonVideoAdEarnResource, Game::ButtonVideoAd)
