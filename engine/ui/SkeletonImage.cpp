/*
 * Draws the rig found on the same object into the canvas list, or nothing when it is missing,
 * disabled or fully transparent.
 */
#include "engine/ui/SkeletonImage.h"

#include "engine/core/GameObject.h"
#include "engine/render/skeleton/SkeletonGraphic.h"

namespace rq {

void SkeletonImage::Populate(const GraphicContext& ctx) {
    auto* rig = gameObject()->GetComponent<SkeletonGraphic>();
    if (!rig || !rig->enabled() || ctx.color.a <= 0.0f) return;
    // Height scales both axes, so a wide rect does not stretch the rig.
    const Affine2D toRig = Affine2D::Translate(ctx.rect.center()) * Affine2D::Scale({ctx.rect.height, ctx.rect.height});
    rig->DrawTo(ctx.list, ctx.list.transform() * toRig, ctx.color);
}

}  // namespace rq

RQ_COMPONENT(rq::SkeletonImage, rq::Graphic)
