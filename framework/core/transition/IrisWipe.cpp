#include "framework/core/transition/IrisWipe.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"

RQ_COMPONENT(PFramework::IrisWipe, rq::Graphic)

namespace PFramework {

void IrisWipe::Reflect(rq::TypeBuilder<IrisWipe>& t) {
    t.Field("_closed", &IrisWipe::_closed)
        .Field("_softEdge", &IrisWipe::_softEdge)
        .Field("_rimWidth", &IrisWipe::_rimWidth)
        .Field("_rimColor", &IrisWipe::_rimColor)
        .Field("_badge", &IrisWipe::_badge)
        .Field("_badgeFrom", &IrisWipe::_badgeFrom);
}

void IrisWipe::SetClosed(float amount) {
    _closed = rq::Mathf::Clamp01(amount);
    rq::GameObject* go = _badge.get();
    if (!go) return;
    rq::Transform* badge = go->transform();
    float span = std::max(1e-3f, 1.0f - _badgeFrom);
    float grow = rq::Mathf::Clamp01((_closed - _badgeFrom) / span);
    float s = rq::Easing::Evaluate(rq::Ease::OutBack, grow);
    badge->SetLocalScale({s, s, 1});
    // Rolls in from the left as it grows: a turn and a half, ending upright.
    badge->SetLocalEulerAngles({0, 0, (1.0f - grow) * 540.0f});
}

float IrisWipe::EdgeRadius(rq::Vector2 size) const {
    // Fully open, the soft band and the rim lie past the corners.
    float reach = 0.5f * std::sqrt(size.x * size.x + size.y * size.y) + _softEdge + _rimWidth + 1.0f;
    return (1.0f - _closed) * reach;
}

void IrisWipe::Populate(const rq::GraphicContext& ctx) {
    const rq::Rect& r = ctx.rect;
    rq::Color cover = ctx.color;
    if (cover.a <= 0 || r.width <= 0 || r.height <= 0) return;
    float edge = EdgeRadius({r.width, r.height});
    if (edge <= 0) {
        // Closed: one quad, a little past the rect, since a renderer that truncates a quad's
        // size can otherwise leave the last column or row of the screen uncovered.
        const float m = 4.0f;
        ctx.list.Quad(nullptr, rq::Rect{r.x - m, r.y - m, r.width + 2 * m, r.height + 2 * m}, rq::Rect{0, 0, 1, 1}, cover);
        return;
    }
    constexpr int kSegments = 72;
    const float halfDiagonal = 0.5f * std::sqrt(r.width * r.width + r.height * r.height);
    // The outer ring is a polygon: pushed out so that its flat sides still pass every corner.
    const float outer = (std::max(edge, halfDiagonal) + 2.0f) / std::cos(rq::Mathf::PI / kSegments);
    const float rim = std::max(0.0f, edge - _rimWidth);
    const float clear = std::max(0.0f, rim - _softEdge);
    rq::Color rimColor = _rimColor;
    rimColor.a *= cover.a;
    rq::Color clearColor = rimColor;
    // A hole smaller than its soft band starts part-way into the fade.
    clearColor.a = _softEdge > 0 ? rimColor.a * (1.0f - std::min(1.0f, rim / _softEdge)) : rimColor.a;
    struct Ring {
        float radius;
        rq::Color color;
    };
    const Ring rings[5] = {{clear, clearColor}, {rim, rimColor}, {edge, rimColor}, {edge, cover}, {outer, cover}};
    rq::Vector2 pos[5 * kSegments];
    rq::Color colors[5 * kSegments];
    int idx[4 * kSegments * 6];
    rq::Vector2 c = r.center();
    for (int k = 0; k < 5; ++k)
        for (int i = 0; i < kSegments; ++i) {
            float a = 2.0f * rq::Mathf::PI * float(i) / float(kSegments);
            pos[k * kSegments + i] = {c.x + rings[k].radius * std::cos(a), c.y + rings[k].radius * std::sin(a)};
            colors[k * kSegments + i] = rings[k].color;
        }
    int n = 0;
    for (int k = 0; k < 4; ++k) {
        if (rings[k + 1].radius <= rings[k].radius) continue;  // a band with no width
        for (int i = 0; i < kSegments; ++i) {
            int a = k * kSegments + i, b = k * kSegments + (i + 1) % kSegments;
            int a2 = a + kSegments, b2 = b + kSegments;
            for (int v : {a, a2, b, b, a2, b2}) idx[n++] = v;
        }
    }
    ctx.list.Geometry(nullptr, pos, nullptr, colors, 5 * kSegments, idx, n);
}

}  // namespace PFramework
