// Asks for a store rating after the configured level, until the player has rated the game.
#pragma once

#include "framework/core/CacheComponent.h"

namespace Game {

class UILevelResultRateGame : public PFramework::CacheComponent {
public:
    static void Reflect(rq::TypeBuilder<UILevelResultRateGame>& t);
    // Opens the rate prompt when the game is unrated and the level just played is the configured one.
    void RateGame();
};

}  // namespace Game
