/*
 * Turns JSON files into layer names, object trees and assets, and copies existing trees. Trees are
 * first made detached through the quiet setters, so no lifecycle step sees a half-built one; Place
 * then registers the tree and gives it a parent or a scene, and Activate wakes it. Copying runs in
 * two passes, objects first and fields second, joined by a map from originals to copies. Templates
 * and assets are kept in stores that own them until ClearCaches.
 */
#include "engine/core/Content.h"

#include <algorithm>
#include <map>

#include "engine/core/ContentBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/Failure.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace rq {

// --- layers ----------------------------------------------------------------------------------------

namespace {
constexpr size_t kLayerCount = 32;
constexpr const char* kLayersFile = "ProjectSettings/Layers.json";

std::vector<std::string>& LayerNames() {
    static std::vector<std::string> names;
    static bool loaded = false;
    if (!loaded) {
        // Set before the file is read, because LoadFile ends in SetNames, which calls this
        // function again; with the flag still false that would recurse without end.
        loaded = true;
        names.assign(kLayerCount, "");
        names[0] = "Default";
        // No file is fine (tests, tools): only the default layer has a name then.
        if (!Assets::Resolve(kLayersFile).empty()) Layers::LoadFile(kLayersFile);
    }
    return names;
}

// {"layers": ["Default", "TransparentFX", "", "Water", ...]}: names by layer number, "" for unused.
std::vector<std::string> ReadLayerNames(const Json& doc, LoadContext& ctx) {
    std::vector<std::string> names;
    auto layers = doc.is_object() ? doc.find("layers") : doc.end();
    if (!doc.is_object() || layers == doc.end()) {
        ctx.Fail("expected an object with \"layers\", got " + detail::Describe(doc));
    }
    LoadContext::Scope s(ctx, "layers");
    if (!layers->is_array()) ctx.Fail("expected an array of layer names, got " + detail::Describe(*layers));
    if (layers->size() > kLayerCount)
        Log::ContentError(ctx.Message("there are " + std::to_string(kLayerCount) + " layers, the file names " +
                                      std::to_string(layers->size()) + "; the rest are ignored"));
    for (size_t i = 0; i < layers->size() && i < kLayerCount; ++i) {
        LoadContext::Scope si(ctx, "[" + std::to_string(i) + "]");
        const Json& n = (*layers)[i];
        std::string name;
        if (!n.is_string()) Log::ContentError(ctx.Message("expected a layer name, got " + detail::Describe(n)));
        else if (!n.get<std::string>().empty() && std::find(names.begin(), names.end(), n.get<std::string>()) != names.end())
            Log::ContentError(ctx.Message("layer name \"" + n.get<std::string>() + "\" is used twice"));
        else name = n.get<std::string>();
        // A rejected name is still pushed, as "", so that later names keep their numbers:
        // ["Default", 5, "Water"] leaves layer 1 unnamed and "Water" at 2.
        names.push_back(std::move(name));
    }
    return names;
}
}  // namespace

namespace Layers {
int NameToLayer(const std::string& name) {
    auto& n = LayerNames();
    // Unused layers hold "", so an empty name must not match, or it would return the first unused
    // layer instead of -1.
    for (size_t i = 0; i < n.size(); ++i)
        if (!name.empty() && n[i] == name) return static_cast<int>(i);
    return -1;
}
std::string LayerToName(int layer) {
    auto& n = LayerNames();
    return layer >= 0 && layer < static_cast<int>(kLayerCount) ? n[static_cast<size_t>(layer)] : std::string();
}
// Replaces the whole table: layers past the end of the list lose their names, layer 0 included if
// the list is empty, and names past the 32nd are dropped.
void SetNames(const std::vector<std::string>& names) {
    auto& n = LayerNames();
    n.assign(kLayerCount, "");
    for (size_t i = 0; i < names.size() && i < kLayerCount; ++i) n[i] = names[i];
}
bool LoadFile(const std::string& relativePath) {
    LoadContext ctx;
    ctx.file = relativePath;
    try {
        // The file is parsed and checked before SetNames runs, so one that throws leaves the
        // current names as they were.
        SetNames(ReadLayerNames(ContentLoader::ParseFile(relativePath), ctx));
        return true;
    } catch (const ContentError& e) {
        Log::ContentError(e.what());
        return false;
    }
}
}  // namespace Layers

