// A rig in the world: drawn with the other renderers at the object's transform, animated on game
// time. Content: {"type": "rq.SkeletonAnimation", "_skeletonDataAsset": "Ball",
//   "_initialSkinName": "classic", "_animationName": "idle", "_loop": true, "_timeScale": 1}
#pragma once

#include "engine/render/skeleton/SkeletonHolder.h"

namespace rq {

class SkeletonAnimation : public SkeletonHolder<Renderer> {
public:
    void Draw(RenderContext& ctx) override;
    static void Reflect(TypeBuilder<SkeletonAnimation>& t) { ReflectRig(t); }

protected:
    void Update() override;
};

}  // namespace rq
