#include "engine/core/Content.h"

#include <map>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace rq {

// --- layers ----------------------------------------------------------------------------------------

namespace {
std::vector<std::string>& LayerNames() {
    static std::vector<std::string> names;
    static bool loaded = false;
    if (!loaded) {
        loaded = true;
        names.assign(32, "");
        names[0] = "Default";
        std::string path = Assets::Resolve("ProjectSettings/Layers.json");
        if (!path.empty()) {
            if (auto text = Files::ReadText(path)) {
                Json j = Json::parse(*text, nullptr, false);
                if (j.is_object() && j.contains("layers") && j["layers"].is_array())
                    for (size_t i = 0; i < j["layers"].size() && i < 32; ++i)
                        if (j["layers"][i].is_string()) names[i] = j["layers"][i].get<std::string>();
            }
        }
    }
    return names;
}
}  // namespace

namespace Layers {
int NameToLayer(const std::string& name) {
    auto& n = LayerNames();
    for (size_t i = 0; i < n.size(); ++i)
        if (!name.empty() && n[i] == name) return static_cast<int>(i);
    return -1;
}
std::string LayerToName(int layer) {
    auto& n = LayerNames();
    return layer >= 0 && layer < 32 ? n[static_cast<size_t>(layer)] : std::string();
}
void SetNames(const std::vector<std::string>& names) {
    auto& n = LayerNames();
    n.assign(32, "");
    for (size_t i = 0; i < names.size() && i < 32; ++i) n[i] = names[i];
}
}  // namespace Layers

// --- copying -------------------------------------------------------------------------------------

namespace {

struct CopyJob {
    CopyContext ctx;
    std::vector<std::pair<Component*, const Component*>> pairs;
};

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
            Log::Warning("cannot copy component of unregistered type " + std::string(typeid(*c).name()) + " on " +
                         src->name());
            continue;
        }
        auto* copy = static_cast<Component*>(type->toObject(type->create()));
        ContentLoader::AttachQuietly(g, copy, c->enabled());
        job.ctx.map[c.get()] = copy;
        job.pairs.emplace_back(copy, c.get());
    }
    for (Transform* ch : st->children()) {
        GameObject* cc = CopyTree(ch->gameObject(), job);
        ContentLoader::LinkQuietly(cc, g);
    }
    return g;
}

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

void DeleteDetached(GameObject* g) {
    if (!g) return;
    for (Transform* c : g->transform()->children()) DeleteDetached(c->gameObject());
    delete g;
}

}  // namespace

GameObject* ContentLoader::CopyDetached(const GameObject* original, CopyContext* outMap) {
    CopyJob job;
    GameObject* copy = CopyTree(original, job);
    CopyFields(job);
    if (outMap) *outMap = std::move(job.ctx);
    return copy;
}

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
Object* InstantiateFinding(const GameObject* original, const Object* find, Transform* parent, const Vector3* position,
                           const Quaternion* rotation) {
    if (!original || !original->alive()) return nullptr;
    CopyContext map;
    GameObject* copy = ContentLoader::CopyDetached(original, &map);
    ContentLoader::Place(copy, parent, nullptr);
    if (position) copy->transform()->SetPosition(*position);
    if (rotation) copy->transform()->SetRotation(*rotation);
    ContentLoader::Activate(copy);
    if (!copy->alive()) return nullptr;  // destroyed while waking up
    auto it = map.map.find(find);
    return it == map.map.end() ? nullptr : it->second;
}
}  // namespace detail

// --- building from JSON ----------------------------------------------------------------------------

namespace {

std::map<std::string, GameObject*>& TemplateStore() {
    static std::map<std::string, GameObject*> store;
    return store;
}
std::vector<std::string>& TemplatesLoading() {
    static std::vector<std::string> v;
    return v;
}
std::map<std::string, Asset*>& AssetStore() {
    static std::map<std::string, Asset*> store;
    return store;
}

class Builder : public ReferenceResolver {
public:
    explicit Builder(std::string file) { ctx.file = std::move(file), ctx.resolver = this; }

    Object* ResolveLocal(const std::string& id, const TypeInfo*) override {
        auto it = ids.find(id);
        return it == ids.end() ? nullptr : it->second;
    }
    GameObject* ResolveTemplate(const std::string& name) override {
        try {
            return ContentLoader::LoadTemplate(name);
        } catch (const ContentError& e) {
            ctx.Fail(e.what());
        }
    }