// --- copying -------------------------------------------------------------------------------------

namespace {

// What the two copy passes share: the map from each copied original to its copy, and the component
// pairs whose fields are still to be copied.
struct CopyJob {
    CopyContext ctx;
    std::vector<std::pair<Component*, const Component*>> pairs;
};

// First pass: makes the objects and components, with tag, layer, flags and local placement, and
// records them in the job. Component fields wait for CopyFields, since they may refer to parts of
// the tree that do not exist yet.
GameObject* CopyTree(const GameObject* src, CopyJob& job) {
    auto* g = new GameObject(src->name());
    g->SetTag(src->tag());
    g->SetLayer(src->layer());
    ContentLoader::SetActiveSelfQuietly(g, src->activeSelf());
    Transform* t = g->transform();
    const Transform* st = src->transform();
    ContentLoader::SetLocalQuietly(t, st->localPosition(), st->localRotation(), st->localScale());
    job.ctx.map[src] = g;
    for (auto& c : src->components()) {
        if (!c->alive()) continue;
        const TypeInfo* type = TypeRegistry::Get().DynamicOf(c.get());
        if (!type || !type->create) {
            const Component& plain = *c;
            Log::Warning("cannot copy component of unregistered type " + std::string(typeid(plain).name()) + " on " +
                         src->name());
            continue;
        }
        // create returns an untyped pointer to the concrete type; toObject converts it to the
        // Object base, which a plain cast from void* could get wrong.
        auto* copy = static_cast<Component*>(type->toObject(type->create()));
        ContentLoader::AttachQuietly(g, copy, c->enabled());
        job.ctx.map[c.get()] = copy;
        job.pairs.emplace_back(copy, c.get());
    }
    // LinkQuietly appends, so the copies keep the order of the original children.
    for (Transform* ch : st->children()) {
        GameObject* cc = CopyTree(ch->gameObject(), job);
        ContentLoader::LinkQuietly(cc, g);
    }
    return g;
}

// Second pass: runs after the whole tree is made, so the map is complete before the first field is
// copied, whichever way the references point.
void CopyFields(CopyJob& job) {
    for (auto& [dst, src] : job.pairs) {
        const TypeInfo* type = TypeRegistry::Get().DynamicOf(src);
        type->CopyFields(type->fromObject(dst), type->fromObject(const_cast<Component*>(src)), job.ctx);
    }
}

void RegisterTree(GameObject* g) {
    if (Engine* e = Engine::Current()) e->Register(g);
    for (Transform* c : g->transform()->children()) RegisterTree(c->gameObject());
}

}  // namespace

// The copy is neither registered with the engine nor placed, and belongs to the caller. outMap,
// when given, receives the map, so that the counterpart of a part of the original can be looked
// up.
GameObject* ContentLoader::CopyDetached(const GameObject* original, CopyContext* outMap) {
    CopyJob job;
    GameObject* copy = CopyTree(original, job);
    CopyFields(job);
    if (outMap) *outMap = std::move(job.ctx);
    return copy;
}

// With a parent, `scene` is ignored. Without one, the root goes to `scene`, or to the active scene
// when that is null. Nothing wakes up here; that is left to Activate.
void ContentLoader::Place(GameObject* root, Transform* parent, Scene* scene) {
    RegisterTree(root);
    if (parent) {
        LinkQuietly(root, parent->gameObject());
        root->transform()->MarkDirty();
    } else {
        root->scene_ = scene ? scene : SceneManager::Get().GetActiveScene();
    }
}

void ContentLoader::Activate(GameObject* root) { root->RefreshActive(root->ParentActive()); }

GameObject* Instantiate(const GameObject* original, Transform* parent) {
    return static_cast<GameObject*>(detail::InstantiateFinding(original, original, parent, nullptr, nullptr));
}

GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
    return static_cast<GameObject*>(detail::InstantiateFinding(original, original, parent, &position, &rotation));
}

namespace detail {
// Copies the tree of `original` and returns the counterpart of `find`, which may be the object
// itself or one of its components. This lets one function serve callers that hold either.
Object* InstantiateFinding(const GameObject* original, const Object* find, Transform* parent, const Vector3* position,
                           const Quaternion* rotation) {
    if (!original || !original->alive()) return nullptr;
    CopyContext map;
    GameObject* copy = ContentLoader::CopyDetached(original, &map);
    ContentLoader::Place(copy, parent, nullptr);
    // Position and rotation are set before Activate, so that code run on waking already finds the
    // object in its final place.
    if (position) copy->transform()->SetPosition(*position);
    if (rotation) copy->transform()->SetRotation(*rotation);
    ContentLoader::Activate(copy);
    if (!copy->alive()) return nullptr;  // destroyed while waking up
    // A component that CopyTree skipped is not in the map: the result is then null although the
    // copied tree exists.
    auto it = map.map.find(find);
    return it == map.map.end() ? nullptr : it->second;
}
}  // namespace detail

// --- building from JSON ----------------------------------------------------------------------------

namespace {

// Content files stay far below this (a level is tens of kilobytes); a bigger file is not ours and
// is never read into memory.
constexpr size_t kMaxContentBytes = 8u << 20;
// Templates being loaded at once (one includes or refers to the next). Shipped chains are a few
// long; a longer one is a mistake, and each link costs a nested build.
constexpr size_t kMaxIncludeDepth = 16;

std::map<std::string, GameObject*>& TemplateStore() {
    static std::map<std::string, GameObject*> store;
    return store;
}
// The templates being loaded now, outermost first. LoadTemplate uses it to detect cycles and limit
// depth, and Chain prints it in messages.
std::vector<std::string>& TemplatesLoading() {
    static std::vector<std::string> v;
    return v;
}
std::map<std::string, Asset*>& AssetStore() {
    static std::map<std::string, Asset*> store;
    return store;
}

std::string Chain(const std::vector<std::string>& names, const std::string& last) {
    std::string s;
    for (const auto& n : names) s += n + " > ";
    return s + last;
}

}  // namespace

// Reports failures through the result's error text; ParseFile turns that text into an exception.
ParsedJson ContentLoader::ReadDocument(const std::string& fullPath, const std::string& relativePath) {
    ParsedJson out;
    if (fullPath.empty()) {
        out.error = relativePath + ": file not found in the assets folders";
        return out;
    }
    if (auto size = Files::Size(fullPath); size && *size > kMaxContentBytes) {
        out.error = relativePath + ": the file is " + std::to_string(*size) + " bytes, more than the " +
                    std::to_string(kMaxContentBytes) + " a content file may have";
        return out;
    }
    // The limit is passed again because the check above is skipped when Size gives no answer.
    auto text = Files::ReadText(fullPath, kMaxContentBytes);
    if (!text) {
        out.error = relativePath + ": cannot read the file";
        return out;
    }
    out = JsonReader::ParseText(*text);
    if (!out.ok()) out.error = relativePath + ": malformed JSON: " + out.error;
    return out;
}

Json ContentLoader::ParseFile(const std::string& relativePath, std::string* fullPath) {
    std::string full = Assets::Resolve(relativePath);
    // Filled in before the read, so the caller has the path even when the parse throws; it is
    // empty when the file was not found.
    if (fullPath) *fullPath = full;
    ParsedJson doc = ReadDocument(full, relativePath);
    if (!doc.ok()) throw ContentError(doc.error);
    return std::move(doc.value);
}

