/*
 * Builds the strip left to right: first what is left of a sprite cut by the offset, then whole
 * sprites one period apart, the last one cut at the strip's end. A period is the sprite's width
 * plus `_padding`. The setters only change fields, and the quads follow them at the next OnRender.
 */
#include "game/objects/mesh/HOffsetMesh.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace Game {

void HOffsetMesh::Reflect(rq::TypeBuilder<HOffsetMesh>& t) {
    t.Field("_width", &HOffsetMesh::_width)
        .Field("_offset", &HOffsetMesh::_offset)
        .Field("_padding", &HOffsetMesh::_padding)
        .Field("_offsetPivot", &HOffsetMesh::_offsetPivot);
}

void HOffsetMesh::MoveOffset(float delta) {
    float period = SpriteSize().x + _padding;
    if (period <= 0) return;
    // The offset is a fraction of a period: with a period of 3, a delta of 1.5 adds 0.5.
    _offset += delta / period;
    FixOffset();
}

void HOffsetMesh::FixOffset() {
    // Exactly 1 is kept and draws the same strip as 0.
    if (_offset > 1) _offset -= 1;
    else if (_offset < 0) _offset += 1;
}

void HOffsetMesh::SetWidth(float width) {
    float sx = transform()->localScale().x;
    // A zero scale gives length 0, for which OnRender draws nothing.
    _width = sx != 0 ? width / sx : 0;
}

void HOffsetMesh::InitRender() {
    // The strip places its quads by their corners.
    if (!isInitialized()) _pivot = {0, 0};
    BaseMesh::InitRender();
}

void HOffsetMesh::OnRender() {
    const rq::Vector2 size = SpriteSize();
    const float w = size.x, h = size.y, period = w + _padding;
    if (_width <= 0 || w <= 0 || period <= 0) return;
    // Lengths below this are float noise left by the subtraction, not a piece to draw.
    constexpr float kEps = 1e-5f;
    const float y = -h * _offsetPivot.y;
    float x = -_width * _offsetPivot.x;
    float remaining = _width;

    // The visible tail of the sprite the offset cuts into.
    const float first = std::min(_width, period * _offset);
    // With w 2, padding 1 and offset 0.5, the first 1.5 units hold a tail of 0.5 and then the gap.
    const float tail = period * _offset - _padding;
    if (tail > kEps) {
        float shown = std::min(tail, first);
        // A strip shorter than the tail also cuts its right side: width 0.3 with that tail of 0.5
        // shows u 0.75 to 0.9.
        float uEnd = tail > first ? (w - (tail - first)) / w : 1.0f;
        AddQuad({x, y, 0}, shown, h, {(w - tail) / w, 0}, {uEnd, 1}, Direction::Up);
    }
    x += first;
    remaining -= first;

    while (remaining > kEps) {
        // Limiting to `w` leaves the gap empty, while `remaining` cuts the last sprite.
        float shown = std::min(std::min(period, remaining), w);
        AddQuad({x, y, 0}, shown, h, {0, 0}, {shown / w, 1}, Direction::Up);
        x += period;
        remaining -= period;
    }
}

}  // namespace Game

RQ_COMPONENT(Game::HOffsetMesh, Game::BaseMesh)
