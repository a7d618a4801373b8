/*
 * Registers the config's fields and gives callers one way to read them: Get returns the asset
 * instance if there is one, otherwise a shared set of defaults, so callers need no null check.
 */
#include "framework/core/PConfig.h"

namespace PFramework {

void PConfig::Reflect(rq::TypeBuilder<PConfig>& t) {
    t.Field("_appID", &PConfig::_appID)
        .Field("_sceneTransitionFadeInDuration", &PConfig::_sceneTransitionFadeInDuration)
        .Field("_sceneTransitionLoadDuration", &PConfig::_sceneTransitionLoadDuration)
        .Field("_sceneTransitionFadeOutDuration", &PConfig::_sceneTransitionFadeOutDuration)
        .Field("_objSceneTransition", &PConfig::_objSceneTransition)
        .Field("_sfxButtonClick", &PConfig::_sfxButtonClick);
}

const PConfig& PConfig::Get() {
    // Without an authored asset the constructor defaults stand.
    static PConfig defaults;
    const PConfig* c = Instance();
    // Chosen on each call, so a reference kept from the defaults does not follow an instance that
    // appears later.
    return c ? *c : defaults;
}

}  // namespace PFramework

RQ_RECORD(PFramework::PConfig, rq::Asset)
