// Timings and the overlay template of the scene fade.
#pragma once

#include "engine/core/GameObject.h"
#include "framework/core/SingletonAsset.h"

namespace PFramework {

class SceneTransitionConfig : public SingletonAsset<SceneTransitionConfig> {
public:
    static void Reflect(rq::TypeBuilder<SceneTransitionConfig>& t);

    // Seconds of real time; negative authored values count as 0.
    [[nodiscard]] static float FadeInDuration();
    [[nodiscard]] static float LoadDuration();
    [[nodiscard]] static float FadeOutDuration();
    // The overlay: a SceneTransition with an Animator below it; null when none is authored.
    [[nodiscard]] static rq::GameObject* ObjSceneTransition();

    float _fadeInDuration = 0.2f;
    float _loadDuration = 0.1f;
    float _fadeOutDuration = 0.2f;
    rq::Ref<rq::GameObject> _objSceneTransition;

private:
    static const SceneTransitionConfig& Get();
};

}  // namespace PFramework
