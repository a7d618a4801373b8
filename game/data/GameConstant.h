// Fixed values: the ball's size, the view it needs, tags and the two toasts.
#pragma once

#include "engine/core/Math.h"

namespace Game {

struct GameConstant {
    static constexpr float BallRadius = 0.31f;
    // The world area the camera must show: 16 by 9 ball diameters.
    static constexpr rq::Vector2 GameViewSize{2 * BallRadius * 16, 2 * BallRadius * 9};

    static constexpr const char* TagObstacle = "Obstacle";
    static constexpr const char* TagCannon = "Cannon";
    static constexpr const char* TagPlayer = "Player";
    static constexpr const char* TagEnemy = "Enemy";
    static constexpr const char* TagWater = "Water";
    static constexpr const char* TagCoin = "Coin";

    static constexpr const char* MsgVideoAdsNotReady = "No video available at the moment.";
    static constexpr const char* MsgCombackLater = "Come back later.";
};

}  // namespace Game