    GameObject* BuildEntry(const Json& e, GameObject* parent) {
        if (!e.is_object()) ctx.Fail("expected an object entry");
        GameObject* go = nullptr;
        auto tpl = e.find("template");
        if (tpl != e.end()) {
            if (!tpl->is_string()) {
                LoadContext::Scope s(ctx, "template");
                ctx.Fail("expected a template name");
            }
            GameObject* proto;
            {
                LoadContext::Scope s(ctx, "template");
                proto = ResolveTemplate(tpl->get<std::string>());
            }
            go = ContentLoader::CopyDetached(proto, nullptr);
        } else {
            go = new GameObject("GameObject");
        }
        created.push_back(go);
        if (parent) ContentLoader::LinkQuietly(go, parent);
        ApplyEntry(e, go, tpl != e.end());
        return go;
    }

    void ApplyEntry(const Json& e, GameObject* go, bool isInclude) {
        for (auto it = e.begin(); it != e.end(); ++it) {
            const std::string& k = it.key();
            const Json& v = it.value();
            LoadContext::Scope s(ctx, k);
            if (k == "template") continue;
            if (k == "name") {
                go->SetName(Str(v));
            } else if (k == "id") {
                Id(v, go);
            } else if (k == "tag") {
                go->SetTag(Str(v));
            } else if (k == "layer") {
                go->SetLayer(Layer(v));
            } else if (k == "active") {
                if (!v.is_boolean()) ctx.Fail("expected a boolean");
                ContentLoader::SetActiveSelfQuietly(go, v.get<bool>());
            } else if (k == "position" || k == "rotation" || k == "scale") {
                Vector3 val = k == "scale" ? go->transform()->localScale()
                                           : (k == "position" ? go->transform()->localPosition()
                                                              : go->transform()->localEulerAngles());
                FieldTraits<Vector3>::Read(v, val, ctx);
                Transform* t = go->transform();
                if (k == "position") t->SetLocalPosition(val);
                else if (k == "rotation") t->SetLocalEulerAngles(val);
                else t->SetLocalScale(val);
            } else if (k == "components") {
                if (!v.is_array()) ctx.Fail("expected an array of components");
                for (size_t i = 0; i < v.size(); ++i) {
                    LoadContext::Scope si(ctx, "[" + std::to_string(i) + "]");
                    AddComponent(v[i], go);
                }
            } else if (k == "children") {
                if (!v.is_array()) ctx.Fail("expected an array of objects");
                for (size_t i = 0; i < v.size(); ++i) {
                    LoadContext::Scope si(ctx, "[" + std::to_string(i) + "]");
                    BuildEntry(v[i], go);
                }
            } else if (k == "override" && isInclude) {
                Override(v, go);
            } else if (k.size() > 0 && k[0] == '$') {
                // comments and editor notes
            } else {
                ctx.Fail("unknown key \"" + k + "\"");
            }
        }
    }

    std::string Str(const Json& v) {
        if (!v.is_string()) ctx.Fail("expected a string");
        return v.get<std::string>();
    }

    int Layer(const Json& v) {
        if (v.is_number_integer()) {
            int l = v.get<int>();
            if (l < 0 || l > 31) ctx.Fail("layer must be 0..31");
            return l;
        }
        int l = Layers::NameToLayer(Str(v));
        if (l < 0) ctx.Fail("unknown layer \"" + v.get<std::string>() + "\"");
        return l;
    }

    void Id(const Json& v, Object* o) {
        std::string id = Str(v);
        if (!ids.emplace(id, o).second) ctx.Fail("duplicate id \"" + id + "\"");
    }

    void AddComponent(const Json& c, GameObject* go) {
        if (!c.is_object()) ctx.Fail("expected a component object");
        auto t = c.find("type");
        if (t == c.end() || !t->is_string()) ctx.Fail("component without \"type\"");
        const TypeInfo* type = TypeRegistry::Get().Find(t->get<std::string>());
        if (!type) {
            LoadContext::Scope s(ctx, "type");
            ctx.Fail("unknown type \"" + t->get<std::string>() + "\"");
        }
        if (!type->isComponent || !type->create) {
            LoadContext::Scope s(ctx, "type");
            ctx.Fail("\"" + type->name + "\" is not a component that can be created");
        }
        auto* comp = static_cast<Component*>(type->toObject(type->create()));
        ContentLoader::AttachQuietly(go, comp, true);
        ReadComponent(c, comp, type);
    }

