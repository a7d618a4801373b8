/*
 * Supplies the scene fade's timings and overlay template from the authored asset, or from a
 * default-constructed config when there is none. The accessors go through Get() on each call and
 * keep no copy, so a changed value counts from the next read.
 */
#include "framework/core/transition/SceneTransitionConfig.h"

#include <algorithm>

namespace PFramework {

void SceneTransitionConfig::Reflect(rq::TypeBuilder<SceneTransitionConfig>& t) {
    t.Field("_fadeInDuration", &SceneTransitionConfig::_fadeInDuration)
        .Field("_loadDuration", &SceneTransitionConfig::_loadDuration)
        .Field("_fadeOutDuration", &SceneTransitionConfig::_fadeOutDuration)
        .Field("_objSceneTransition", &SceneTransitionConfig::_objSceneTransition);
}

// Clamped on its own, before SceneTransition adds the load duration: -1 and 0.1 give a delay of
// 0.1 s, not -0.9.
float SceneTransitionConfig::FadeInDuration() { return std::max(0.0f, Get()._fadeInDuration); }
float SceneTransitionConfig::LoadDuration() { return std::max(0.0f, Get()._loadDuration); }
float SceneTransitionConfig::FadeOutDuration() { return std::max(0.0f, Get()._fadeOutDuration); }
rq::GameObject* SceneTransitionConfig::ObjSceneTransition() { return Get()._objSceneTransition.get(); }

const SceneTransitionConfig& SceneTransitionConfig::Get() {
    // Without an authored asset the constructor defaults stand (and there is no overlay).
    static SceneTransitionConfig defaults;
    const SceneTransitionConfig* c = Instance();
    return c ? *c : defaults;
}

}  // namespace PFramework

RQ_RECORD(PFramework::SceneTransitionConfig, rq::Asset)
