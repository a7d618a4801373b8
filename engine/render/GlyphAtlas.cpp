#include "engine/render/GlyphAtlas.h"

#include <SDL.h>

#include <string>

namespace rq {

namespace {
constexpr int kPad = 1;  // a clear texel between glyphs, so linear filtering never bleeds a neighbour in
}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas a;
    return a;
}

void GlyphAtlas::Clear() {
    shelves_.clear();
    pageTop_.clear();
    open_ = -1;
    pages_.clear();
}

Texture* GlyphAtlas::AddPage(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    SDL_FillRect(s, nullptr, 0);
    pages_.push_back(std::make_unique<Texture>(s, "glyphs#" + std::to_string(pages_.size())));
    pageTop_.push_back(kPad);
    return pages_.back().get();
}

GlyphAtlas::Slot GlyphAtlas::Place(SDL_Surface* glyph) {
    const int w = glyph->w, h = glyph->h;
    int page = -1, x = 0, y = 0;
    if (w + 2 * kPad > kPageSide || h + 2 * kPad > kPageSide) {
        if (!AddPage(w + 2 * kPad, h + 2 * kPad)) return {};
        page = int(pages_.size()) - 1;  // nothing else goes there: it is never the open page
        x = y = kPad;
    } else {
        // A shelf at most a quarter taller than the glyph, so small glyphs do not waste tall rows.
        for (Shelf& sh : shelves_) {
            if (sh.height < h || sh.height > h + h / 4 + 2 || sh.x + w + kPad > kPageSide) continue;
            page = sh.page, x = sh.x, y = sh.y;
            sh.x += w + kPad;
            break;
        }
        if (page < 0) {
            if (open_ < 0 || pageTop_[size_t(open_)] + h + kPad > kPageSide) {
                if (!AddPage(kPageSide, kPageSide)) return {};
                open_ = int(pages_.size()) - 1;
            }
            page = open_;
            x = kPad, y = pageTop_[size_t(page)];
            shelves_.push_back(Shelf{page, y, h, x + w + kPad});
            pageTop_[size_t(page)] += h + kPad;
        }
    }
    Texture* tex = pages_[size_t(page)].get();
    SDL_Rect dst{x, y, w, h};
    SDL_SetSurfaceBlendMode(glyph, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(glyph, nullptr, tex->surface(), &dst);
    tex->MarkChanged();
    return Slot{tex, Rect{float(x), float(y), float(w), float(h)}};
}

}  // namespace rq
