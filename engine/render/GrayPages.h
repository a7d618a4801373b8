// The grey copies the grayscale material draws from: small pages holding, in luminance, only the
// regions of one texture that were drawn grey (a locked star, a spent health pip), packed on first
// request. A grey copy of a whole atlas page would cost the page's size again in every renderer
// for a handful of sprites.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Surface;

namespace rq {

class Texture;

class GrayPages {
public:
    explicit GrayPages(const Texture& source) : source_(source) {}
    ~GrayPages();
    GrayPages(const GrayPages&) = delete;
    GrayPages& operator=(const GrayPages&) = delete;

    // Where the source's pixels [x0, x1) x [y0, y1) lie in grey: the page and the offset that
    // takes a source pixel position to the page's. Packs the region on first request.
    struct Place {
        const Texture* page;
        int dx, dy;
    };
    Place Find(int x0, int y0, int x1, int y1);
    // The pixels of page `index`: every region packed into it, in luminance, the rest transparent.
    // Null when the source cannot be read.
    [[nodiscard]] SDL_Surface* Paint(int index) const;
    [[nodiscard]] size_t pageCount() const { return pages_.size(); }
    [[nodiscard]] const Texture& page(size_t i) const { return *pages_[i].texture; }

    // Side of a shared page. Pages are powers of two so that moving a texture coordinate into one
    // is exact: u * size lands on the same texel fraction as in the source.
    static constexpr int kPageSize = 256;

private:
    struct Region {
        int x0, y0, x1, y1;
        int page;
        int dx, dy;
    };
    struct Page {
        std::unique_ptr<Texture> texture;
        int shelfX = 0, shelfY = 0, shelfH = 0;  // shelf packing: the next free spot
    };
    bool PackInto(Page& p, int w, int h, int& x, int& y) const;
    Page& NewPage(int w, int h);
    void Repaint(Page& p);

    const Texture& source_;
    std::vector<Region> regions_;
    std::vector<Page> pages_;
    uint32_t sourceVersion_ = 0;
};

}  // namespace rq
