/*
 * Maps points between world, viewport and screen space for an orthographic view, and tracks the
 * enabled cameras. The conversions go through ViewRect, whose width comes from the set aspect or
 * the current target size; WorldToPixels instead takes the size it is given. Enabling and
 * disabling a camera maintain the static registry that main and All read.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Plugins.h"

RQ_COMPONENT(rq::Camera, rq::Component)

namespace rq {

namespace {
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> r;
    return r;
}
int g_targetW = 0, g_targetH = 0;
}  // namespace

void Camera::Reflect(TypeBuilder<Camera>& t) {
    t.Field("_orthographicSize", &Camera::_orthographicSize)
        .Field("_aspect", &Camera::_aspect)
        .Field("_depth", &Camera::_depth)
        .Field("_backgroundColor", &Camera::_backgroundColor)
        .Field("_clearFlags", &Camera::_clearFlags)
        .Field("_cullingMask", &Camera::_cullingMask);
}

void Camera::SetTargetSize(int w, int h) {
    g_targetW = w;
    g_targetH = h;
}

std::pair<int, int> Camera::TargetSize() {
    // An explicit size counts only when both sides are positive, so SetTargetSize(0, 0) returns to
    // the screen size. The fixed fallback keeps aspect from dividing by zero when there is no
    // screen.
    if (g_targetW > 0 && g_targetH > 0) return {g_targetW, g_targetH};
    auto s = Platform::screenSize();
    if (s.first <= 0 || s.second <= 0) return {1280, 720};
    return s;
}

int Camera::pixelWidth() const { return TargetSize().first; }
int Camera::pixelHeight() const { return TargetSize().second; }

float Camera::aspect() const {
    if (_aspect > 0) return _aspect;
    auto [w, h] = TargetSize();
    return float(w) / float(h);
}

Rect Camera::ViewRect() const {
    Vector3 p = transform()->position();
    float hh = _orthographicSize, hw = hh * aspect();
    // Size 5 on a 1280 x 720 target gives half extents of about 8.89 and 5.
    return Rect::MinMax(p.x - hw, p.y - hh, p.x + hw, p.y + hh);
}

Vector3 Camera::WorldToViewportPoint(Vector3 w) const {
    Rect v = ViewRect();
    // Depth is the offset from the camera in world units, not a 0..1 value.
    return {(w.x - v.x) / v.width, (w.y - v.y) / v.height, w.z - transform()->position().z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 vp) const {
    Rect v = ViewRect();
    return {v.x + vp.x * v.width, v.y + vp.y * v.height, transform()->position().z + vp.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 w) const {
    Vector3 vp = WorldToViewportPoint(w);
    return {vp.x * float(pixelWidth()), vp.y * float(pixelHeight()), vp.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
    return ViewportToWorldPoint({s.x / float(pixelWidth()), s.y / float(pixelHeight()), s.z});
}

Affine2D Camera::WorldToPixels(int w, int h) const {
    Vector3 p = transform()->position();
    // The floor keeps a zero or negative size from dividing by zero or flipping the view.
    float hh = _orthographicSize > 1e-6f ? _orthographicSize : 1e-6f;
    float hw = hh * (_aspect > 0 ? _aspect : float(w) / float(h));
    // For size 5 at the origin and 1280 x 720 pixels, both scales are 72, so world (0, 0) lands on
    // pixel (640, 360).
    float sx = float(w) / (2 * hw), sy = float(h) / (2 * hh);
    // x: (wx - left) * sx; y: (top - wy) * sy
    return {sx, 0, 0, -sy, (hw - p.x) * sx, (hh + p.y) * sy};
}

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : Registry()) {
        // Among several tagged cameras, the one enabled earliest wins.
        if (c->gameObject()->CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

const std::vector<Camera*>& Camera::All() { return Registry(); }

// Erasing an absent pointer does nothing, so this is harmless after OnDisable and prevents a
// dangling entry otherwise.
Camera::~Camera() { std::erase(Registry(), this); }

void Camera::OnEnable() { Registry().push_back(this); }
void Camera::OnDisable() { std::erase(Registry(), this); }

}  // namespace rq
