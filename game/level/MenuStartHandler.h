// The menu's first-start logic: once per process it counts the launch, and on the very first
// launch (after installing or clearing data) it grants the starting lives and goes straight into
// the first level instead of showing the menu.
#pragma once

#include "framework/core/CacheComponent.h"

namespace Game {

class MenuStartHandler : public PFramework::CacheComponent {
public:
    // False at process start; set by the first menu that starts.
    static inline bool GameInitialized = false;

    static void Reflect(rq::TypeBuilder<MenuStartHandler>&) {}

protected:
    void Start() override;
};

}  // namespace Game
