/*
 * Builds a skeleton and its animation state from one shared rig, then advances and draws them as a
 * pair. Both optionals are filled and reset together, so testing skeleton_ also covers state_.
 */
#include "engine/render/skeleton/SkeletonInstance.h"

#include "engine/core/Log.h"

namespace rq {

void SkeletonInstance::Initialize(const std::string& rig, const std::string& skin, const std::string& animation,
                                  bool loop, bool overwrite) {
    if (valid() && !overwrite) return;
    skeleton_.reset();
    state_.reset();
    loaded_ = false;
    if (rig.empty()) return;
    // A bad rig is reported once and its users draw nothing; the level goes on.
    data_ = SkeletonData::TryLoad(rig);
    if (!data_) return;
    loaded_ = true;
    skeleton_.emplace(data_);
    state_.emplace(data_);
    if (!skin.empty()) skeleton_->SetSkin(skin);
    if (!animation.empty()) state_->SetAnimation(0, animation, loop, &*skeleton_);
    // A zero step poses the skeleton at once, before the first timed update.
    Advance(0);
}

namespace {
std::shared_ptr<const SkeletonData> EmptyRig() {
    static auto d = SkeletonData::Parse("(none)", "{}");
    return d;
}
}  // namespace

Skeleton& SkeletonInstance::skeleton() {
    if (!skeleton_) {
        // loaded_ stays false here, so valid() still reports no rig and a later Initialize can
        // load one without overwrite.
        data_ = EmptyRig();
        skeleton_.emplace(data_);
        state_.emplace(data_);
    }
    return *skeleton_;
}

AnimationState& SkeletonInstance::state() {
    (void)skeleton();
    return *state_;
}

void SkeletonInstance::Advance(float dt) {
    if (!skeleton_) return;
    // Track times move first, then the pose is applied, and world transforms come last because
    // they depend on that pose.
    state_->Update(dt);
    state_->Apply(*skeleton_);
    skeleton_->UpdateWorldTransform();
}

void SkeletonInstance::Draw(DrawList& list, Color tint) {
    if (valid()) skeleton_->Draw(list, tint);
}

}  // namespace rq
