// Sizes and texture rectangles of atlas sprites.
#pragma once

#include "engine/core/Math.h"

namespace rq {
struct Sprite;
}

namespace PFramework::SpriteExtensions {

// Bounds size in world units at scale 1; zero for no sprite.
[[nodiscard]] float GetWidth(const rq::Sprite* sprite);
[[nodiscard]] float GetHeight(const rq::Sprite* sprite);
// The sprite's rectangle in its texture, so that uv0 + p x uvSize addresses the point p of the
// sprite (0..1 from its bottom-left corner). Our textures count v downwards, so uv0 is the
// bottom-left corner's coordinate and uvSize.y is negative. Nothing happens for no sprite.
void GetUVs(const rq::Sprite* sprite, rq::Vector2& uv0, rq::Vector2& uvSize);
// The scale that makes the sprite width x height: with preserveAspect the larger of the two
// factors on both axes (the sprite covers the area). (1, 1, 1) for no sprite or an empty one.
[[nodiscard]] rq::Vector3 GetFitScale(const rq::Sprite* sprite, float width, float height, bool preserveAspect);
[[nodiscard]] rq::Vector3 GetFitScale(const rq::Sprite* sprite, rq::Vector2 size, bool preserveAspect);

}  // namespace PFramework::SpriteExtensions
