// A rig for the interface: the same skeleton and animation state as SkeletonAnimation, but drawn
// by the UI layer into its canvas (DrawTo) instead of by the world cameras.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/render/Renderer.h"
#include "engine/render/skeleton/SkeletonInstance.h"

namespace rq {

class SkeletonGraphic : public Component, public IColorable {
public:
    void Initialize(bool overwrite = false);
    [[nodiscard]] bool valid() const { return rig_.valid(); }
    [[nodiscard]] Skeleton& skeleton();
    [[nodiscard]] rq::AnimationState& state();
    [[nodiscard]] const SkeletonData* skeletonData();

    bool SetSkin(const std::string& name);
    void SetToSetupPose();
    rq::AnimationState::TrackEntry* SetAnimation(const std::string& name, bool loop, int track = 0);
    [[nodiscard]] float GetDuration(const std::string& name);
    [[nodiscard]] Color GetColor() const override { return _color; }
    void SetColor(Color c) override { _color = c; }
    [[nodiscard]] Material* material() const { return _material; }
    void SetMaterial(Material* m) { _material = m; }
    void SetRig(const std::string& rig) { _skeletonDataAsset = rig; }

    // Draws with `skeletonToPixels` mapping rig units to the list's pixels; `tint` multiplies the
    // graphic's colour (the canvas group alpha, for example).
    void DrawTo(DrawList& list, const Affine2D& skeletonToPixels, Color tint = Color::White());
    static void Reflect(TypeBuilder<SkeletonGraphic>& t);

protected:
    void Awake() override;
    void Update() override;

    std::string _skeletonDataAsset;
    std::string _initialSkinName;
    std::string _animationName;
    bool _loop = true;
    float _timeScale = 1;
    bool _unscaledTime = false;
    Color _color = Color::White();
    Material* _material = nullptr;
    SkeletonInstance rig_;
};

}  // namespace rq
