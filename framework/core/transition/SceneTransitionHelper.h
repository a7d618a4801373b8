// The one way game code changes scene: through the persistent fade overlay.
#pragma once

#include "engine/core/Object.h"

namespace PFramework {

class SceneTransition;

struct SceneTransitionHelper {
    // Creates the overlay from SceneTransitionConfig::ObjSceneTransition once, builds it and keeps
    // it across scene loads. Run before the first scene loads, and again by every Load.
    static void LazyInit();
    // Fades over to `sceneIndex`. With no overlay authored, or with nothing loaded yet to cover,
    // the scene loads at once instead.
    static void Load(int sceneIndex);
    // The active scene again, with the full fade.
    static void Reload();

    [[nodiscard]] static SceneTransition* Instance();
    // A transition is running: the screen is (being) covered and input is held off.
    [[nodiscard]] static bool IsTransitioning();

private:
    static inline rq::Ref<SceneTransition> _instance;
};

}  // namespace PFramework