    void ReadComponent(const Json& c, Component* comp, const TypeInfo* type) {
        Json fields = Json::object();
        for (auto it = c.begin(); it != c.end(); ++it) {
            const std::string& k = it.key();
            if (k == "type") continue;
            if (k == "id") {
                LoadContext::Scope s(ctx, "id");
                Id(it.value(), comp);
                continue;
            }
            if (k == "enabled") {
                LoadContext::Scope s(ctx, "enabled");
                if (!it.value().is_boolean()) ctx.Fail("expected a boolean");
                ContentLoader::SetEnabledQuietly(comp, it.value().get<bool>());
                continue;
            }
            fields[k] = it.value();
        }
        type->ReadFields(type->fromObject(comp), fields, ctx);
    }

    // "Type" or "Child/Path:Type" -> field values for that component of the included copy.
    void Override(const Json& v, GameObject* go) {
        if (!v.is_object()) ctx.Fail("expected an object of overrides");
        for (auto it = v.begin(); it != v.end(); ++it) {
            LoadContext::Scope s(ctx, it.key());
            std::string key = it.key();
            std::string path, typeName = key;
            if (auto colon = key.rfind(':'); colon != std::string::npos) {
                path = key.substr(0, colon);
                typeName = key.substr(colon + 1);
            }
            GameObject* target = go;
            if (!path.empty()) {
                Transform* t = go->transform()->Find(path);
                if (!t) ctx.Fail("no child \"" + path + "\" in the included template");
                target = t->gameObject();
            }
            const TypeInfo* type = TypeRegistry::Get().Find(typeName);
            if (!type) ctx.Fail("unknown type \"" + typeName + "\"");
            Component* found = nullptr;
            for (auto& c : target->components()) {
                const TypeInfo* dt = TypeRegistry::Get().DynamicOf(c.get());
                if (dt && dt->IsA(type)) {
                    found = c.get();
                    break;
                }
            }
            if (!found) ctx.Fail("the included template has no " + typeName + " there");
            if (!it.value().is_object()) ctx.Fail("expected an object of field values");
            const TypeInfo* dyn = TypeRegistry::Get().DynamicOf(found);
            ReadComponent(it.value(), found, dyn);
        }
    }

    void Abort() {
        // Free what was built so far; nothing of it was registered or activated.
        std::vector<GameObject*> roots;
        for (GameObject* g : created)
            if (!g->transform()->parent()) roots.push_back(g);
        for (GameObject* r : roots) DeleteDetached(r);
        created.clear();
    }

    LoadContext ctx;
    std::unordered_map<std::string, Object*> ids;
    std::vector<GameObject*> created;
};

Json ParseText(const std::string& text, const std::string& file) {
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& e) {
        throw ContentError(file + ": malformed JSON: " + e.what());
    }
}

}  // namespace

Json ContentLoader::ParseFile(const std::string& relativePath, std::string* fullPath) {
    std::string full = Assets::Resolve(relativePath);
    if (full.empty()) throw ContentError(relativePath + ": file not found in the assets folders");
    if (fullPath) *fullPath = full;
    auto text = Files::ReadText(full);
    if (!text) throw ContentError(relativePath + ": cannot read the file");
    return ParseText(*text, relativePath);
}

GameObject* ContentLoader::LoadTemplate(const std::string& name) {
    auto& store = TemplateStore();
    if (auto it = store.find(name); it != store.end()) return it->second;
    auto& loading = TemplatesLoading();
    for (auto& n : loading)
        if (n == name) throw ContentError("Templates/" + name + ".json: includes itself");
    std::string rel = "Templates/" + name + ".json";
    Json doc = ParseFile(rel);
    loading.push_back(name);
    Builder b(rel);
    GameObject* root = nullptr;
    try {
        root = b.BuildEntry(doc, nullptr);
        b.ctx.RunFixups();
    } catch (...) {
        loading.pop_back();
        b.Abort();
        throw;
    }
    loading.pop_back();
    store[name] = root;
    return root;
}

GameObject* ContentLoader::TryLoadTemplate(const std::string& name) {
    try {
        return LoadTemplate(name);
    } catch (const ContentError& e) {
        Log::Error(e.what());
        return nullptr;
    }
}

