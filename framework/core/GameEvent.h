// The bus's events; each carries no payload or one payload of a fixed type.
#pragma once

#include <cstdint>

#include "engine/core/Reflection.h"

namespace PFramework {

enum class GameEvent : int32_t {
    Game_End = 0,            // bool: won
    Level_Construct = 1,     // LevelScript*
    Level_Checkpoint = 2,    // CheckpointScript*
    Level_Finish = 3,        // none
    Control_Horizontal = 4,  // float: -1, 0, 1
    Control_Jump = 5,        // bool: pressed
    Player_Health = 6,       // int
    Player_Die = 7,          // none
    Player_Revive = 8,       // bool: revived
    Boss_Health = 9,         // int
    Boss_Start = 10,         // none
    Star_Collected = 11,     // Vector3: where
    Star_Count = 12,         // int
    Coin_Collected = 13,     // int
    UI_FocusSkin = 14,       // int: skin id
    UI_SelectSkin = 15,      // int: skin id
    Unassigned_16 = 16,      // nobody broadcasts or hears it
    Camera_Shake = 17,       // none
    Camera_Zoom = 18,        // float
    Enemy_Die = 19,          // none
    Coin_change = 20,        // int: the change
};

inline constexpr int kGameEventCount = 21;

const char* GameEventName(GameEvent e);

}  // namespace PFramework
