// What a level object implements to react to the ball. The ball's PlayerScript finds the
// implementer on the touched object or its parents (nearest first) and calls it.
#pragma once

namespace Game {

class PlayerScript;

class IPlayerCollidable {
public:
    virtual ~IPlayerCollidable() = default;
    // A solid contact with the ball begins / ends.
    virtual void OnContactEnter(PlayerScript* player) = 0;
    virtual void OnContactExit(PlayerScript* player) = 0;
    // The ball enters / leaves one of the object's trigger colliders.
    virtual void OnOverlapEnter(PlayerScript* player) = 0;
    virtual void OnOverlapExit(PlayerScript* player) = 0;
};

}  // namespace Game
