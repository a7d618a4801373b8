#include "game/ui/hud/UICanvasPoint.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Game::UICanvasPoint {

std::optional<rq::Vector2> FromWorld(const rq::RectTransform& rect, rq::Vector3 world) {
    rq::Camera* cam = rq::Camera::main();
    rq::Canvas* canvas = rect.rootCanvas();
    if (!cam || !canvas) return std::nullopt;
    rq::Vector3 vp = cam->WorldToViewportPoint(world);
    rq::Vector2 size = canvas->size();
    return rq::Vector2{vp.x * size.x, vp.y * size.y};
}

rq::Vector2 AnchoredPositionFor(const rq::RectTransform& rect, rq::Vector2 canvasPoint) {
    // The pivot's canvas position moves one for one with the anchored position in the parent's
    // frame, so the change needed is the gap seen through the parent's inverse map.
    rq::Affine2D toCanvas = rect.Frame().toCanvas;
    rq::Vector2 pivot = toCanvas * rq::Vector2{0, 0};
    const rq::Transform* parent = rect.transform()->parent();
    const rq::RectTransform* parentRect = parent ? parent->gameObject()->GetComponent<rq::RectTransform>() : nullptr;
    rq::Affine2D parentToCanvas = parentRect ? parentRect->Frame().toCanvas : rq::Affine2D{};
    rq::Affine2D inverse = parentToCanvas.Inverse();
    rq::Vector2 delta = inverse.Linear(canvasPoint - pivot);
    return rect.anchoredPosition() + delta;
}

}  // namespace Game::UICanvasPoint
