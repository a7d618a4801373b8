/*
 * Draws one atlas sprite per object. Size and pivot give a local rectangle, its transformed
 * corners are tested against the view, and what passes goes to the draw list as a plain,
 * nine-slice or tiled sprite.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"

RQ_COMPONENT(rq::SpriteRenderer, rq::Renderer)

namespace rq {

void SpriteRenderer::Reflect(TypeBuilder<SpriteRenderer>& t) {
    t.Field("_sprite", &SpriteRenderer::_sprite)
        .Field("_color", &SpriteRenderer::_color)
        .Field("_flipX", &SpriteRenderer::_flipX)
        .Field("_flipY", &SpriteRenderer::_flipY)
        .Field("_drawMode", &SpriteRenderer::_drawMode)
        .Field("_size", &SpriteRenderer::_size);
}

Vector2 SpriteRenderer::size() const {
    if (_drawMode != DrawMode::Simple) return _size;
    const Sprite* s = _sprite.get();
    return s ? s->worldSize() : Vector2{};
}

// Puts the pivot at the local origin: a 2 by 1 sprite with pivot (0.5, 0) spans x from -1 to 1 and
// y from 0 to 1.
Rect SpriteRenderer::LocalRect() const {
    const Sprite* s = _sprite.get();
    Vector2 sz = size();
    Vector2 pivot = s ? s->pivot : Vector2{0.5f, 0.5f};
    return {-pivot.x * sz.x, -pivot.y * sz.y, sz.x, sz.y};
}

void SpriteRenderer::Draw(RenderContext& ctx) {
    const Sprite* s = _sprite.get();
    if (!s || !s->texture || _color.a <= 0) return;
    Affine2D world = BeginDraw(ctx);
    Rect r = LocalRect();
    // Cheap cull on the transformed corners' box.
    Vector2 c[4] = {world * r.min(), world * r.max(), world * Vector2{r.xMin(), r.yMax()}, world * Vector2{r.xMax(), r.yMin()}};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    // All four corners count, since under rotation any of them can be the extreme one.
    for (auto& p : c) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    const Rect& v = ctx.viewWorld;
    if (x1 < v.xMin() || x0 > v.xMax() || y1 < v.yMin() || y0 > v.yMax()) return;

    // Flips mirror around the object's origin, as the pivot stays put.
    if (_flipX || _flipY) {
        // The mirror stands on the right of the matrix, so it acts on local coordinates before the
        // object's own rotation and position.
        Affine2D m = ctx.list.transform() * Affine2D::Scale({_flipX ? -1.0f : 1.0f, _flipY ? -1.0f : 1.0f});
        ctx.list.SetTransform(m);
    }
    Color col = _color * MaterialTint();
    // World units per sprite pixel, 0.01 at 100 pixels per unit.
    float upp = 1.0f / s->pixelsPerUnit;
    switch (_drawMode) {
        case DrawMode::Simple: ctx.list.Sprite(*s, r, col); break;
        case DrawMode::Sliced: ctx.list.Sliced(*s, r, col, upp); break;
        case DrawMode::Tiled: ctx.list.Tiled(*s, r, col, upp); break;
    }
}

}  // namespace rq
