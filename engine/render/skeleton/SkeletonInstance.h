// What the world and interface rig components share: the rig's data, its posed skeleton and its
// animation state, built from the content fields of either component.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/skeleton/Skeleton.h"

namespace rq {

class SkeletonInstance {
public:
    // Loads the rig; a missing or bad one is reported as a content error and leaves it invalid.
    void Initialize(const std::string& rig, const std::string& skin, const std::string& animation, bool loop,
                    bool overwrite);
    [[nodiscard]] bool valid() const { return loaded_; }
    // Before a rig is loaded (or when none is named) these are an empty rig's, so callers never crash.
    [[nodiscard]] Skeleton& skeleton();
    [[nodiscard]] AnimationState& state();
    [[nodiscard]] const SkeletonData* data() const { return data_.get(); }
    // Advances the tracks and poses the skeleton.
    void Advance(float dt);
    void Draw(DrawList& list, Color tint);

private:
    std::shared_ptr<const SkeletonData> data_;
    std::optional<Skeleton> skeleton_;
    std::optional<AnimationState> state_;
    bool loaded_ = false;
};

}  // namespace rq
