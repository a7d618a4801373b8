// Glyph pages shared by every font and pixel size. Glyphs are packed on shelves of near their
// height across small pages that are added when the last one is full, so the few sizes a screen
// uses fill one or two pages instead of a large atlas each. A page never changes size, so texture
// coordinates taken from it stay right for the rest of the frame.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

struct SDL_Surface;

namespace rq {

class GlyphAtlas {
public:
    static constexpr int kPageSide = 512;
    struct Slot {
        const Texture* page = nullptr;  // null: the glyph could not be placed
        Rect rect;                      // pixels in the page, top-left origin
    };
    // Copies a rendered glyph onto a page. A glyph larger than a page gets a page of its own size.
    Slot Place(SDL_Surface* glyph);
    void Clear();
    [[nodiscard]] size_t pageCount() const { return pages_.size(); }
    [[nodiscard]] const Texture* page(size_t i) const { return pages_[i].get(); }

    // The atlas the fonts draw from.
    static GlyphAtlas& Shared();

private:
    struct Shelf {
        int page, y, height, x;
    };
    Texture* AddPage(int w, int h);
    std::vector<std::unique_ptr<Texture>> pages_;
    std::vector<int> pageTop_;  // per page: first row below its last shelf
    int open_ = -1;             // the shared page new shelves go on
    std::vector<Shelf> shelves_;
};

}  // namespace rq
