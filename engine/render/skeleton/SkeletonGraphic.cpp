/*
 * Advances a rig once per update and draws it when the UI layer asks. Drawing borrows the caller's
 * list, so its transform and grayscale flag are saved first and put back afterwards.
 */
#include "engine/render/skeleton/SkeletonGraphic.h"

#include "engine/core/Time.h"

RQ_COMPONENT(rq::SkeletonGraphic, rq::Component)

namespace rq {

void SkeletonGraphic::Reflect(TypeBuilder<SkeletonGraphic>& t) {
    ReflectRig(t);
    t.Field("_unscaledTime", &SkeletonGraphic::_unscaledTime).Field("_material", &SkeletonGraphic::_material);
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
    // The three colours multiply; white stands in for an absent material and changes nothing.
    rig_.Draw(list, _color * tint * (_material ? _material->color() : Color::White()));
    list.SetTransform(saved);
    list.SetGrayscale(gray);
}

}  // namespace rq
