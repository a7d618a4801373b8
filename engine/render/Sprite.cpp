#include "engine/render/Sprite.h"

#include <SDL.h>

#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace rq {

namespace {
struct AtlasStore {
    std::unordered_map<std::string, std::unique_ptr<Sprite>> sprites;
    std::vector<std::unique_ptr<Texture>> textures;
    bool defaultLoaded = false;
    uint64_t generation = 1;
    std::vector<std::string> roots;  // asset roots the default index was read under
};
AtlasStore& Store() {
    static AtlasStore s;
    return s;
}

void EnsureDefault() {
    auto& s = Store();
    // Tests repoint the asset roots; the default index follows them.
    if (s.defaultLoaded && s.roots == Assets::Roots()) return;
    if (s.defaultLoaded) SpriteAtlas::Clear();
    s.defaultLoaded = true;
    s.roots = Assets::Roots();
    std::string path = Assets::Resolve("Art/atlas.json");
    if (!path.empty()) SpriteAtlas::LoadIndex(path);
}

float Num(const Json& j, const char* key, float fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}
}  // namespace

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

bool SpriteAtlas::LoadIndex(const std::string& path) {
    auto text = Files::ReadText(path);
    if (!text) {
        Log::Warning("cannot read atlas index " + path);
        return false;
    }
    Json doc = Json::parse(*text, nullptr, false);
    if (!doc.is_object() || !doc.contains("pages") || !doc.contains("sprites")) {
        Log::Warning("bad atlas index " + path);
        return false;
    }
    auto& s = Store();
    std::filesystem::path dir = std::filesystem::path(path).parent_path();
    std::vector<const Texture*> pages;
    const Json* sizes = doc.contains("pageSizes") && doc["pageSizes"].is_array() ? &doc["pageSizes"] : nullptr;
    for (size_t i = 0; i < doc["pages"].size(); ++i) {
        const Json& p = doc["pages"][i];
        std::unique_ptr<Texture> tex;
        if (p.is_string()) {
            std::string file = (dir / p.get<std::string>()).string();
            // With the page sizes in the index, pixels are read when first drawn.
            const Json* wh = sizes && i < sizes->size() ? &(*sizes)[i] : nullptr;
            if (wh && wh->is_array() && wh->size() == 2 && (*wh)[0].is_number_integer() && (*wh)[1].is_number_integer() &&
                Files::Exists(file))
                tex = Texture::Lazy(file, (*wh)[0].get<int>(), (*wh)[1].get<int>());
            else
                tex = Texture::Load(file);
        }
        pages.push_back(tex.get());
        if (tex) s.textures.push_back(std::move(tex));
    }
    for (auto& [name, e] : doc["sprites"].items()) {
        int page = e.value("page", 0);
        if (page < 0 || page >= int(pages.size()) || !pages[size_t(page)]) {
            Log::Warning("atlas " + path + ": sprite \"" + name + "\" names a missing page");
            continue;
        }
        auto sp = std::make_unique<Sprite>();
        sp->name = name;
        sp->texture = pages[size_t(page)];
        sp->rect = {Num(e, "x", 0), Num(e, "y", 0), Num(e, "w", 0), Num(e, "h", 0)};
        if (auto pv = e.find("pivot"); pv != e.end() && pv->is_array() && pv->size() == 2)
            sp->pivot = {(*pv)[0].get<float>(), (*pv)[1].get<float>()};
        sp->pixelsPerUnit = Num(e, "ppu", 100.0f);
        if (auto b = e.find("border"); b != e.end() && b->is_array() && b->size() == 4)
            for (size_t i = 0; i < 4; ++i) sp->border[i] = (*b)[i].get<float>();
        s.sprites[name] = std::move(sp);
    }
    ++s.generation;
    return true;
}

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

const Sprite* SpriteAtlas::White() {
    if (const Sprite* w = Find("white")) return w;
    Sprite s;
    s.name = "white";
    s.rect = {0, 0, 4, 4};
    s.pixelsPerUnit = 4;
    return Add(std::move(s), Texture::Solid(4, 4, 0xFFFFFFFFu));
}

void SpriteAtlas::Clear() {
    auto& s = Store();
    s.sprites.clear();
    s.textures.clear();
    s.defaultLoaded = false;
    ++s.generation;
}

uint64_t SpriteAtlas::generation() { return Store().generation; }

std::vector<std::string> SpriteAtlas::Names() {
    EnsureDefault();
    std::vector<std::string> out;
    for (auto& [n, _] : Store().sprites) out.push_back(n);
    return out;
}

SpriteRef::SpriteRef(const Sprite* s) : name_(s ? s->name : std::string()) {}

const Sprite* SpriteRef::get() const {
    if (name_.empty()) return nullptr;
    EnsureDefault();
    if (generation_ != Store().generation) {
        cached_ = SpriteAtlas::Find(name_);
        generation_ = Store().generation;
    }
    return cached_;
}

void FieldTraits<SpriteRef>::Read(const Json& j, SpriteRef& v, LoadContext& c) {
    if (j.is_null()) {
        v = SpriteRef();
        return;
    }
    if (!detail::CheckKind(c, j.is_string(), "a sprite name", j)) return;
    v = SpriteRef(j.get<std::string>());
    // Missing art is reported but not fatal: the object still works, it just draws nothing.
    if (!v.get()) Log::Warning(c.file + " " + c.PathString() + ": no sprite \"" + v.name() + "\" in the atlas");
}

}  // namespace rq
