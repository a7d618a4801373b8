// Small vocabulary shared by tweens, sequences and the content that configures them.
#pragma once

#include <cstdint>

#include "engine/core/Reflection.h"

namespace rq {

// How a tween with more than one loop starts its next loop.
enum class LoopType : int {
    Restart = 0,      // jump back to the start value
    Yoyo = 1,         // play the next loop backwards (the easing curve mirrored)
    Incremental = 2,  // continue from the end value by the same change
};

// When a tween advances.
enum class UpdateType : int {
    Normal = 0,  // once per frame, after every component's Update
    Late = 1,    // once per frame, after every component's LateUpdate
    Fixed = 2,   // in every fixed step, before physics (kinematic moves)
    Manual = 3,  // only through TweenSystem::ManualUpdate
};

// How an angle tween turns.
enum class RotateMode : int {
    Fast = 0,           // the shortest way, never more than 180 degrees per axis
    FastBeyond360 = 1,  // by the full difference (0 -> 720 turns twice)
};

// Handle id: a pool slot plus its generation, so a handle to a killed tween reads as inactive.
struct TweenId {
    uint32_t index = 0;  // zero is null
    uint32_t generation = 0;
    constexpr bool operator==(const TweenId&) const = default;
    explicit constexpr operator bool() const { return index != 0; }
};

}  // namespace rq

RQ_ENUM_NAMES(rq::LoopType, {"Restart", rq::LoopType::Restart}, {"Yoyo", rq::LoopType::Yoyo},
              {"Incremental", rq::LoopType::Incremental})
RQ_ENUM_NAMES(rq::UpdateType, {"Normal", rq::UpdateType::Normal}, {"Late", rq::UpdateType::Late},
              {"Fixed", rq::UpdateType::Fixed}, {"Manual", rq::UpdateType::Manual})
RQ_ENUM_NAMES(rq::RotateMode, {"Fast", rq::RotateMode::Fast}, {"FastBeyond360", rq::RotateMode::FastBeyond360})
