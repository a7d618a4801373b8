// The rig operations both rig components offer (the world SkeletonAnimation and the interface
// SkeletonGraphic), over the component base each of them needs.
#pragma once

#include <string>

#include "engine/core/Reflection.h"
#include "engine/render/Renderer.h"
#include "engine/render/skeleton/SkeletonInstance.h"

namespace rq {

template <class Base>
class SkeletonHolder : public Base, public IColorable {
public:
    // Builds the skeleton if it is not built yet (or again with overwrite).
    void Initialize(bool overwrite = false) {
        rig_.Initialize(_skeletonDataAsset, _initialSkinName, _animationName, _loop, overwrite);
    }
    [[nodiscard]] bool valid() const { return rig_.valid(); }
    // These build the skeleton on first use.
    [[nodiscard]] Skeleton& skeleton() {
        Initialize();
        return rig_.skeleton();
    }
    [[nodiscard]] AnimationState& state() {
        Initialize();
        return rig_.state();
    }
    [[nodiscard]] const SkeletonData* skeletonData() {
        Initialize();
        return rig_.data();
    }

    // False for an unknown skin (the current one stays).
    bool SetSkin(const std::string& name) { return skeleton().SetSkin(name) && valid(); }
    void SetToSetupPose() { skeleton().SetToSetupPose(); }
    // Starts `name` on a track; null for an unknown animation. The new pose shows at once.
    AnimationState::TrackEntry* SetAnimation(const std::string& name, bool loop, int track = 0) {
        auto* e = state().SetAnimation(track, name, loop, &rig_.skeleton());
        rig_.Advance(0);
        return e;
    }
    // Seconds; 0 when the rig has no animation of that name.
    [[nodiscard]] float GetDuration(const std::string& name) {
        const SkeletonData* d = skeletonData();
        const AnimationData* a = d ? d->FindAnimation(name) : nullptr;
        return a ? a->duration : 0.0f;
    }
    [[nodiscard]] Color GetColor() const override { return _color; }
    void SetColor(Color c) override { _color = c; }
    [[nodiscard]] float timeScale() const { return _timeScale; }
    void SetTimeScale(float s) { _timeScale = s; }
    void SetRig(const std::string& rig) { _skeletonDataAsset = rig; }
    // Takes effect on the next Initialize (with overwrite once built).
    void SetInitialSkin(const std::string& skin) { _initialSkinName = skin; }

protected:
    template <class T>
    static void ReflectRig(TypeBuilder<T>& t) {
        t.Field("_skeletonDataAsset", &SkeletonHolder::_skeletonDataAsset)
            .Field("_initialSkinName", &SkeletonHolder::_initialSkinName)
            .Field("_animationName", &SkeletonHolder::_animationName)
            .Field("_loop", &SkeletonHolder::_loop)
            .Field("_timeScale", &SkeletonHolder::_timeScale)
            .Field("_color", &SkeletonHolder::_color);
    }
    void Awake() override { Initialize(); }

    std::string _skeletonDataAsset;  // rig name: Rigs/<name>.json
    std::string _initialSkinName;
    std::string _animationName;
    bool _loop = true;
    float _timeScale = 1;
    Color _color = Color::White();
    SkeletonInstance rig_;
};

}  // namespace rq