GameObject* ContentLoader::BuildDetached(const Json& entry, const std::string& file) {
    Builder b(file);
    try {
        GameObject* root = b.BuildEntry(entry, nullptr);
        b.ctx.RunFixups();
        return root;
    } catch (...) {
        b.Abort();
        throw;
    }
}

std::vector<GameObject*> ContentLoader::BuildScene(const Json& doc, const std::string& file, Scene* scene) {
    Builder b(file);
    std::vector<GameObject*> roots;
    try {
        if (!doc.is_object()) b.ctx.Fail("expected a scene object");
        for (auto it = doc.begin(); it != doc.end(); ++it) {
            if (it.key() == "objects") continue;
            if (!it.key().empty() && it.key()[0] == '$') continue;
            LoadContext::Scope s(b.ctx, it.key());
            b.ctx.Fail("unknown key \"" + it.key() + "\"");
        }
        auto objs = doc.find("objects");
        if (objs != doc.end()) {
            LoadContext::Scope s(b.ctx, "objects");
            if (!objs->is_array()) b.ctx.Fail("expected an array");
            for (size_t i = 0; i < objs->size(); ++i) {
                LoadContext::Scope si(b.ctx, "[" + std::to_string(i) + "]");
                roots.push_back(b.BuildEntry((*objs)[i], nullptr));
            }
        }
        b.ctx.RunFixups();
    } catch (...) {
        b.Abort();
        throw;
    }
    for (GameObject* r : roots) Place(r, nullptr, scene);
    return roots;
}

Asset* ContentLoader::LoadAsset(const std::string& path, const TypeInfo* expected) {
    auto& store = AssetStore();
    if (auto it = store.find(path); it != store.end()) return it->second;
    std::string rel = path + ".json";
    if (Assets::Resolve(rel).empty()) return nullptr;
    Json doc = ParseFile(rel);
    Builder b(rel);
    if (!doc.is_object()) b.ctx.Fail("expected an object");
    const TypeInfo* type = expected;
    if (auto t = doc.find("$type"); t != doc.end()) {
        if (!t->is_string()) b.ctx.Fail("\"$type\" must be a string");
        type = TypeRegistry::Get().Find(t->get<std::string>());
        if (!type) b.ctx.Fail("unknown type \"" + t->get<std::string>() + "\"");
        if (expected && !type->IsA(expected)) b.ctx.Fail("\"" + type->name + "\" is not a " + expected->name);
    }
    if (!type || !type->create || !type->isObject) b.ctx.Fail("not an asset type");
    void* raw = type->create();
    auto* asset = dynamic_cast<Asset*>(type->toObject(raw));
    if (!asset) {
        type->destroy(raw);
        b.ctx.Fail("\"" + type->name + "\" is not an asset type");
    }
    try {
        type->ReadFields(raw, doc, b.ctx);
        b.ctx.RunFixups();
    } catch (...) {
        type->destroy(raw);
        throw;
    }
    asset->assetPath_ = path;
    store[path] = asset;
    return asset;
}

namespace {
uint64_t g_cacheGeneration = 1;
}
uint64_t ContentLoader::cacheGeneration() { return g_cacheGeneration; }

void ContentLoader::ClearCaches() {
    ++g_cacheGeneration;
    for (auto& [n, g] : TemplateStore()) DeleteDetached(g);
    TemplateStore().clear();
    for (auto& [n, a] : AssetStore()) delete a;
    AssetStore().clear();
}

// Quiet setters: build trees without running lifecycle steps (they run once the tree is placed).
void ContentLoader::SetActiveSelfQuietly(GameObject* g, bool active) { g->activeSelf_ = active; }
void ContentLoader::SetEnabledQuietly(Component* c, bool enabled) { c->enabled_ = enabled; }
void ContentLoader::SetLocalQuietly(Transform* t, Vector3 p, Quaternion r, Vector3 s) {
    t->localPosition_ = p;
    t->localRotation_ = r;
    t->localScale_ = s;
    t->MarkDirty();
}
void ContentLoader::AttachQuietly(GameObject* g, Component* c, bool enabled) {
    c->gameObject_ = g;
    c->enabled_ = enabled;
    g->components_.emplace_back(c);
}
void ContentLoader::LinkQuietly(GameObject* child, GameObject* parent) {
    child->transform_.parent_ = &parent->transform_;
    parent->transform_.children_.push_back(&child->transform_);
    child->transform_.MarkDirty();
}

}  // namespace rq
