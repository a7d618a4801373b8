// A rig in the world: drawn with the other renderers at the object's transform, animated on game
// time. Content: {"type": "rq.SkeletonAnimation", "_skeletonDataAsset": "Ball",
//   "_initialSkinName": "classic", "_animationName": "idle", "_loop": true, "_timeScale": 1}
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/skeleton/SkeletonInstance.h"

namespace rq {

class SkeletonAnimation : public Renderer, public IColorable {
public:
    // Builds the skeleton if it is not built yet (or again with overwrite).
    void Initialize(bool overwrite = false);
    [[nodiscard]] bool valid() const { return rig_.valid(); }
    // Both build the skeleton on first use.
    [[nodiscard]] Skeleton& skeleton();
    [[nodiscard]] rq::AnimationState& state();
    [[nodiscard]] const SkeletonData* skeletonData();

    // The operations the game calls.
    bool SetSkin(const std::string& name);
    void SetToSetupPose();
    rq::AnimationState::TrackEntry* SetAnimation(const std::string& name, bool loop, int track = 0);
    // Duration in seconds of a named animation; 0 when the rig has none of that name.
    [[nodiscard]] float GetDuration(const std::string& name);
    [[nodiscard]] Color GetColor() const override { return _color; }
    void SetColor(Color c) override { _color = c; }
    [[nodiscard]] float timeScale() const { return _timeScale; }
    void SetTimeScale(float s) { _timeScale = s; }
    void SetRig(const std::string& rig) { _skeletonDataAsset = rig; }

    void Draw(RenderContext& ctx) override;
    static void Reflect(TypeBuilder<SkeletonAnimation>& t);

protected:
    void Awake() override;
    void Update() override;

    std::string _skeletonDataAsset;
    std::string _initialSkinName;
    std::string _animationName;
    bool _loop = true;
    float _timeScale = 1;
    Color _color = Color::White();
    SkeletonInstance rig_;
};

}  // namespace rq
