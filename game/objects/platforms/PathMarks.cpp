/*
 * Turns a start point and a list of relative steps into placed copies of the templates. Place
 * walks the steps and keeps a running point, and PlaceLine works out the line for each segment.
 */
#include "game/objects/platforms/PathMarks.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SpriteRenderer.h"

namespace Game::PathMarks {

LinePlacement PlaceLine(rq::Vector3 from, rq::Vector3 to, float padding) {
    rq::Vector3 d = to - from;
    LinePlacement p;
    p.position = (from + to) * 0.5f;
    p.angle = std::atan2(d.y, d.x) * rq::Mathf::Rad2Deg;
    // From (0, 0) to (3, 4) with padding 0.5 the line sits at (1.5, 2), turned about 53 degrees, 4
    // long. Segments shorter than twice the padding give a negative width, which Place clamps to
    // 0.
    p.width = std::sqrt(d.x * d.x + d.y * d.y) - 2 * padding;
    return p;
}

namespace {
rq::GameObject* Mark(const rq::GameObject* original, rq::Transform* parent, rq::Vector3 at, float angle) {
    rq::GameObject* g = rq::Instantiate(original, parent);
    g->transform()->SetPosition(at);
    g->transform()->SetRotation(rq::Quaternion::Euler(0, 0, angle));
    return g;
}
}  // namespace

void Place(rq::Transform* parent, rq::Vector3 start, std::span<const rq::Vector3> steps, const rq::GameObject* dot,
           const rq::GameObject* line, float padding) {
    if (dot) Mark(dot, parent, start, 0);
    rq::Vector3 at = start;
    for (const rq::Vector3& step : steps) {
        // A step that goes nowhere would put a second dot on the same spot.
        if (step.x == 0 && step.y == 0 && step.z == 0) continue;
        rq::Vector3 next = at + step;
        if (dot) Mark(dot, parent, next, 0);
        if (line) {
            LinePlacement p = PlaceLine(at, next, padding);
            rq::GameObject* g = Mark(line, parent, p.position, p.angle);
            // Only the length is changed; the sprite keeps its own height.
            if (auto* r = g->GetComponentInChildren<rq::SpriteRenderer>()) r->SetSize({std::max(0.0f, p.width), r->size().y});
        }
        at = next;
    }
}

}  // namespace Game::PathMarks
