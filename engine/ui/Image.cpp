/*
 * Turns a sprite, a rect and a colour into draw list calls. Populate picks the sprite and the
 * target rect, then draws according to the image type, passing filled images to PopulateFilled and
 * from there, for Radial360, to PopulateRadial. Partial fills cut the rect and the texture area by
 * the same share, so the picture is revealed rather than squeezed.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace rq {

void Image::Reflect(TypeBuilder<Image>& t) {
    t.Field("_sprite", &Image::_sprite)
        .Field("_type", &Image::_type)
        .Field("_fillMethod", &Image::_fillMethod)
        .Field("_fillOrigin", &Image::_fillOrigin)
        .Field("_fillAmount", &Image::_fillAmount)
        .Field("_fillClockwise", &Image::_fillClockwise)
        .Field("_preserveAspect", &Image::_preserveAspect)
        .Field("_pixelsPerUnitMultiplier", &Image::_pixelsPerUnitMultiplier);
}

void Image::SetNativeSize() {
    const Sprite* s = _sprite.get();
    auto* rt = GetComponent<RectTransform>();
    // Without a sprite or a RectTransform the size stays as it is.
    if (s && rt) rt->SetSize({s->rect.width * _pixelsPerUnitMultiplier, s->rect.height * _pixelsPerUnitMultiplier});
}

namespace {
// Gives the largest centred rect with the sprite's proportions: a square sprite in a 200 by 100
// rect becomes 100 by 100, moved 50 to the right. Empty sizes return the rect unchanged, which
// avoids dividing by zero.
Rect FitAspect(const Rect& r, const Sprite& s) {
    if (s.rect.width <= 0 || s.rect.height <= 0 || r.width <= 0 || r.height <= 0) return r;
    float aspect = s.rect.width / s.rect.height;
    if (r.width / r.height > aspect) {
        float w = r.height * aspect;
        return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
    }
    float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
}
}  // namespace

void Image::Populate(const GraphicContext& ctx) {
    const Sprite* s = _sprite.get();
    if (!s) s = SpriteAtlas::White();
    if (!s || ctx.color.a <= 0.0f) return;
    // Sliced and tiled images cover the whole rect, so the aspect setting does not apply to them.
    Rect r = _preserveAspect && _type != Type::Sliced && _type != Type::Tiled ? FitAspect(ctx.rect, *s) : ctx.rect;
    float unitsPerPixel = _pixelsPerUnitMultiplier;
    switch (_type) {
        case Type::Sliced:
            // A sprite without borders has nothing to slice and is drawn stretched like a simple
            // one.
            if (s->hasBorder()) {
                ctx.list.Sliced(*s, r, ctx.color, unitsPerPixel);
                return;
            }
            break;
        case Type::Tiled: ctx.list.Tiled(*s, r, ctx.color, unitsPerPixel); return;
        case Type::Filled: PopulateFilled(ctx, *s, r); return;
        case Type::Simple: break;
    }
    ctx.list.Sprite(*s, r, ctx.color);
}

void Image::PopulateFilled(const GraphicContext& ctx, const Sprite& s, const Rect& r) {
    // Clamped again because the field is public and can be set without SetFillAmount.
    float f = Mathf::Clamp01(_fillAmount);
    if (f <= 0.0f) return;
    if (_fillMethod == FillMethod::Radial360) {
        PopulateRadial(ctx, s, r);
        return;
    }
    Rect uv = s.uvRect();  // v downwards: uv.y is the top of the sprite
    Rect dst = r;
    if (_fillMethod == FillMethod::Horizontal) {
        dst.width = r.width * f;
        uv.width *= f;
        // Filling from the right shifts both areas: at a quarter fill, a texture area 0.4 wide
        // shrinks to 0.1 and starts 0.3 further along.
        if (_fillOrigin == 1) {
            dst.x = r.xMax() - dst.width;
            uv.x += s.uvRect().width - uv.width;
        }
    } else {
        dst.height = r.height * f;
        uv.height *= f;
        if (_fillOrigin == 1) dst.y = r.yMax() - dst.height;  // top: keep the sprite's top rows
        else uv.y += s.uvRect().height - uv.height;            // bottom: keep its bottom rows
    }
    ctx.list.Quad(s.texture, dst, uv, ctx.color);
}

void Image::PopulateRadial(const GraphicContext& ctx, const Sprite& s, const Rect& r) {
    // A fan from the centre, swept from the origin direction; small steps keep the edge round.
    constexpr int kSteps = 48;
    float f = Mathf::Clamp01(_fillAmount);
    // A quarter fill takes 12 steps of 7.5 degrees. A full one takes 48, which is what the arrays
    // are sized for: the centre plus 49 rim points.
    int steps = std::max(1, int(std::ceil(kSteps * f)));
    Vector2 pos[kSteps + 2], uv[kSteps + 2];
    int idx[kSteps * 3];
    Rect suv = s.uvRect();
    auto map = [&](Vector2 unit, int i) {  // unit square position in [0,1]^2
        pos[i] = {r.x + unit.x * r.width, r.y + unit.y * r.height};
        uv[i] = {suv.x + unit.x * suv.width, suv.y + (1.0f - unit.y) * suv.height};
    };
    map({0.5f, 0.5f}, 0);
    // Angles run anticlockwise with y up, so a clockwise sweep subtracts from the start.
    float start = 90.0f - 90.0f * float(_fillOrigin);  // 0 top, 1 right, 2 bottom, 3 left
    float dir = _fillClockwise ? -1.0f : 1.0f;
    for (int i = 0; i <= steps; ++i) {
        float a = (start + dir * 360.0f * f * float(i) / float(steps)) * Mathf::Deg2Rad;
        Vector2 d{std::cos(a), std::sin(a)};
        // Project the direction onto the square's edge so the fill covers the whole rect.
        float m = std::max(std::fabs(d.x), std::fabs(d.y));
        // Dividing by the larger component pushes the point out to the square's edge: 45 degrees
        // lands on the corner (1, 1). A unit direction never has both components at zero.
        map({0.5f + 0.5f * d.x / m, 0.5f + 0.5f * d.y / m}, i + 1);
    }
    // Every triangle shares the centre, point 0; the last one ends at point steps + 1, the final
    // one written.
    for (int i = 0; i < steps; ++i) {
        idx[i * 3] = 0;
        idx[i * 3 + 1] = i + 1;
        idx[i * 3 + 2] = i + 2;
    }
    ctx.list.Geometry(s.texture, pos, uv, nullptr, steps + 2, idx, steps * 3, ctx.color);
}

}  // namespace rq

RQ_COMPONENT(rq::Image, rq::Graphic)
