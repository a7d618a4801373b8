// What the death handler needs from the revive offer popup: one report, once the popup has
// closed, of whether the player earned the revive. The popup's own component implements it, so
// the level needs no knowledge of the interface code.
#pragma once

#include "framework/core/Callback.h"

namespace Game {

class IReviveOffer {
public:
    virtual ~IReviveOffer() = default;
    // Raised exactly once per popup with the outcome (true: revive the ball).
    [[nodiscard]] virtual PFramework::Callback<bool>& ReviveCallback() = 0;
};

}  // namespace Game
