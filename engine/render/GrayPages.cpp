/*
 * Packs regions of one source texture onto pages of its own and turns them to luminance when a
 * page's pixels are asked for. Find answers from the regions already packed, or gives a new one
 * the next free spot through PackInto, adding a page with NewPage when none has room. No pixels
 * are copied at that point: Repaint only drops a page's old surface, and Paint builds a new one
 * from the region list.
 */
#include "engine/render/GrayPages.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/render/Texture.h"

namespace rq {

namespace {
int NextPow2(int v) {
    int p = 1;
    while (p < v) p <<= 1;
    return p;
}
}  // namespace

GrayPages::~GrayPages() = default;

bool GrayPages::PackInto(Page& p, int w, int h, int& x, int& y) const {
    const int pw = p.texture->width(), ph = p.texture->height();
    // A shelf can grow taller until the next one starts below it. On a 256-wide page with shelfX
    // 200 and shelfH 40, a 100-wide region moves to x 0, y 40.
    if (p.shelfX + w > pw) {  // next shelf
        p.shelfY += p.shelfH;
        p.shelfX = 0;
        p.shelfH = 0;
    }
    if (p.shelfX + w > pw || p.shelfY + h > ph) return false;
    x = p.shelfX;
    y = p.shelfY;
    p.shelfX += w;
    p.shelfH = std::max(p.shelfH, h);
    return true;
}

GrayPages::Page& GrayPages::NewPage(int w, int h) {
    std::unique_ptr<Texture> t(new Texture());
    t->name_ = source_.name() + "#gray" + std::to_string(pages_.size());
    t->grayOf_ = &source_;
    t->grayPage_ = int(pages_.size());
    t->width_ = std::max(kPageSize, NextPow2(w));
    t->height_ = std::max(kPageSize, NextPow2(h));
    t->uid_ = Texture::NextUid();
    pages_.push_back(Page{std::move(t)});
    return pages_.back();
}

void GrayPages::Repaint(Page& p) {
    Texture& t = *p.texture;
    if (t.surface_) SDL_FreeSurface(t.surface_);
    t.surface_ = nullptr;
    t.failed_ = false;
    t.MarkChanged();
}

GrayPages::Place GrayPages::Find(int x0, int y0, int x1, int y1) {
    if (source_.version() != sourceVersion_) {
        // The source changed (a glyph page that got new glyphs): every copy is made again.
        sourceVersion_ = source_.version();
        for (Page& p : pages_) Repaint(p);
    }
    for (const Region& r : regions_)
        if (r.x0 <= x0 && r.y0 <= y0 && x1 <= r.x1 && y1 <= r.y1)
            return {pages_[size_t(r.page)].texture.get(), r.dx, r.dy};
    // An empty request still takes one texel, so its region has a real spot on the page.
    const int w = std::max(1, x1 - x0), h = std::max(1, y1 - y0);
    int x = 0, y = 0;
    size_t page = pages_.size();
    for (size_t i = 0; i < pages_.size(); ++i)
        if (PackInto(pages_[i], w, h, x, y)) {
            page = i;
            break;
        }
    if (page == pages_.size()) {
        Page& p = NewPage(w, h);
        PackInto(p, w, h, x, y);
    }
    Page& p = pages_[page];
    // A source x0 of 100 placed at page x 20 gives dx -80, so source pixel 105 lies at page pixel
    // 25.
    regions_.push_back(Region{x0, y0, x0 + w, y0 + h, int(page), x - x0, y - y0});
    Repaint(p);
    return {p.texture.get(), x - x0, y - y0};
}

SDL_Surface* GrayPages::Paint(int index) const {
    const Texture& page = *pages_[size_t(index)].texture;
    const SDL_Surface* src = source_.surface();
    if (!src) return nullptr;
    SDL_Surface* g = SDL_CreateRGBSurfaceWithFormat(0, page.width(), page.height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (!g) return nullptr;
    SDL_memset(g->pixels, 0, size_t(g->pitch) * size_t(g->h));
    for (const Region& r : regions_) {
        if (r.page != index) continue;
        for (int y = r.y0; y < r.y1 && y < src->h; ++y) {
            const uint8_t* row = static_cast<const uint8_t*>(src->pixels) + y * src->pitch;
            uint8_t* dst = static_cast<uint8_t*>(g->pixels) + (y + r.dy) * g->pitch + r.dx * 4;
            for (int x = r.x0; x < r.x1 && x < src->w; ++x) {
                const uint8_t* s = row + x * 4;
                // The weights add up to 1000, so white stays 255, and pure red gives 299 * 255 /
                // 1000 = 76.
                auto l = uint8_t((299 * s[0] + 587 * s[1] + 114 * s[2]) / 1000);
                dst[x * 4 + 0] = dst[x * 4 + 1] = dst[x * 4 + 2] = l;
                dst[x * 4 + 3] = s[3];
            }
        }
    }
    return g;
}

}  // namespace rq
