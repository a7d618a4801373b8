// Root of an interface tree drawn in screen space. The canvas is laid out in reference units:
// its size is the screen size divided by a scale factor that blends between matching the
// reference width and the reference height (logarithmically, so 0.5 treats both fairly).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/render/Affine2D.h"
#include "engine/ui/RectTransform.h"

namespace rq {

class Canvas : public Component {
public:
    static void Reflect(TypeBuilder<Canvas>& t);

    // The factor from reference units to screen pixels for a screen of this size.
    [[nodiscard]] static float ScaleFactorFor(Vector2 screen, Vector2 reference, float matchWidthOrHeight);

    [[nodiscard]] float scaleFactor() const;
    // Size of the canvas in reference units for the current screen.
    [[nodiscard]] Vector2 size() const;
    [[nodiscard]] Vector2 screenSize() const;
    // Reference units (y up, origin bottom-left) to screen pixels (y down, origin top-left), and back.
    [[nodiscard]] Affine2D CanvasToScreen() const;
    [[nodiscard]] Vector2 ScreenToCanvas(Vector2 screenPixels) const;
    [[nodiscard]] Vector2 CanvasToScreenPoint(Vector2 canvasPoint) const;
    // The canvas's own frame: the whole canvas with the pivot of its rect (centre by default).
    [[nodiscard]] RectFrame RootFrame() const { return RootFrameFor(screenSize()); }
    // The same for a given target size (off-screen frames may differ from the window).
    [[nodiscard]] RectFrame RootFrameFor(Vector2 screen) const;
    [[nodiscard]] Affine2D CanvasToScreenFor(Vector2 screen) const;

    // Enabled root canvases, in no particular order (the interface pass sorts them).
    [[nodiscard]] static const std::vector<Canvas*>& Active();
    [[nodiscard]] int sortingOrder() const { return _sortingOrder; }
    // A canvas below another canvas is laid out as a plain rect of the outer one.
    [[nodiscard]] bool isRootCanvas() const;

    // Tests and off-screen tools may fix the screen; zero means "ask the platform".
    static void OverrideScreenSize(Vector2 size);

    Vector2 _referenceResolution{1280, 720};

    float _matchWidthOrHeight = 0.5f;  // 0: match width, 1: match height
    int _sortingOrder = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace rq
