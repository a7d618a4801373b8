// Sprites: named rectangles of atlas pages, found by name. Atlases are JSON indexes
//   {"pages": ["a.png", ...], "sprites": {"coin": {"page": 0, "x": 0, "y": 0, "w": 64, "h": 64,
//    "pivot": [0.5, 0.5], "ppu": 128, "border": [l, b, r, t]}}}
// read from Art/atlas.json (and any other index registered), pages beside the index. x, y are the
// top-left pixel of the sprite in its page; pivot is from the bottom-left, 0..1; border in pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/render/Texture.h"

namespace rq {

struct Sprite {
    std::string name;
    const Texture* texture = nullptr;
    Rect rect;                         // pixels in the page, top-left origin
    Vector2 pivot{0.5f, 0.5f};         // fraction of the rect from its bottom-left corner
    float pixelsPerUnit = 100.0f;
    float border[4] = {0, 0, 0, 0};    // left, bottom, right, top, pixels

    // Size in world units at scale 1.
    [[nodiscard]] Vector2 worldSize() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
    [[nodiscard]] bool hasBorder() const { return border[0] + border[1] + border[2] + border[3] > 0; }
    // The rect in normalised texture coordinates, v downwards (SDL's convention).
    [[nodiscard]] Rect uvRect() const;
};

class SpriteAtlas {
public:
    // Null for an unknown name (the atlas index is read on first use).
    [[nodiscard]] static const Sprite* Find(const std::string& name);
    // Reads an atlas index (full path); its sprites replace any of the same name. False on a bad file.
    static bool LoadIndex(const std::string& path);
    // Sprites made in code (tests, generated shapes). The atlas keeps the texture.
    static const Sprite* Add(Sprite sprite, std::unique_ptr<Texture> ownedTexture = nullptr);
    // A small opaque white sprite: flat colour quads, fades, UI fills.
    [[nodiscard]] static const Sprite* White();
    // Forgets everything (tests switching asset roots). Handles look their sprite up again.
    static void Clear();
    [[nodiscard]] static uint64_t generation();
    // While on, a sprite named by content (other than as an entry of a list) starts reading its
    // page on a worker at once, so pages a scene shows are ready by its first frame (the window
    // turns it on for the first scene only).
    static void SetReadAhead(bool on);
    // Lets go of page pixels read ahead that no renderer took.
    static void ReleaseUnusedPages();
    [[nodiscard]] static std::vector<std::string> Names();
};

// A sprite named in content ("_sprite": "coin"); looks itself up again after the atlas changes.
class SpriteRef {
public:
    SpriteRef() = default;
    SpriteRef(const Sprite* s);  // NOLINT
    SpriteRef(std::string name) : name_(std::move(name)) {}  // NOLINT
    [[nodiscard]] const Sprite* get() const;
    [[nodiscard]] const std::string& name() const { return name_; }
    const Sprite* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const SpriteRef& o) const { return name_ == o.name_; }

private:
    std::string name_;
    mutable const Sprite* cached_ = nullptr;
    mutable uint64_t generation_ = ~0ull;
};

template <>
struct FieldTraits<SpriteRef> {
    static void Read(const Json& j, SpriteRef& v, LoadContext& c);
    static void Write(const SpriteRef& v, Json& j, SaveContext&) {
        j = v.name().empty() ? Json(nullptr) : Json(v.name());
    }
    static void Copy(SpriteRef& d, const SpriteRef& s, CopyContext&) { d = s; }
};

}  // namespace rq
