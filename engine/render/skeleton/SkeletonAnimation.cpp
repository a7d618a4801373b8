#include "engine/render/skeleton/SkeletonAnimation.h"

#include "engine/core/Time.h"

RQ_COMPONENT(rq::SkeletonAnimation, rq::Renderer)

namespace rq {

void SkeletonAnimation::Reflect(TypeBuilder<SkeletonAnimation>& t) {
    t.Field("_skeletonDataAsset", &SkeletonAnimation::_skeletonDataAsset)
        .Field("_initialSkinName", &SkeletonAnimation::_initialSkinName)
        .Field("_animationName", &SkeletonAnimation::_animationName)
        .Field("_loop", &SkeletonAnimation::_loop)
        .Field("_timeScale", &SkeletonAnimation::_timeScale)
        .Field("_color", &SkeletonAnimation::_color);
}

void SkeletonAnimation::Initialize(bool overwrite) {
    rig_.Initialize(_skeletonDataAsset, _initialSkinName, _animationName, _loop, overwrite);
}

void SkeletonAnimation::Awake() { Initialize(); }

Skeleton& SkeletonAnimation::skeleton() {
    Initialize();
    return rig_.skeleton();
}

AnimationState& SkeletonAnimation::state() {
    Initialize();
    return rig_.state();
}

const SkeletonData* SkeletonAnimation::skeletonData() {
    Initialize();
    return rig_.data();
}

bool SkeletonAnimation::SetSkin(const std::string& name) {
    Initialize();
    return valid() && rig_.skeleton().SetSkin(name);
}

void SkeletonAnimation::SetToSetupPose() {
    Initialize();
    if (valid()) rig_.skeleton().SetToSetupPose();
}

AnimationState::TrackEntry* SkeletonAnimation::SetAnimation(const std::string& name, bool loop, int track) {
    Initialize();
    if (!valid()) return nullptr;
    auto* e = rig_.state().SetAnimation(track, name, loop, &rig_.skeleton());
    rig_.Advance(0);  // the first frame already shows the new pose
    return e;
}

float SkeletonAnimation::GetDuration(const std::string& name) {
    const SkeletonData* d = skeletonData();
    const AnimationData* a = d ? d->FindAnimation(name) : nullptr;
    return a ? a->duration : 0.0f;
}

void SkeletonAnimation::Update() { rig_.Advance(Time::deltaTime() * _timeScale); }

void SkeletonAnimation::Draw(RenderContext& ctx) {
    if (!valid() || _color.a <= 0) return;
    BeginDraw(ctx);
    rig_.Draw(ctx.list, _color * MaterialTint());
}

}  // namespace rq
