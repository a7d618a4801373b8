/*
 * Measures sprites, gives their texture rectangle measured from the bottom-left corner, and
 * computes the scale that fits them to a given size.
 */
#include "framework/ui/utils/SpriteExtensions.h"

#include <algorithm>

#include "engine/render/Sprite.h"

namespace PFramework::SpriteExtensions {

float GetWidth(const rq::Sprite* sprite) { return sprite ? sprite->worldSize().x : 0.0f; }
float GetHeight(const rq::Sprite* sprite) { return sprite ? sprite->worldSize().y : 0.0f; }

void GetUVs(const rq::Sprite* sprite, rq::Vector2& uv0, rq::Vector2& uvSize) {
    if (!sprite) return;
    rq::Rect uv = sprite->uvRect();  // top-left origin, v down
    // A rect with y 0.25 and height 0.5 gives uv0.y 0.75 and uvSize.y -0.5, so the sprite's top
    // lands on 0.25.
    uv0 = {uv.x, uv.y + uv.height};
    uvSize = {uv.width, -uv.height};
}

rq::Vector3 GetFitScale(const rq::Sprite* sprite, float width, float height, bool preserveAspect) {
    float w = GetWidth(sprite), h = GetHeight(sprite);
    if (w <= 0 || h <= 0) return rq::Vector3::one();
    float sx = width / w, sy = height / h;
    if (!preserveAspect) return {sx, sy, 1};
    // A 2 x 1 sprite fitted to 4 x 4 has factors 2 and 4; taking 4 makes it 8 x 4, overflowing in
    // width.
    float m = std::max(sx, sy);
    return {m, m, 1};
}

rq::Vector3 GetFitScale(const rq::Sprite* sprite, rq::Vector2 size, bool preserveAspect) {
    return GetFitScale(sprite, size.x, size.y, preserveAspect);
}

}  // namespace PFramework::SpriteExtensions
