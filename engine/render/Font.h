// TrueType text through SDL2_ttf: glyphs are rasterised once per pixel size onto the shared white
// glyph pages (GlyphAtlas), so any colour and any amount of text draws as batched quads.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace rq {

enum class TextAlign { Left, Center, Right };

class Font {
public:
    struct Glyph {
        const Texture* page = nullptr;  // the glyph page it lies on
        Rect rect;           // pixels in the page (top-left origin)
        float bearingX = 0;  // pixels from the pen to the glyph's left edge
        float top = 0;       // pixels from the baseline up to the glyph's top edge
        float advance = 0;
        bool valid = false;
    };

    // Cached by (content path, pixel size). Default font: "Fonts/DejaVuSans.ttf". Null when it cannot load.
    [[nodiscard]] static Font* Get(const std::string& path, int pixelSize);
    [[nodiscard]] static Font* Default(int pixelSize);
    // The rasterised size chosen for text drawn `pixels` high: sizes are bucketed to keep atlases few.
    [[nodiscard]] static int BucketFor(float pixels);
    static void ClearCache();
    ~Font();

    [[nodiscard]] int pixelSize() const { return size_; }
    [[nodiscard]] float ascent() const { return ascent_; }
    [[nodiscard]] float descent() const { return descent_; }  // negative, below the baseline
    [[nodiscard]] float lineHeight() const { return lineSkip_; }
    // Rasterises on first use; an unknown character gives an invalid glyph (drawn as nothing).
    const Glyph& GetGlyph(char32_t ch);
    [[nodiscard]] float Kerning(char32_t prev, char32_t ch) const;
    // Width in pixels of one line at this size.
    [[nodiscard]] float MeasureLine(std::string_view utf8);

    // Next code point of a UTF-8 string; advances i. Invalid bytes read as U+FFFD.
    static char32_t NextCodePoint(std::string_view s, size_t& i);

private:
    Font() = default;
    void* font_ = nullptr;  // TTF_Font*
    int size_ = 0;
    float ascent_ = 0, descent_ = 0, lineSkip_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
    Glyph ascii_[128];
    bool asciiDone_[128] = {};
};

}  // namespace rq
