// The game's lifecycle hub: relays focus and quit notifications as static callbacks.
#pragma once

#include "framework/core/Callback.h"
#include "framework/core/Singleton.h"

namespace Game {

class GameMaster : public PFramework::HardSingleton<GameMaster> {
public:
    static inline PFramework::Callback<bool> OnGameFocus;
    static inline PFramework::Callback<> OnGameQuit;

    // Creates the hub object "Game.GameMaster"; run before the first scene loads.
    static void Init();
    static void InitDebug() {}

protected:
    void OnApplicationFocus(bool focus) override;
    void OnApplicationQuit() override;
};

}  // namespace Game
