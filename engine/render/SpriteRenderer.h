// A sprite from the atlas at the object's transform: colour with alpha, flips, and three draw
// modes. Simple draws the sprite at its own size around its pivot; Sliced and Tiled fill `_size`
// (world units, around the pivot) with a nine-slice or with repeats.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace rq {

class SpriteRenderer : public Renderer, public IColorable {
public:
    enum class DrawMode { Simple, Sliced, Tiled };

    [[nodiscard]] const Sprite* sprite() const { return _sprite.get(); }
    void SetSprite(const Sprite* s) { _sprite = SpriteRef(s); }
    void SetSprite(const std::string& name) { _sprite = SpriteRef(name); }
    // Copies into the held name's storage: switching among known frames allocates nothing.
    void SetSprite(const SpriteRef& s) { _sprite = s; }
    [[nodiscard]] Color GetColor() const override { return _color; }
    void SetColor(Color c) override { _color = c; }
    [[nodiscard]] bool flipX() const { return _flipX; }
    void SetFlipX(bool f) { _flipX = f; }
    [[nodiscard]] bool flipY() const { return _flipY; }
    void SetFlipY(bool f) { _flipY = f; }
    [[nodiscard]] DrawMode drawMode() const { return _drawMode; }
    void SetDrawMode(DrawMode m) { _drawMode = m; }
    // Drawn size in local units: `_size` in Sliced/Tiled, the sprite's own size in Simple.
    [[nodiscard]] Vector2 size() const;
    void SetSize(Vector2 s) { _size = s; }
    // World-space box of what is drawn (culling, layout helpers).
    [[nodiscard]] Rect LocalRect() const;

    void Draw(RenderContext& ctx) override;
    static void Reflect(TypeBuilder<SpriteRenderer>& t);

private:
    SpriteRef _sprite;
    Color _color = Color::White();
    bool _flipX = false, _flipY = false;
    DrawMode _drawMode = DrawMode::Simple;
    Vector2 _size{1, 1};
};

}  // namespace rq

RQ_ENUM_NAMES(rq::SpriteRenderer::DrawMode, {"Simple", rq::SpriteRenderer::DrawMode::Simple},
              {"Sliced", rq::SpriteRenderer::DrawMode::Sliced}, {"Tiled", rq::SpriteRenderer::DrawMode::Tiled})
