/*
 * Breaks text into lines, picks its size and draws it. Populate asks LayoutFor for the lines,
 * which returns the stored layout while its key still matches; otherwise Break runs once for a
 * fixed size, or once per size tried for best fit. FontFor picks a raster font for the on-screen
 * size, and its measures are scaled back to canvas units. The layout is returned by reference to a
 * member, so the next call with other inputs overwrites it.
 */
#include "engine/ui/Text.h"

#include <cmath>

namespace rq {

void Text::Reflect(TypeBuilder<Text>& t) {
    t.Field("_text", &Text::_text)
        .Field("_font", &Text::_font)
        .Field("_fontSize", &Text::_fontSize)
        .Field("_alignment", &Text::_alignment)
        .Field("_wrap", &Text::_wrap)
        .Field("_bestFit", &Text::_bestFit)
        .Field("_minSize", &Text::_minSize)
        .Field("_maxSize", &Text::_maxSize)
        .Field("_lineSpacing", &Text::_lineSpacing)
        .Field("_outlineColor", &Text::_outlineColor)
        .Field("_outlineWidth", &Text::_outlineWidth);
}

Font* Text::FontFor(float canvasSize, float pixelsPerUnit) const {
    // Rasterise at the size the text has on screen so it stays crisp at any canvas scale.
    int px = Font::BucketFor(std::max(1.0f, canvasSize * pixelsPerUnit));
    return Font::Get(_font, px);
}

float Text::LineWidth(Font* font, float size, std::string_view line) const {
    if (!font) return 0.55f * size * float(line.size());  // no font: a rough monospace estimate
    // The font measures in its own pixels: 120 in a 48-pixel font is 80 canvas units at size 32.
    return font->MeasureLine(line) * size / float(font->pixelSize());
}

void Text::Break(Font* font, float size, float maxWidth, std::vector<std::string>& out, float& widest) const {
    // The lines are written over the previous layout's, which keeps their strings' room.
    size_t used = 0;
    auto emit = [&](std::string_view line) {
        if (used < out.size()) out[used].assign(line);
        else out.emplace_back(line);
        ++used;
    };
    widest = 0;
    std::string_view all = _text;
    size_t start = 0;
    // The inclusive bound gives empty text one empty line, and "a\n" gives "a" followed by an
    // empty line.
    while (start <= all.size()) {
        size_t end = all.find('\n', start);
        if (end == std::string_view::npos) end = all.size();
        std::string_view para = all.substr(start, end - start);
        if (!_wrap || LineWidth(font, size, para) <= maxWidth) {
            emit(para);
        } else {
            // Greedy word wrap; a single word wider than the rect gets a line of its own.
            std::string line;
            size_t i = 0;
            while (i < para.size()) {
                size_t sp = para.find(' ', i);
                if (sp == std::string_view::npos) sp = para.size();
                std::string_view word = para.substr(i, sp - i);
                // A double space yields an empty word, which keeps the extra space inside a line;
                // leading spaces vanish because the line is still empty.
                std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
                if (!line.empty() && LineWidth(font, size, candidate) > maxWidth) {
                    emit(line);
                    line = std::string(word);
                } else {
                    line = std::move(candidate);
                }
                i = sp + 1;
            }
            emit(line);
        }
        start = end + 1;
    }
    // Drops lines left over from a longer previous layout.
    out.resize(used);
    for (auto& l : out) widest = std::max(widest, LineWidth(font, size, l));
}

const Text::Layout& Text::LayoutFor(Vector2 rectSize, float ppu) {
    // Compared in place: building a key every frame would copy the text.
    const Key& o = key_;
    // Alignment, colours and outline are not compared because they change neither breaks nor size;
    // Populate reads them afresh. A new setting that affects layout must be both compared here and
    // copied below.
    if (laidOut_ && o.text == _text && o.rect == rectSize && o.ppu == ppu && o.fontSize == _fontSize &&
        o.minSize == _minSize && o.maxSize == _maxSize && o.wrap == _wrap && o.bestFit == _bestFit &&
        o.spacing == _lineSpacing && o.font == _font)
        return layout_;
    // Field by field: the strings keep their room, so a counter that changes lays out without allocating.
    key_.text = _text;
    key_.font = _font;
    key_.rect = rectSize;
    key_.ppu = ppu;
    key_.fontSize = _fontSize;
    key_.minSize = _minSize;
    key_.maxSize = _maxSize;
    key_.wrap = _wrap;
    key_.bestFit = _bestFit;
    key_.spacing = _lineSpacing;
    laidOut_ = true;
    float size = float(_fontSize);
    if (_bestFit) {
        // Largest size whose lines fit the rect; the minimum when nothing fits.
        for (int s = std::max(_maxSize, _minSize); s >= _minSize; --s) {
            // The loop runs at least once even if the maximum is below the minimum, so the layout
            // is always filled.
            size = float(s);
            Font* f = FontFor(size, ppu);
            Break(f, size, rectSize.x, layout_.lines, layout_.width);
            float lh = f ? f->lineHeight() * size / float(f->pixelSize()) : size * 1.17f;
            float h = lh * _lineSpacing * float(layout_.lines.size());
            // Width is checked too, since an overlong word or unwrapped text can fit in height
            // alone. Three lines of height 47 need 141, so a rect 120 high goes on to the next
            // smaller size.
            if (h <= rectSize.y && layout_.width <= rectSize.x) break;
        }
    } else {
        Break(FontFor(size, ppu), size, rectSize.x, layout_.lines, layout_.width);
    }
    layout_.size = size;
    return layout_;
}

void Text::Populate(const GraphicContext& ctx) {
    if (_text.empty() || ctx.color.a <= 0.0f) return;
    const Layout& L = LayoutFor(ctx.rect.size(), ctx.pixelsPerUnit);
    Font* font = FontFor(L.size, ctx.pixelsPerUnit);
    if (!font) return;
    float k = L.size / float(font->pixelSize());
    float lineH = font->lineHeight() * k * _lineSpacing;
    float ascent = font->ascent() * k;
    float blockH = lineH * float(L.lines.size() - 1) + (font->ascent() - font->descent()) * k;
    int a = int(_alignment);
    // Anchor values run in rows of three: MiddleRight is 5, giving row 1 and column 2. Reordering
    // the enum would break this.
    int row = a / 3, col = a % 3;
    const Rect& r = ctx.rect;
    // Y grows upward, so the lower row puts the block's top one block height above the rect's
    // bottom edge.
    float top = row == 0 ? r.yMax() : row == 1 ? r.center().y + blockH * 0.5f : r.y + blockH;
    TextAlign align = col == 0 ? TextAlign::Left : col == 1 ? TextAlign::Center : TextAlign::Right;
    float x = col == 0 ? r.x : col == 1 ? r.center().x : r.xMax();
    float baseline = top - ascent;
    Color outline = _outlineColor;
    // The outline fades along with the label.
    outline.a *= ctx.color.a;
    for (const std::string& line : L.lines) {
        // Drawn before the fill, so the glyphs stay on top of their outline.
        if (_outlineWidth > 0 && outline.a > 0)
            ctx.list.TextOutline(*font, line, {x, baseline}, L.size, outline, align, _outlineWidth);
        ctx.list.Text(*font, line, {x, baseline}, L.size, ctx.color, align);
        baseline -= lineH;
    }
}

}  // namespace rq

RQ_COMPONENT(rq::Text, rq::Graphic)
