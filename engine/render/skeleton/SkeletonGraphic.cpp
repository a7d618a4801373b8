#include "engine/render/skeleton/SkeletonGraphic.h"

#include "engine/core/Time.h"

RQ_COMPONENT(rq::SkeletonGraphic, rq::Component)

namespace rq {

void SkeletonGraphic::Reflect(TypeBuilder<SkeletonGraphic>& t) {
    t.Field("_skeletonDataAsset", &SkeletonGraphic::_skeletonDataAsset)
        .Field("_initialSkinName", &SkeletonGraphic::_initialSkinName)
        .Field("_animationName", &SkeletonGraphic::_animationName)
        .Field("_loop", &SkeletonGraphic::_loop)
        .Field("_timeScale", &SkeletonGraphic::_timeScale)
        .Field("_unscaledTime", &SkeletonGraphic::_unscaledTime)
        .Field("_color", &SkeletonGraphic::_color)
        .Field("_material", &SkeletonGraphic::_material);
}

void SkeletonGraphic::Initialize(bool overwrite) {
    rig_.Initialize(_skeletonDataAsset, _initialSkinName, _animationName, _loop, overwrite);
}

void SkeletonGraphic::Awake() { Initialize(); }

Skeleton& SkeletonGraphic::skeleton() {
    Initialize();
    return rig_.skeleton();
}

AnimationState& SkeletonGraphic::state() {
    Initialize();
    return rig_.state();
}

const SkeletonData* SkeletonGraphic::skeletonData() {
    Initialize();
    return rig_.data();
}

bool SkeletonGraphic::SetSkin(const std::string& name) {
    Initialize();
    return valid() && rig_.skeleton().SetSkin(name);
}

void SkeletonGraphic::SetToSetupPose() {
    Initialize();
    if (valid()) rig_.skeleton().SetToSetupPose();
}

AnimationState::TrackEntry* SkeletonGraphic::SetAnimation(const std::string& name, bool loop, int track) {
    Initialize();
    if (!valid()) return nullptr;
    auto* e = rig_.state().SetAnimation(track, name, loop, &rig_.skeleton());
    rig_.Advance(0);
    return e;
}

float SkeletonGraphic::GetDuration(const std::string& name) {
    const SkeletonData* d = skeletonData();
    const AnimationData* a = d ? d->FindAnimation(name) : nullptr;
    return a ? a->duration : 0.0f;
}

void SkeletonGraphic::Update() {
    rig_.Advance((_unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * _timeScale);
}

void SkeletonGraphic::DrawTo(DrawList& list, const Affine2D& m, Color tint) {
    if (!valid()) return;
    Affine2D saved = list.transform();
    bool gray = list.grayscale();
    list.SetTransform(m);
    list.SetGrayscale(_material && _material->grayscale());
    rig_.Draw(list, _color * tint * (_material ? _material->color() : Color::White()));
    list.SetTransform(saved);
    list.SetGrayscale(gray);
}

}  // namespace rq