// Returns the stored tree itself, not a copy: every caller gets the same object, and it stays
// owned by the store.
GameObject* ContentLoader::LoadTemplate(const std::string& name) {
    auto& store = TemplateStore();
    if (auto it = store.find(name); it != store.end()) return it->second;
    std::string rel = "Templates/" + name + ".json";
    auto& loading = TemplatesLoading();
    // If a includes b and b includes a, the second request for a finds it still in the list and
    // fails with "a > b > a". Without this check the loads would nest until the depth limit.
    if (std::find(loading.begin(), loading.end(), name) != loading.end())
        throw ContentError(rel + ": the template includes itself (" + Chain(loading, name) + ")");
    if (loading.size() >= kMaxIncludeDepth)
        throw ContentError(rel + ": templates include each other more than " + std::to_string(kMaxIncludeDepth) +
                           " deep (" + Chain(loading, name) + ")");
    Json doc = ParseFile(rel);
    loading.push_back(name);
    // Takes the name off the list on every way out, exceptions included; a name left behind would
    // make the next load of this template look like a cycle.
    struct Loaded {
        ~Loaded() { TemplatesLoading().pop_back(); }
    } popWhenDone;
    ContentBuilder b(rel);
    b.AddRoot(doc);
    b.Finish(true);
    GameObject* root = b.Take().front();
    // Stored only once the build has finished, so a template that threw is not kept and is tried
    // again on the next request.
    store[name] = root;
    return root;
}

GameObject* ContentLoader::TryLoadTemplate(const std::string& name) {
    try {
        return LoadTemplate(name);
    } catch (const ContentError& e) {
        Log::ContentError(e.what());
        return nullptr;
    }
}

// Unlike LoadTemplate, keeps nothing: each call builds a new tree, which belongs to the caller.
GameObject* ContentLoader::BuildDetached(const Json& entry, const std::string& file) {
    ContentBuilder b(file);
    b.AddRoot(entry);
    b.Finish(true);
    return b.Take().front();
}

std::vector<GameObject*> ContentLoader::BuildScene(const Json& doc, const std::string& file, Scene* scene) {
    ContentBuilder b(file);
    if (!doc.is_object()) b.ctx.Fail("expected a scene object, got " + detail::Describe(doc));
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        // Keys that start with '$' are passed over without a report; other unknown keys are logged
        // and the scene still loads.
        if (it.key() == "objects" || (!it.key().empty() && it.key()[0] == '$')) continue;
        LoadContext::Scope s(b.ctx, it.key());
        Log::ContentError(b.ctx.Message("unknown key \"" + it.key() + "\""));
    }
    if (auto objs = doc.find("objects"); objs != doc.end()) {
        LoadContext::Scope s(b.ctx, "objects");
        if (!objs->is_array()) b.ctx.Fail("expected an array of objects, got " + detail::Describe(*objs));
        for (size_t i = 0; i < objs->size(); ++i) {
            LoadContext::Scope si(b.ctx, "[" + std::to_string(i) + "]");
            b.AddRootOrSkip((*objs)[i]);
        }
    }
    b.Finish(false);
    std::vector<GameObject*> roots = b.Take();
    // Placing starts after all roots are built and finished, so an exception before this point
    // leaves the scene untouched. The roots are returned without being activated.
    for (GameObject* r : roots) Place(r, nullptr, scene);
    return roots;
}

