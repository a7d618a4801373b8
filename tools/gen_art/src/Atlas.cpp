/*
 * Packs sprites into atlas pages and builds the JSON index that says where each one landed.
 * BuildAtlas splits the sprites by group, has PackShelves place each group on pages of its own,
 * then copies the pixels and records the positions. PackShelves works on sizes alone, and its
 * rectangles come back in the order of its input, which is how BuildAtlas matches them to images
 * again. Both sides must use the same padding, since the copy writes into the ring the packer kept
 * free.
 */
#include "Atlas.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <stdexcept>

namespace rq::artgen {

namespace {

// Rounds a non-negative v up to a multiple of m: 130 with m = 4 gives 133 / 4 * 4 = 132, and 132
// stays 132.
int RoundUp(int v, int m) { return (v + m - 1) / m * m; }

}  // namespace

PackResult PackShelves(const std::vector<PackItem>& items, int maxSize, int pad) {
    PackResult res;
    res.rects.resize(items.size());
    if (items.empty()) return res;
    std::vector<size_t> order(items.size());
    std::iota(order.begin(), order.end(), size_t(0));
    // Sorts indices, not items, so each rectangle can be stored at its item's original place.
    // Tallest first keeps the sprites on a shelf close in height, which wastes less space above
    // them.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (items[a].h != items[b].h) return items[a].h > items[b].h;
        return items[a].w > items[b].w;
    });
    int widest = 0;
    for (const auto& it : items) {
        // Every width tried below is at least the widest padded sprite, so with this check a
        // sprite always fits on an empty page and the packing loop moves forward.
        if (it.w + 2 * pad > maxSize || it.h + 2 * pad > maxSize)
            throw std::runtime_error("sprite larger than an atlas page");
        widest = std::max(widest, it.w + 2 * pad);
    }
    // Shelves of one width; the width is then chosen to waste the least page area, since every
    // page pixel is held by the graphics driver while the page is in use.
    auto packAt = [&](int pageW) {
        PackResult r;
        r.rects.resize(items.size());
        size_t next = 0;
        while (next < order.size()) {
            int page = int(r.pageSizes.size());
            int x = 0, y = 0, shelfH = 0, usedW = 0;
            size_t first = next;
            while (next < order.size()) {
                const PackItem& it = items[order[next]];
                int cw = it.w + 2 * pad, ch = it.h + 2 * pad;
                // The shelf is full, so the next one starts below its tallest cell. With pageW 100
                // and pad 2, sprites 46 wide take cells of 50: two fill a shelf and the third goes
                // to x = 0.
                if (x + cw > pageW) {
                    y += shelfH;
                    x = 0;
                    shelfH = 0;
                }
                // No height left. next is not advanced, so the same sprite is the first one on the
                // following page.
                if (y + ch > maxSize) break;
                r.rects[order[next]] = {page, x + pad, y + pad};
                x += cw;
                usedW = std::max(usedW, x);
                shelfH = std::max(shelfH, ch);
                ++next;
            }
            if (next == first) throw std::runtime_error("atlas packing made no progress");
            // Pages are cut down to the area in use, so the last page of a group can be much
            // smaller than the others.
            r.pageSizes.push_back({RoundUp(usedW, 4), RoundUp(y + shelfH, 4)});
        }
        return r;
    };
    auto cost = [](const PackResult& r) {
        long long a = 0;
        for (const auto& sz : r.pageSizes) a += (long long)sz[0] * sz[1];
        // Pairs compare page count first and area second: one large page beats two small ones even
        // if they cover less.
        return std::make_pair(r.pageSizes.size(), a);
    };
    // Widths in steps of 4 from the widest sprite up; the first of equal cost wins, so the result
    // depends on the sprites alone.
    res = packAt(std::min(maxSize, RoundUp(widest, 4)));
    for (int w = RoundUp(widest, 4) + 4; w <= maxSize; w += 4) {
        PackResult r = packAt(w);
        if (cost(r) < cost(res)) res = std::move(r);
    }
    return res;
}

Atlas BuildAtlas(const std::vector<AtlasSprite>& sprites) {
    Atlas atlas;
    atlas.entries.resize(sprites.size());
    // Groups in order of first appearance.
    std::vector<std::string> groups;
    // The map sorts its keys, so the groups vector is what keeps the order of first appearance.
    std::map<std::string, std::vector<size_t>> members;
    for (size_t i = 0; i < sprites.size(); ++i) {
        if (!members.count(sprites[i].group)) groups.push_back(sprites[i].group);
        members[sprites[i].group].push_back(i);
    }
    nlohmann::json jsprites = nlohmann::json::object();
    nlohmann::json jsizes = nlohmann::json::array();
    for (const std::string& g : groups) {
        const auto& idx = members[g];
        std::vector<PackItem> items;
        for (size_t i : idx) items.push_back({sprites[i].image.w, sprites[i].image.h});
        PackResult pr = PackShelves(items);
        // The packer numbers pages from 0 within a group. If earlier groups filled two pages, base
        // is 2 and this group's page 0 becomes page 2 of the atlas.
        int base = int(atlas.pages.size());
        for (size_t p = 0; p < pr.pageSizes.size(); ++p) {
            atlas.pageNames.push_back(p == 0 ? g + ".png" : g + "_" + std::to_string(p) + ".png");
            atlas.pages.emplace_back(pr.pageSizes[p][0], pr.pageSizes[p][1]);
            jsizes.push_back({pr.pageSizes[p][0], pr.pageSizes[p][1]});
        }
        for (size_t k = 0; k < idx.size(); ++k) {
            const AtlasSprite& s = sprites[idx[k]];
            const PackRect& r = pr.rects[k];
            Image8& page = atlas.pages[size_t(base + r.page)];
            const Image8& im = s.image;
            // Copy with extrusion: padding pixels repeat the nearest edge pixel.
            for (int y = -kPadding; y < im.h + kPadding; ++y)
                for (int x = -kPadding; x < im.w + kPadding; ++x) {
                    // Clamping gives the extrusion: x = -2 reads column 0 and x = im.w + 1 reads
                    // column im.w - 1. The image must be at least 1 x 1 for the range to be valid.
                    const uint8_t* src = im.at(std::clamp(x, 0, im.w - 1), std::clamp(y, 0, im.h - 1));
                    uint8_t* dst = page.at(r.x + x, r.y + y);
                    std::copy(src, src + 4, dst);
                }
            // idx[k] is the sprite's place in the input, so entries keep input order although the
            // work goes group by group.
            atlas.entries[idx[k]] = {s.name, base + r.page, r.x, r.y, im.w, im.h};
            nlohmann::json js = {{"page", base + r.page}, {"x", r.x}, {"y", r.y}, {"w", im.w}, {"h", im.h},
                                 {"pivot", {s.pivot[0], s.pivot[1]}}, {"ppu", s.ppu}};
            if (s.border) js["border"] = {(*s.border)[0], (*s.border)[1], (*s.border)[2], (*s.border)[3]};
            // Names must be unique across all groups, because the index is keyed by name alone and
            // a second entry would replace the first.
            if (jsprites.contains(s.name)) throw std::runtime_error("duplicate sprite name " + s.name);
            jsprites[s.name] = js;
        }
    }
    atlas.index = {{"pages", atlas.pageNames}, {"pageSizes", jsizes}, {"sprites", jsprites},
                   {"padding", kPadding}, {"pivotOrigin", "bottom-left"}};
    return atlas;
}

}  // namespace rq::artgen
