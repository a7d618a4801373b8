/*
 * Advances the rig on scaled game time and draws it in the renderer's colour multiplied by its
 * material tint.
 */
#include "engine/render/skeleton/SkeletonAnimation.h"

#include "engine/core/Time.h"

RQ_COMPONENT(rq::SkeletonAnimation, rq::Renderer)

namespace rq {

void SkeletonAnimation::Update() { rig_.Advance(Time::deltaTime() * _timeScale); }

void SkeletonAnimation::Draw(RenderContext& ctx) {
    if (!valid() || _color.a <= 0) return;
    BeginDraw(ctx);
    rig_.Draw(ctx.list, _color * MaterialTint());
}

}  // namespace rq
