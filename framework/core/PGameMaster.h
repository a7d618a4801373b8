// The framework's lifecycle hub: turns the engine's application notifications into static callbacks.
#pragma once

#include "engine/core/Component.h"
#include "framework/core/Callback.h"

namespace rq {
class Scene;
}

namespace PFramework {

class PGameMaster : public rq::Component {
public:
    static inline Callback<bool> OnGamePaused;
    static inline Callback<> OnGameQuit;
    static inline Callback<> OnClearData;
    static inline Callback<> OnSceneChanged;

    // Creates the hub object "PFramework.PGameMaster"; run before the first scene loads.
    static void Init();
    static void InitVibration();
    // Raises OnClearData only; the persisted blocks delete themselves in response.
    static void ClearData();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void ActiveSceneChanged(rq::Scene* from, rq::Scene* to);
};

}  // namespace PFramework
