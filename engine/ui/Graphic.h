// Base of everything an interface tree draws (images, texts). Its rect comes from the object's
// RectTransform; it can be the target of pointer raycasts.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace rq {

// What a graphic needs to draw itself: the list (already in the graphic's local space), its rect,
// the final colour (own colour x transition tint x group alpha) and screen pixels per local unit.
struct GraphicContext {
    DrawList& list;
    Rect rect;
    Color color;
    float pixelsPerUnit;
};

class Graphic : public Component, public IColorable {
public:
    static void Reflect(TypeBuilder<Graphic>& t);

    [[nodiscard]] Color GetColor() const override { return _color; }
    void SetColor(Color c) override { _color = c; }
    [[nodiscard]] Color color() const { return _color; }
    void SetAlpha(float a) { _color.a = a; }
    // The colour a button transition lays over the graphic's own colour.
    [[nodiscard]] Color tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }
    [[nodiscard]] bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool on) { _raycastTarget = on; }
    [[nodiscard]] bool grayscale() const { return _grayscale; }
    void SetGrayscale(bool on) { _grayscale = on; }

    virtual void Populate(const GraphicContext& ctx) = 0;

    Color _color = Color::White();
    bool _raycastTarget = true;
    bool _grayscale = false;

private:
    Color tint_ = Color::White();
};

}  // namespace rq
