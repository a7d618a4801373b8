/*
 * Opens TrueType fonts through SDL_ttf and turns characters into glyph records holding metrics and
 * a place in a shared atlas. Fonts live in a process-wide cache keyed by path and pixel size,
 * which owns them; callers get plain pointers. A glyph is rendered the first time it is asked for
 * and remembered by its font, so measuring a line can also fill the atlas. Text is read as UTF-8,
 * one code point at a time.
 */
#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <map>
#include <string_view>

#include "engine/core/Failure.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/GlyphAtlas.h"

namespace rq {

namespace {
// Looked up by a view of the path, so that a hit (every text, every frame) copies no string.
using FontKey = std::pair<std::string, int>;
using FontKeyView = std::pair<std::string_view, int>;
struct FontKeyLess {
    using is_transparent = void;
    static FontKeyView View(const FontKey& k) { return {k.first, k.second}; }
    static FontKeyView View(const FontKeyView& k) { return k; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        return View(a) < View(b);
    }
};
std::map<FontKey, std::unique_ptr<Font>, FontKeyLess>& Cache() {
    static std::map<FontKey, std::unique_ptr<Font>, FontKeyLess> c;
    return c;
}
}  // namespace

Font* Font::Get(const std::string& path, int pixelSize) {
    auto& cache = Cache();
    if (auto it = cache.find(FontKeyView{path, pixelSize}); it != cache.end()) return it->second.get();
    const FontKey key{path, pixelSize};
    // A failed start is not cached, unlike a font that cannot be opened, so the next call tries
    // again.
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Warning(std::string("cannot start the font renderer: ") + TTF_GetError());
        return nullptr;
    }
    std::string full = Assets::Resolve(path);
    TTF_Font* f = full.empty() ? nullptr : TTF_OpenFont(full.c_str(), pixelSize);
    if (!f) {
        // Content names the font; once per font and size, as the failure is cached.
        Log::ContentError(path + ": cannot open the font; text set in it is not drawn");
        // The null entry counts as a hit in the lookup above, so later calls return null without
        // touching the disk until ClearCache.
        cache[key] = nullptr;
        return nullptr;
    }
    std::unique_ptr<Font> font(new Font());
    font->font_ = f;
    font->size_ = pixelSize;
    font->ascent_ = float(TTF_FontAscent(f));
    font->descent_ = float(TTF_FontDescent(f));
    font->lineSkip_ = float(TTF_FontLineSkip(f));
    Font* raw = font.get();
    cache[key] = std::move(font);
    return raw;
}

Font* Font::Default(int pixelSize) { return Get("Fonts/DejaVuSans.ttf", pixelSize); }

// Rounds up to the next listed size, so nearby sizes share one font: 21 gives 24, and anything
// above 128 gives 160.
int Font::BucketFor(float pixels) {
    static const int sizes[] = {12, 16, 20, 24, 32, 40, 48, 64, 80, 96, 128};
    for (int s : sizes)
        if (pixels <= float(s)) return s;
    return 160;
}

void Font::ClearCache() {
    // Destroys every font, so pointers from Get dangle afterwards. The atlas goes too, as only the
    // dropped glyph records knew their slots in it.
    Cache().clear();
    GlyphAtlas::Shared().Clear();
}

Font::~Font() {
    // The cache is a static and may outlive SDL_ttf; a font must not be closed after the library
    // has shut down.
    if (font_ && TTF_WasInit()) TTF_CloseFont(static_cast<TTF_Font*>(font_));
}

const Font::Glyph& Font::GetGlyph(char32_t ch) {
    if (ch < 128 && asciiDone_[ch]) return ascii_[ch];
    if (ch >= 128)
        if (auto it = glyphs_.find(ch); it != glyphs_.end()) return it->second;
    Glyph g;
    auto* f = static_cast<TTF_Font*>(font_);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    if (TTF_GlyphIsProvided32(f, ch) && TTF_GlyphMetrics32(f, ch, &minx, &maxx, &miny, &maxy, &adv) == 0) {
        g.advance = float(adv);
        SDL_Color white{255, 255, 255, 255};
        // A glyph without width, such as a space, keeps its advance but gets no picture.
        SDL_Surface* gs = (maxx > minx) ? TTF_RenderGlyph32_Blended(f, ch, white) : nullptr;
        if (gs) {
            GlyphAtlas::Slot slot = GlyphAtlas::Shared().Place(gs);
            if (slot.page) {
                // The rendered glyph box spans the font's full ascent at x = 0 of the pen.
                g.page = slot.page;
                g.rect = slot.rect;
                g.bearingX = 0;
                g.top = ascent_;
                g.valid = true;
            }
            SDL_FreeSurface(gs);
        }
    }
    if (ch < 128) {
        ascii_[ch] = g;
        asciiDone_[ch] = true;
        return ascii_[ch];
    }
    // Failures are stored as well, so a character the font lacks is tried once.
    return glyphs_[ch] = g;
}

float Font::Kerning(char32_t prev, char32_t ch) const {
    if (!prev) return 0;
    return float(TTF_GetFontKerningSizeGlyphs32(static_cast<TTF_Font*>(font_), prev, ch));
}

float Font::MeasureLine(std::string_view s) {
    float w = 0;
    char32_t prev = 0;
    for (size_t i = 0; i < s.size();) {
        char32_t ch = NextCodePoint(s, i);
        if (ch == '\n') break;
        w += Kerning(prev, ch) + GetGlyph(ch).advance;
        prev = ch;
    }
    return w;
}

char32_t Font::NextCodePoint(std::string_view s, size_t& i) {
    auto c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80) return c;
    int extra = (c >= 0xF0) ? 3 : (c >= 0xE0) ? 2 : (c >= 0xC0) ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    // Keeps the lead byte's payload bits. For E2 82 AC, extra is 2, the mask 0x0F leaves 2, and
    // the loop builds 0x82, then 0x20AC.
    char32_t cp = c & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed, so it starts the next character.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}

}  // namespace rq
