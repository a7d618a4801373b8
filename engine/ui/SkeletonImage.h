// Puts the interface rig (SkeletonGraphic) of the same object on the canvas: the rig's origin at
// the rect's centre, one rig unit to the rect's height, drawn in the graphic's place in the tree
// with its colour and group alpha. The rig itself animates in SkeletonGraphic.
//   {"type": "rq.SkeletonGraphic", "_skeletonDataAsset": "Ball", "_animationName": "idle"},
//   {"type": "rq.SkeletonImage", "_raycastTarget": false}
#pragma once

#include "engine/ui/Graphic.h"

namespace rq {

class SkeletonImage : public Graphic {
public:
    static void Reflect(TypeBuilder<SkeletonImage>&) {}
    void Populate(const GraphicContext& ctx) override;
};

}  // namespace rq
