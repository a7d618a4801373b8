// A posed instance of a rig: bone poses, slot attachments and colours, the active skin, a tint;
// and the track player that applies animations to it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/render/Affine2D.h"
#include "engine/render/skeleton/SkeletonData.h"

namespace rq {

class DrawList;

class Skeleton {
public:
    struct Bone {
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
        Affine2D world;  // bone -> skeleton space
    };
    struct Slot {
        std::string attachmentName;
        const AttachmentData* attachment = nullptr;
        Color color = Color::White();
    };

    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    [[nodiscard]] const SkeletonData& data() const { return *data_; }
    // False (skin unchanged) for an unknown name. Slots keep their attachment names, now taken from the new skin.
    bool SetSkin(const std::string& name);
    [[nodiscard]] const SkinData* skin() const { return skin_; }
    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    // Empty name hides the slot; a name neither skin has also shows nothing.
    void SetAttachment(int slot, const std::string& name);
    [[nodiscard]] Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }

    void UpdateWorldTransform();
    // Draws the slots in order; the list's transform maps skeleton space to pixels.
    void Draw(DrawList& list, Color tint) const;

    std::vector<Bone> bones;
    std::vector<Slot> slots;

private:
    const AttachmentData* Resolve(int slot, const std::string& name) const;
    std::shared_ptr<const SkeletonData> data_;
    const SkinData* skin_ = nullptr;
    Color color_ = Color::White();
};

class AnimationState {
public:
    struct TrackEntry {
        const AnimationData* animation = nullptr;
        bool loop = false;
        float time = 0;
        float timeScale = 1;
        [[nodiscard]] float duration() const { return animation ? animation->duration : 0; }
        [[nodiscard]] bool isComplete() const { return !loop && time >= duration(); }
    };

    explicit AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}
    // Starts `name` from its beginning; null (with a warning) when the rig has no such animation.
    // Slots go back to their setup pose first, so a mood never inherits the last one's face.
    TrackEntry* SetAnimation(int track, const std::string& name, bool loop, Skeleton* skeleton = nullptr);
    [[nodiscard]] TrackEntry* GetCurrent(int track);
    void ClearTrack(int track);
    void ClearTracks() { tracks_.clear(); }
    void Update(float dt);
    // Poses the skeleton: bones from the setup pose plus every track in order.
    void Apply(Skeleton& skeleton) const;
    float timeScale = 1;
    // Raised once when a non-looping track reaches its end (track index).
    Callback<int> onComplete;

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<TrackEntry> tracks_;
    std::vector<bool> completed_;
};

// Applies one animation at time t (no wrapping) over whatever pose the skeleton has.
void ApplyAnimation(const AnimationData& anim, float t, Skeleton& skeleton);

}  // namespace rq
