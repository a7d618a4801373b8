// Content files: scenes, templates and configuration assets, all JSON read through the field registry.
//
// An object entry:
//   { "name": "Coin", "id": "coin1", "tag": "Coin", "layer": "Item", "active": true,
//     "position": [x, y, z], "rotation": [ex, ey, ez], "scale": [sx, sy, sz],
//     "components": [ { "type": "Game.ItemCoin", "id": "c", "_value": 5 } ],
//     "children": [ ...object entries... ] }
// An include of another template with overrides:
//   { "template": "Items/Coin", "name": "Coin 7", "position": [3, 1, 0],
//     "override": { "Game.ItemCoin": { "_value": 10 }, "Sprite:rq.SpriteRenderer": { ... } },
//     "components": [...added...], "children": [...added...] }
// References: "#id" names an object or component of the same file, "@Items/Coin" a template.
#pragma once

#include <string>

#include "engine/core/JsonReader.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

namespace rq {

class GameObject;
class Scene;
class Transform;
class Component;

// Configuration assets and other records loaded by path ("SingletonAssets/Game.GameConfig").
class Asset : public Object {
public:
    [[nodiscard]] const std::string& assetPath() const { return assetPath_; }

private:
    friend class ContentLoader;
    std::string assetPath_;
};

namespace Layers {
// Layer names from ProjectSettings/Layers.json; -1 for an unknown name.
int NameToLayer(const std::string& name);
std::string LayerToName(int layer);
void SetNames(const std::vector<std::string>& names);
// Reads the names from a layers file (ProjectSettings/Layers.json is read on first use). A file
// that cannot be read leaves the names as they were; each problem is a content error.
bool LoadFile(const std::string& relativePath);
}  // namespace Layers

// Content errors: an object entry that cannot be built is reported (Log::ContentError: file, object
// path, field) and left out with its children; the rest of the file still loads. What cannot be
// had at all (a missing or malformed file, a template whose root cannot be built) throws
// ContentError to the caller.
class ContentLoader {
public:
    // A template's root object, built once and kept inactive outside every scene.
    // Throws ContentError for a missing or bad file, or a root that cannot be built.
    static GameObject* LoadTemplate(const std::string& name);
    // Like LoadTemplate, but reports the error as a content error and returns null.
    static GameObject* TryLoadTemplate(const std::string& name);
    // Builds a scene's objects from its document into `scene`; they are activated afterwards by the
    // caller. Throws ContentError only for a document that is not a scene at all.
    static std::vector<GameObject*> BuildScene(const Json& doc, const std::string& file, Scene* scene);
    // Builds one object tree from an entry (inactive, not in any scene) — for tests and tools.
    static GameObject* BuildDetached(const Json& entry, const std::string& file);

    // Asset by path without extension; cached. Null when the file does not exist; throws
    // ContentError when it is not an asset at all. A field that fails is reported and keeps its
    // default.
    static Asset* LoadAsset(const std::string& path, const TypeInfo* expected);
    template <class T>
    static T* Load(const std::string& path) {
        return dynamic_cast<T*>(LoadAsset(path, TypeRegistry::Get().Of<T>()));
    }

    // Reads and parses a content file; throws ContentError naming the file (and the line) when it
    // is missing, too large, unreadable or not JSON.
    static Json ParseFile(const std::string& relativePath, std::string* fullPath = nullptr);
    // The same without throwing, for a path already resolved (empty when not found): safe to call
    // on a loader thread.
    [[nodiscard]] static ParsedJson ReadDocument(const std::string& fullPath, const std::string& relativePath);
    // Forgets cached templates and assets (tests, clear between engines).
    static void ClearCaches();
    // Changes whenever the caches are cleared, so holders of cached assets know to look again.
    [[nodiscard]] static uint64_t cacheGeneration();

    // Internal steps of copying and placing object trees.
    static GameObject* CopyDetached(const GameObject* original, CopyContext* outMap);
    static void Place(GameObject* root, Transform* parent, Scene* scene);
    static void Activate(GameObject* root);
    static void SetActiveSelfQuietly(GameObject* g, bool active);
    static void SetEnabledQuietly(Component* c, bool enabled);
    static void SetLocalQuietly(Transform* t, Vector3 p, Quaternion r, Vector3 s);
    static void AttachQuietly(GameObject* g, Component* c, bool enabled);
    static void LinkQuietly(GameObject* child, GameObject* parent);
    static void UnlinkQuietly(GameObject* child);
    // Deletes a tree that was never placed in a scene.
    static void FreeDetached(GameObject* root);
};

// Asset pointer fields: content writes the asset's path ("Audio/Coin").
template <class T>
struct FieldTraits<T*, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
    static void Read(const Json& j, T*& v, LoadContext& c) {
        if (j.is_null()) {
            v = nullptr;
            return;
        }
        if (!detail::CheckKind(c, j.is_string(), "an asset path", j)) return;
        try {
            v = ContentLoader::Load<T>(j.get<std::string>());
        } catch (const ContentError& e) {
            c.Fail(e.what());
        }
        if (!v) c.Problem("no asset \"" + j.get<std::string>() + "\" of the expected type");
    }
    static void Write(T* const& v, Json& j, SaveContext&) {
        j = v ? Json(v->assetPath()) : Json(nullptr);
    }
    static void Copy(T*& d, T* const& s, CopyContext&) { d = s; }
};

}  // namespace rq
