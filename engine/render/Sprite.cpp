/*
 * Holds the atlas sprites and their page textures in one store and lets content refer to sprites
 * by name. The first lookup loads the default index: LoadIndex opens the pages, then ReadSprite
 * checks each entry against its page before the sprite is stored. The store owns its sprites, so a
 * raw pointer from Find, Add or White lasts only until that entry is replaced or Clear() runs.
 * Such changes raise the generation, which tells a SpriteRef to look its name up again.
 */
#include "engine/render/Sprite.h"

#include <SDL.h>

#include <filesystem>
#include <tuple>
#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Failure.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"

namespace rq {

namespace {
struct AtlasStore {
    std::unordered_map<std::string, std::unique_ptr<Sprite>> sprites;
    std::vector<std::unique_ptr<Texture>> textures;
    bool defaultLoaded = false;
    uint64_t generation = 1;
    std::vector<std::string> roots;  // asset roots the default index was read under
    bool readAhead = false;
};
AtlasStore& Store() {
    static AtlasStore s;
    return s;
}

void EnsureDefault() {
    auto& s = Store();
    // Tests repoint the asset roots; the default index follows them.
    if (s.defaultLoaded && s.roots == Assets::Roots()) return;
    // Not done on the first load, so sprites passed to Add() before any lookup stay unless the
    // index has the same name.
    if (s.defaultLoaded) SpriteAtlas::Clear();
    // Set after Clear(), which lowers it, and even when no index exists, so a missing one is not
    // searched for at every lookup.
    s.defaultLoaded = true;
    s.roots = Assets::Roots();
    std::string path = Assets::Resolve("Art/atlas.json");
    if (!path.empty()) SpriteAtlas::LoadIndex(path);
}

// The index's name as content knows it ("Art/atlas.json"), for messages.
std::string Shown(const std::string& path) {
    // With root /data, /data/Art/atlas.json becomes Art/atlas.json. The separator test keeps /data
    // from matching /database/atlas.json.
    for (const std::string& root : Assets::Roots())
        if (!root.empty() && path.size() > root.size() + 1 && path.compare(0, root.size(), root) == 0 &&
            (path[root.size()] == '/' || path[root.size()] == '\\'))
            return path.substr(root.size() + 1);
    return path;
}

// Reads one sprite entry; false with `problem` ("w: ...", or ": ..." for the whole entry) when it
// cannot be drawn. Pixel values
// are checked as doubles first: converting an out-of-range double to float is undefined.
bool ReadSprite(const Json& e, const std::vector<const Texture*>& pages, Sprite& sp, std::string& problem) {
    auto number = [&](const Json& v, const char* field, double lo, double hi, double& out) {
        if (!v.is_number()) {
            problem = std::string(field) + ": expected a number, got " + v.dump();
            return false;
        }
        out = v.get<double>();
        // Both ends are allowed. The negated form makes NaN fail as well.
        if (!(out >= lo && out <= hi)) {
            problem = std::string(field) + ": " + v.dump() + " is out of range";
            return false;
        }
        return true;
    };
    if (!e.is_object()) {
        problem = ": expected an object, got " + e.dump();
        return false;
    }
    int page = 0;
    if (auto it = e.find("page"); it != e.end()) {
        // Checked as int64 before narrowing to int, so a huge index cannot wrap into a valid one.
        if (!it->is_number_integer() || it->get<int64_t>() < 0 || it->get<int64_t>() >= int64_t(pages.size())) {
            problem = "page: " + it->dump() + " names no page of the atlas";
            return false;
        }
        page = int(it->get<int64_t>());
    }
    // Null when LoadIndex could not open the page. The bounds test matters for the default page 0
    // when the page list is empty.
    const Texture* tex = page < int(pages.size()) ? pages[size_t(page)] : nullptr;
    if (!tex) {
        // LoadIndex recognises this message by its start, "page: page ", and does not log it;
        // change both together.
        problem = "page: page " + std::to_string(page) + " could not be read";
        return false;
    }
    const double pw = tex->width(), ph = tex->height();
    double x = 0, y = 0, w = 0, h = 0;
    for (auto [field, lo, hi, out] : {std::tuple{"x", 0.0, pw, &x}, std::tuple{"y", 0.0, ph, &y}}) {
        auto it = e.find(field);
        if (it != e.end() && !number(*it, field, lo, hi, *out)) return false;
    }
    for (auto [field, out] : {std::pair{"w", &w}, std::pair{"h", &h}}) {
        auto it = e.find(field);
        if (it == e.end()) {
            problem = std::string(field) + ": missing";
            return false;
        }
        if (!number(*it, field, 0.0, 1e5, *out)) return false;
        if (*out <= 0) {
            problem = std::string(field) + ": must be positive";
            return false;
        }
    }
    // x and w each pass their own range, so the sum is tested too: x = 250 with w = 10 ends at
    // 260, outside a 256-pixel page.
    if (x + w > pw || y + h > ph) {
        problem = "w: the rectangle reaches outside its " + std::to_string(int(pw)) + "x" + std::to_string(int(ph)) + " page";
        return false;
    }
    // From here sp is filled step by step. A later failure leaves it half written, so the caller
    // must discard it.
    sp.texture = tex;
    sp.rect = {float(x), float(y), float(w), float(h)};
    if (auto it = e.find("pivot"); it != e.end()) {
        double px = 0, py = 0;
        if (!it->is_array() || it->size() != 2) {
            problem = "pivot: expected [x, y]";
            return false;
        }
        if (!number((*it)[0], "pivot", -100, 100, px) || !number((*it)[1], "pivot", -100, 100, py)) return false;
        sp.pivot = {float(px), float(py)};
    }
    if (auto it = e.find("ppu"); it != e.end()) {
        double ppu = 0;
        if (!number(*it, "ppu", 1e-3, 1e6, ppu)) return false;
        sp.pixelsPerUnit = float(ppu);
    }
    if (auto it = e.find("border"); it != e.end()) {
        if (!it->is_array() || it->size() != 4) {
            problem = "border: expected [left, bottom, right, top]";
            return false;
        }
        for (size_t i = 0; i < 4; ++i) {
            double b = 0;
            if (!number((*it)[i], "border", 0, 1e5, b)) return false;
            sp.border[i] = float(b);
        }
        // Entries 0 and 2 share the width, 1 and 3 the height. Borders that just meet pass, such
        // as 8 + 8 on a 16-pixel sprite.
        if (sp.border[0] + sp.border[2] > w || sp.border[1] + sp.border[3] > h) {
            problem = "border: wider than the sprite";
            return false;
        }
    }
    return true;
}
}  // namespace

// Gives the pixel rectangle as fractions of the page: x = 64 and width = 32 on a 256-pixel-wide
// page become 0.25 and 0.125. Without a texture the result is a default Rect.
Rect Sprite::uvRect() const {
    if (!texture || texture->width() == 0) return {};
    float tw = float(texture->width()), th = float(texture->height());
    return {rect.x / tw, rect.y / th, rect.width / tw, rect.height / th};
}

const Sprite* SpriteAtlas::Find(const std::string& name) {
    EnsureDefault();
    auto& m = Store().sprites;
    auto it = m.find(name);
    return it == m.end() ? nullptr : it->second.get();
}

// A bad index or entry is a content error naming the file, the sprite and the field. A bad sprite
// is skipped (whatever names it draws nothing); the rest of the atlas works.
bool SpriteAtlas::LoadIndex(const std::string& path) {
    const std::string shown = Shown(path);
    auto text = Files::ReadText(path);
    if (!text) {
        Log::ContentError(shown + ": cannot read the atlas index");
        return false;
    }
    ParsedJson parsed = JsonReader::ParseText(*text);
    if (!parsed.ok()) {
        Log::ContentError(shown + ": malformed JSON: " + parsed.error + "; no sprites");
        return false;
    }
    Json& doc = parsed.value;
    if (!doc.is_object() || !doc.contains("pages") || !doc["pages"].is_array() || !doc.contains("sprites") ||
        !doc["sprites"].is_object()) {
        Log::ContentError(shown + ": expected {\"pages\": [files], \"sprites\": {name: entry}}; no sprites");
        return false;
    }
    auto& s = Store();
    std::filesystem::path dir = std::filesystem::path(path).parent_path();
    std::vector<const Texture*> pages;
    const Json* sizes = doc.contains("pageSizes") && doc["pageSizes"].is_array() ? &doc["pageSizes"] : nullptr;
    for (size_t i = 0; i < doc["pages"].size(); ++i) {
        const Json& p = doc["pages"][i];
        const std::string where = shown + ": pages[" + std::to_string(i) + "]: ";
        std::unique_ptr<Texture> tex;
        if (!p.is_string()) {
            Log::ContentError(where + "expected a file name, got " + p.dump());
        } else {
            std::string file = (dir / p.get<std::string>()).string();
            // With the page sizes in the index, pixels are read when first drawn.
            const Json* wh = sizes && i < sizes->size() ? &(*sizes)[i] : nullptr;
            auto side = [](const Json& v) { return v.is_number_integer() && v.get<int64_t>() > 0 && v.get<int64_t>() <= 16384; };
            // An unusable size pair or a missing file goes to Load instead, whose null result is
            // reported here at once.
            if (wh && wh->is_array() && wh->size() == 2 && side((*wh)[0]) && side((*wh)[1]) && Files::Exists(file))
                tex = Texture::Lazy(file, (*wh)[0].get<int>(), (*wh)[1].get<int>());
            else
                tex = Texture::Load(file);
            if (!tex) Log::ContentError(where + "cannot read " + p.get<std::string>() + "; its sprites are skipped");
        }
        // A failed page is kept as null so positions still match the index's page numbers;
        // dropping it would shift later sprites to the wrong page. The pointer is taken before the
        // move below empties tex.
        pages.push_back(tex.get());
        if (tex) s.textures.push_back(std::move(tex));
    }
    for (auto& [name, e] : doc["sprites"].items()) {
        auto sp = std::make_unique<Sprite>();
        sp->name = name;
        std::string problem;
        if (!ReadSprite(e, pages, *sp, problem)) {
            // A page that could not be read was reported once already.
            if (problem.rfind("page: page ", 0) != 0)
                Log::ContentError(shown + ": sprites." + name + (problem[0] == ':' ? "" : ".") + problem +
                                  "; the sprite is skipped");
            continue;
        }
        s.sprites[name] = std::move(sp);
    }
    ++s.generation;
    // True even when pages or entries were skipped; false means the index itself was unusable and
    // the store is unchanged.
    return true;
}

// Takes ownership of the texture when one is given. Otherwise sprite.texture is kept as passed,
// and its owner must keep it alive.
const Sprite* SpriteAtlas::Add(Sprite sprite, std::unique_ptr<Texture> ownedTexture) {
    auto& s = Store();
    if (ownedTexture) {
        sprite.texture = ownedTexture.get();
        s.textures.push_back(std::move(ownedTexture));
    }
    auto& slot = s.sprites[sprite.name];
    slot = std::make_unique<Sprite>(std::move(sprite));
    ++s.generation;
    return slot.get();
}

// A stored sprite named white wins. Otherwise a 4x4 texture at 4 pixels per unit makes a sprite 1
// unit wide, and Add() stores it so later calls find it.
const Sprite* SpriteAtlas::White() {
    if (const Sprite* w = Find("white")) return w;
    Sprite s;
    s.name = "white";
    s.rect = {0, 0, 4, 4};
    s.pixelsPerUnit = 4;
    return Add(std::move(s), Texture::Solid(4, 4, 0xFFFFFFFFu));
}

// Destroys sprites and textures given to Add() too, not just those from an index. The next lookup
// reads the default index again; the read-ahead setting stays.
void SpriteAtlas::Clear() {
    auto& s = Store();
    s.sprites.clear();
    s.textures.clear();
    s.defaultLoaded = false;
    ++s.generation;
}

uint64_t SpriteAtlas::generation() { return Store().generation; }

void SpriteAtlas::SetReadAhead(bool on) { Store().readAhead = on; }

void SpriteAtlas::ReleaseUnusedPages() {
    // An uploaded page has let its pixels go already; any still held were read for nothing.
    for (auto& t : Store().textures) t->ReleasePixels();
}

std::vector<std::string> SpriteAtlas::Names() {
    EnsureDefault();
    std::vector<std::string> out;
    for (auto& [n, _] : Store().sprites) out.push_back(n);
    return out;
}

// Keeps the name rather than the pointer, so the reference outlives a reload of the atlas.
SpriteRef::SpriteRef(const Sprite* s) : name_(s ? s->name : std::string()) {}

const Sprite* SpriteRef::get() const {
    if (name_.empty()) return nullptr;
    // Must run before the generation test, since it may reload the index and so make cached_
    // stale.
    EnsureDefault();
    if (generation_ != Store().generation) {
        // A miss is cached as null too, so an absent sprite is searched for once per generation.
        cached_ = SpriteAtlas::Find(name_);
        generation_ = Store().generation;
    }
    return cached_;
}

namespace {
// A sprite named as one entry of a list is one of several choices (the menu's island for each
// map), of which a frame shows one at most: reading its page ahead would be for nothing.
bool InList(const LoadContext& c) { return !c.path.empty() && !c.path.back().empty() && c.path.back()[0] == '['; }
}  // namespace

// JSON null gives an empty reference, while a value of the wrong kind leaves v as it was. A name
// absent from the atlas is kept, so it resolves if a later index or Add() supplies it.
void FieldTraits<SpriteRef>::Read(const Json& j, SpriteRef& v, LoadContext& c) {
    if (j.is_null()) {
        v = SpriteRef();
        return;
    }
    if (!detail::CheckKind(c, j.is_string(), "a sprite name", j)) return;
    v = SpriteRef(j.get<std::string>());
    // Missing art is reported but not fatal: the object still works, it just draws nothing.
    const Sprite* sprite = v.get();
    if (!sprite) Log::Warning(c.file + " " + c.PathString() + ": no sprite \"" + v.name() + "\" in the atlas");
    else if (Store().readAhead && sprite->texture && !InList(c)) sprite->texture->DecodeAsync();
}

}  // namespace rq
