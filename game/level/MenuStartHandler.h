// The menu's first-start logic: once per process it counts the launch, and on the very first
// launch (after installing or clearing data) it grants the starting lives and goes straight into
// the first level instead of showing the menu. A level that could not be played sends the game
// back here with a notice, which the menu shows once the scene fade is over.
#pragma once

#include <string>

#include "engine/core/Routine.h"
#include "framework/core/CacheComponent.h"

namespace Game {

class MenuStartHandler : public PFramework::CacheComponent {
public:
    // False at process start; set by the first menu that starts.
    static inline bool GameInitialized = false;

    // How a notice reaches the player (the interface's toast); the interface layer sets it at
    // start-up, as this layer cannot see it.
    using NoticeSink = void (*)(const std::string&);
    static void SetNoticeSink(NoticeSink sink) { _noticeSink = sink; }

    static void Reflect(rq::TypeBuilder<MenuStartHandler>&) {}

protected:
    void Start() override;

private:
    rq::Routine ShowNotice(std::string notice);
    rq::Routine FirstLevelAfterFade();

    static inline NoticeSink _noticeSink = nullptr;
};

}  // namespace Game