Asset* ContentLoader::LoadAsset(const std::string& path, const TypeInfo* expected) {
    auto& store = AssetStore();
    if (auto it = store.find(path); it != store.end()) return it->second;
    std::string rel = path + ".json";
    // A missing file gives null rather than an exception, and is not remembered, so the next call
    // looks again. A file that exists but cannot be parsed throws.
    if (Assets::Resolve(rel).empty()) return nullptr;
    Json doc = ParseFile(rel);
    ContentBuilder b(rel);
    if (!doc.is_object()) b.ctx.Fail("expected an object, got " + detail::Describe(doc));
    // Without "$type" the expected type is created. With it, the named type must be the expected
    // one or derive from it.
    const TypeInfo* type = expected;
    if (auto t = doc.find("$type"); t != doc.end()) {
        LoadContext::Scope s(b.ctx, "$type");
        if (!t->is_string()) b.ctx.Fail("expected a type name, got " + detail::Describe(*t));
        type = TypeRegistry::Get().Find(t->get<std::string>());
        if (!type) b.ctx.Fail("unknown type \"" + t->get<std::string>() + "\"");
        if (expected && !type->IsA(expected)) b.ctx.Fail("\"" + type->name + "\" is not a " + expected->name);
    }
    if (!type || !type->create || !type->isObject) b.ctx.Fail("not an asset type");
    auto destroy = [type](void* p) { type->destroy(p); };
    // Owns the new asset while the steps below may still throw; type->destroy frees it as its
    // concrete type, which deleting a void* could not do.
    std::unique_ptr<void, decltype(destroy)> raw(type->create(), destroy);
    auto* asset = dynamic_cast<Asset*>(type->toObject(raw.get()));
    if (!asset) b.ctx.Fail("\"" + type->name + "\" is not an asset type");
    // A field that fails keeps its default, so one bad value does not stop the game from starting.
    std::unique_ptr<void, decltype(destroy)> defaults(type->create(), destroy);
    type->ReadFields(raw.get(), doc, b.ctx, defaults.get());
    // Runs after the fields are read. A fixup that fails is logged, and the asset is still stored.
    b.ctx.RunFixups([](const ContentError& e, Object*) { Log::ContentError(e.what()); });
    asset->assetPath_ = path;
    raw.release();
    // From here the store owns the asset, until ClearCaches deletes it.
    store[path] = asset;
    return asset;
}

namespace {
// Goes up with every ClearCaches, so code that keeps a cached pointer can save this number beside
// it and see when the pointer is no longer valid. It starts at 1, so a saved 0 means nothing was
// fetched yet.
uint64_t g_cacheGeneration = 1;
}
uint64_t ContentLoader::cacheGeneration() { return g_cacheGeneration; }

// Frees the stored templates and assets, so pointers got earlier from LoadTemplate or LoadAsset
// must not be used afterwards.
void ContentLoader::ClearCaches() {
    ++g_cacheGeneration;
    for (auto& [n, g] : TemplateStore()) FreeDetached(g);
    TemplateStore().clear();
    for (auto& [n, a] : AssetStore()) delete a;
    AssetStore().clear();
}

// Quiet setters: build trees without running lifecycle steps (they run once the tree is placed).
void ContentLoader::SetActiveSelfQuietly(GameObject* g, bool active) { g->activeSelf_ = active; }
// Writes only the flag, where Component::SetEnabled would also activate or deactivate the
// component on an active object.
void ContentLoader::SetEnabledQuietly(Component* c, bool enabled) { c->enabled_ = enabled; }
void ContentLoader::SetLocalQuietly(Transform* t, Vector3 p, Quaternion r, Vector3 s) {
    t->localPosition_ = p;
    t->localRotation_ = r;
    t->localScale_ = s;
    t->MarkDirty();
}
// Hands ownership of the component to the object, so the caller must not delete it.
void ContentLoader::AttachQuietly(GameObject* g, Component* c, bool enabled) {
    c->enabled_ = enabled;
    g->Adopt(std::unique_ptr<Component>(c));
}
// Removes both sides of the link, the parent's child entry and the child's parent pointer. A root
// is left unchanged.
void ContentLoader::UnlinkQuietly(GameObject* child) {
    Transform* parent = child->transform_.parent_;
    if (!parent) return;
    GameObject::StructureChanged();
    std::erase(parent->children_, &child->transform_);
    child->transform_.parent_ = nullptr;
    child->transform_.MarkDirty();
}
// Children go before their parent, because the walk reads the parent's child list. Null is
// accepted.
void ContentLoader::FreeDetached(GameObject* root) {
    if (!root) return;
    for (Transform* c : root->transform()->children()) FreeDetached(c->gameObject());
    delete root;
}
// The child must have no parent yet: nothing here takes it out of a former parent's list, so
// UnlinkQuietly has to come first when it has one.
void ContentLoader::LinkQuietly(GameObject* child, GameObject* parent) {
    GameObject::StructureChanged();
    child->transform_.parent_ = &parent->transform_;
    parent->transform_.children_.push_back(&child->transform_);
    child->transform_.MarkDirty();
}

}  // namespace rq
