/*
 * Draws a string at the object's transform, picking the font size from the height the text has on
 * screen.
 */
#include "engine/render/TextRenderer.h"

RQ_COMPONENT(rq::TextRenderer, rq::Renderer)

namespace rq {

void TextRenderer::Reflect(TypeBuilder<TextRenderer>& t) {
    t.Field("_text", &TextRenderer::_text)
        .Field("_color", &TextRenderer::_color)
        .Field("_size", &TextRenderer::_size)
        .Field("_alignment", &TextRenderer::_alignment)
        .Field("_font", &TextRenderer::_font)
        .Field("_outlineColor", &TextRenderer::_outlineColor)
        .Field("_outlineWidth", &TextRenderer::_outlineWidth);
}

void TextRenderer::Draw(RenderContext& ctx) {
    if (_text.empty() || _color.a <= 0 || _size <= 0) return;
    Affine2D world = BeginDraw(ctx);
    // Rasterise near the size the text covers on screen, so it stays crisp when zoomed.
    float scale = world.Linear({0, 1}).magnitude();
    // scale is the length of the transformed up axis. A size of 0.5 at scale 2 with 100 pixels per
    // unit asks for the bucket of 100.
    Font* font = Font::Get(_font, Font::BucketFor(_size * scale * ctx.pixelsPerUnit));
    if (!font) return;
    Color tint = MaterialTint();
    if (_outlineWidth > 0) {
        Color outline = _outlineColor;
        outline.a *= _color.a;
        // The outline goes first so that the letters cover its inner part.
        ctx.list.TextOutline(*font, _text, {0, 0}, _size, outline * tint, _alignment, _outlineWidth);
    }
    ctx.list.Text(*font, _text, {0, 0}, _size, _color * tint, _alignment);
}

}  // namespace rq
