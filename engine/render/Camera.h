// Orthographic camera: `_orthographicSize` is half the view height in world units; the aspect
// follows the target drawn into unless set. Screen points are pixels from the bottom-left corner.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/render/Affine2D.h"

namespace rq {

class Camera : public Component {
public:
    enum class ClearFlags { SolidColor, Nothing };
    ~Camera() override;

    [[nodiscard]] float orthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float s) { _orthographicSize = s; }
    // Width / height: the set aspect, else that of the current target.
    [[nodiscard]] float aspect() const;
    void SetAspect(float a) { _aspect = a; }
    void ResetAspect() { _aspect = 0; }
    [[nodiscard]] float depth() const { return _depth; }
    void SetDepth(float d) { _depth = d; }
    [[nodiscard]] Color backgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color c) { _backgroundColor = c; }
    [[nodiscard]] ClearFlags clearFlags() const { return _clearFlags; }
    [[nodiscard]] int cullingMask() const { return _cullingMask; }
    void SetCullingMask(int m) { _cullingMask = m; }

    [[nodiscard]] int pixelWidth() const;
    [[nodiscard]] int pixelHeight() const;
    [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const;
    [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // 0..1 across the view, from the bottom-left.
    [[nodiscard]] Vector3 WorldToViewportPoint(Vector3 world) const;
    [[nodiscard]] Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    // World -> SDL pixels (y down) of a w x h target.
    [[nodiscard]] Affine2D WorldToPixels(int w, int h) const;
    [[nodiscard]] Rect ViewRect() const;  // visible world rect

    // The camera tagged "MainCamera", else the first enabled one; null when none.
    [[nodiscard]] static Camera* main();
    [[nodiscard]] static const std::vector<Camera*>& All();
    // Size of what is being drawn into (set by the render system around off-screen frames).
    static void SetTargetSize(int w, int h);
    [[nodiscard]] static std::pair<int, int> TargetSize();

    static void Reflect(TypeBuilder<Camera>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _orthographicSize = 5.0f;
    float _aspect = 0.0f;
    float _depth = 0.0f;
    Color _backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    ClearFlags _clearFlags = ClearFlags::SolidColor;
    int _cullingMask = -1;
};

}  // namespace rq

RQ_ENUM_NAMES(rq::Camera::ClearFlags, {"SolidColor", rq::Camera::ClearFlags::SolidColor},
              {"Nothing", rq::Camera::ClearFlags::Nothing})
