// Atlas packing: sprites grouped by page name are shelf-packed into pages of at most 2048 x 2048,
// each with a padding ring filled by extruding its edge pixels so that filtering never bleeds.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Png.h"

namespace rq::artgen {

constexpr int kMaxPageSize = 2048;
constexpr int kPadding = 2;

struct PackItem {
    int w = 0, h = 0;
};
struct PackRect {
    int page = 0, x = 0, y = 0;  // position of the sprite itself (inside its padding)
};
struct PackResult {
    std::vector<std::array<int, 2>> pageSizes;
    std::vector<PackRect> rects;  // one per item, same order
};

// Packs items into as many pages as needed (each at most maxSize square); every item gets pad
// pixels of free space on each side. Deterministic: ties are broken by input order.
[[nodiscard]] PackResult PackShelves(const std::vector<PackItem>& items, int maxSize = kMaxPageSize,
                                     int pad = kPadding);

struct AtlasSprite {
    std::string name;
    std::string group;  // page name without extension; large groups spill into group_1, group_2, ...
    Image8 image;
    std::array<double, 2> pivot{0.5, 0.5};
    int ppu = 128;
    std::optional<std::array<int, 4>> border;  // l, b, r, t in pixels
};

struct Atlas {
    std::vector<std::string> pageNames;
    std::vector<Image8> pages;
    nlohmann::json index;
    struct Entry {
        std::string name;
        int page, x, y, w, h;
    };
    std::vector<Entry> entries;  // in input order
};

[[nodiscard]] Atlas BuildAtlas(const std::vector<AtlasSprite>& sprites);

}  // namespace rq::artgen
