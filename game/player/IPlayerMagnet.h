// The ball's coin-pulling field as the ball sees it: set up once when the ball is created, then
// switched on by a magnet pick-up. The field itself lives with the pick-ups.
#pragma once

namespace rq {
class GameObject;
}

namespace Game {

class IPlayerMagnet {
public:
    virtual ~IPlayerMagnet() = default;
    virtual void Construct() = 0;
    [[nodiscard]] virtual rq::GameObject* MagnetObject() = 0;
};

}  // namespace Game
