// A rig for the interface: the same skeleton and animation state as SkeletonAnimation, but drawn
// by the UI layer into its canvas (DrawTo) instead of by the world cameras.
#pragma once

#include "engine/render/skeleton/SkeletonHolder.h"

namespace rq {

class SkeletonGraphic : public SkeletonHolder<Component> {
public:
    [[nodiscard]] Material* material() const { return _material; }
    void SetMaterial(Material* m) { _material = m; }

    // Draws with `skeletonToPixels` mapping rig units to the list's pixels; `tint` multiplies the
    // graphic's colour (a canvas group's alpha, for example).
    void DrawTo(DrawList& list, const Affine2D& skeletonToPixels, Color tint = Color::White());
    static void Reflect(TypeBuilder<SkeletonGraphic>& t);

protected:
    void Update() override;

    bool _unscaledTime = false;
    Material* _material = nullptr;
};

}  // namespace rq
