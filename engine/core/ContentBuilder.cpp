/*
 * Turns JSON entries into detached GameObject trees in two phases. AddRoot and AddRootOrSkip build
 * recursively: Build makes an empty object or copies a template, and ApplyEntry fills it in and
 * builds its children. Finish then runs the fixups gathered in ctx, when the ids of all added
 * entries are in ids_, so a reference may point further down the file. Finish has to come before
 * Take, because it recognises and removes failed roots through roots_, which Take empties. Trees
 * not taken are freed by the destructor.
 */
#include "engine/core/ContentBuilder.h"

#include <algorithm>
#include <memory>
#include <unordered_set>

#include "engine/core/Content.h"
#include "engine/core/Failure.h"
#include "engine/core/GameObject.h"

namespace rq {

namespace {

struct TreeDeleter {
    void operator()(GameObject* g) const { ContentLoader::FreeDetached(g); }
};
// A tree under construction: freed with everything below it unless it is handed on.
using TreePtr = std::unique_ptr<GameObject, TreeDeleter>;

// Counts levels including g itself, so an object without children has height 1.
int Height(const GameObject* g) {
    int h = 0;
    for (const Transform* c : g->transform()->children()) h = std::max(h, Height(c->gameObject()));
    return h + 1;
}

// Takes in components as well as objects, since an id may name either; Remove uses the set to drop
// ids that would point to freed memory.
void Collect(GameObject* g, std::unordered_set<const Object*>& out) {
    out.insert(g);
    for (auto& c : g->components()) out.insert(c.get());
    for (Transform* c : g->transform()->children()) Collect(c->gameObject(), out);
}

// Fixups added while an entry builds belong to that entry's object.
struct OwnerScope {
    LoadContext& ctx;
    // Put back on leaving, even by exception: once a child is built, fixups from the parent's
    // remaining keys must count against the parent again. Components open no scope of their own,
    // so a bad reference in one removes the whole object holding it.
    Object* saved;
    OwnerScope(LoadContext& c, Object* owner) : ctx(c), saved(c.owner) { ctx.owner = owner; }
    ~OwnerScope() { ctx.owner = saved; }
};

}  // namespace

ContentBuilder::ContentBuilder(std::string file) {
    ctx.file = std::move(file);
    ctx.resolver = this;
}

ContentBuilder::~ContentBuilder() {
    for (GameObject* r : roots_) ContentLoader::FreeDetached(r);
}

// Finds only ids registered so far and returns null for others. The wanted type is not checked
// here.
Object* ContentBuilder::ResolveLocal(const std::string& id, const TypeInfo*) {
    auto it = ids_.find(id);
    return it == ids_.end() ? nullptr : it->second;
}

// Raises a template's failure again through ctx, so that the report also tells where the template
// was included.
GameObject* ContentBuilder::ResolveTemplate(const std::string& name) {
    try {
        return ContentLoader::LoadTemplate(name);
    } catch (const ContentError& e) {
        ctx.Fail(e.what());
    }
}

void ContentBuilder::AddRoot(const Json& entry) {
    try {
        roots_.push_back(Build(entry, 1));
    } catch (const Json::exception& e) {
        // Every reader checks kinds before it converts; this keeps a slip a content error.
        throw ContentError(ctx.Message(e.what()));
    }
}

void ContentBuilder::AddRootOrSkip(const Json& entry) {
    if (GameObject* g = BuildOrSkip(entry, 1)) roots_.push_back(g);
}

std::vector<GameObject*> ContentBuilder::Take() { return std::exchange(roots_, {}); }

GameObject* ContentBuilder::Build(const Json& e, int depth) {
    if (!e.is_object()) ctx.Fail("expected an object entry, got " + detail::Describe(e));
    // Holds the tree until release: a throw in ApplyEntry frees the object with the components
    // attached and children linked so far.
    TreePtr go;
    auto tpl = e.find("template");
    if (tpl != e.end()) {
        LoadContext::Scope s(ctx, "template");
        if (!tpl->is_string()) ctx.Fail("expected a template name, got " + detail::Describe(*tpl));
        GameObject* proto = ResolveTemplate(tpl->get<std::string>());
        // The template's root takes this entry's own level, hence the minus 1. At depth 30 a
        // template 3 levels high ends at level 32 and passes; one of 4 levels would reach 33 and
        // fails before anything is copied.
        if (depth + Height(proto) - 1 > kMaxObjectDepth)
            ctx.Fail("the included template nests objects more than " + std::to_string(kMaxObjectDepth) + " levels deep");
        go.reset(ContentLoader::CopyDetached(proto, nullptr));
    } else {
        go.reset(new GameObject("GameObject"));
    }
    OwnerScope owner(ctx, go.get());
    ApplyEntry(e, go.get(), tpl != e.end(), depth);
    return go.release();
}

GameObject* ContentBuilder::BuildOrSkip(const Json& e, int depth) {
    // Entries append to both lists as they build, so whatever lies past these marks belongs to
    // this entry and its descendants. With 5 fixups before and 8 at the failure, the last 3 are
    // cut off.
    const size_t fixupMark = ctx.fixups.size();
    const size_t idMark = idLog_.size();
    try {
        return Build(e, depth);
    } catch (const ContentError& err) {
        Log::ContentError(err.what());
    } catch (const Json::exception& err) {
        Log::ContentError(ctx.Message(err.what()));
    }
    // The entry's objects are gone: so must be the references waiting to be written into them and
    // the ids that named them.
    ctx.fixups.resize(fixupMark);
    ForgetIdsSince(idMark);
    return nullptr;
}

// A failing key fails the whole entry, but a bad child is dropped alone by BuildOrSkip. An
// "override" without a "template" ends in the unknown-key branch.
void ContentBuilder::ApplyEntry(const Json& e, GameObject* go, bool isInclude, int depth) {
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
            if (!v.is_boolean()) ctx.Fail("expected a boolean, got " + detail::Describe(v));
            ContentLoader::SetActiveSelfQuietly(go, v.get<bool>());
        } else if (k == "position" || k == "rotation" || k == "scale") {
            Transform* t = go->transform();
            // Starts from the current value, which for an include is the template's, so whatever
            // Read leaves unset stays as it was.
            Vector3 val = k == "scale" ? t->localScale() : (k == "position" ? t->localPosition() : t->localEulerAngles());
            FieldTraits<Vector3>::Read(v, val, ctx);
            if (k == "position") t->SetLocalPosition(val);
            else if (k == "rotation") t->SetLocalEulerAngles(val);
            else t->SetLocalScale(val);
        } else if (k == "components") {
            if (!v.is_array()) ctx.Fail("expected an array of components, got " + detail::Describe(v));
            for (size_t i = 0; i < v.size(); ++i) {
                LoadContext::Scope si(ctx, "[" + std::to_string(i) + "]");
                AddComponent(v[i], go);
            }
        } else if (k == "children") {
            if (!v.is_array()) ctx.Fail("expected an array of objects, got " + detail::Describe(v));
            // An empty array is accepted at level 32. A filled one fails this object itself, not
            // just its children, because the error leaves through its own Build.
            if (!v.empty() && depth >= kMaxObjectDepth)
                ctx.Fail("objects nest more than " + std::to_string(kMaxObjectDepth) + " levels deep");
            for (size_t i = 0; i < v.size(); ++i) {
                LoadContext::Scope si(ctx, "[" + std::to_string(i) + "]");
                if (GameObject* child = BuildOrSkip(v[i], depth + 1)) ContentLoader::LinkQuietly(child, go);
            }
        } else if (k == "override" && isInclude) {
            Override(v, go);
        } else if (!k.empty() && k[0] == '$') {
            // comments and editor notes
        } else {
            ctx.Fail("unknown key \"" + k + "\"");
        }
    }
}

std::string ContentBuilder::Str(const Json& v) {
    if (!v.is_string()) ctx.Fail("expected a string, got " + detail::Describe(v));
    return v.get<std::string>();
}

int ContentBuilder::Layer(const Json& v) {
    if (v.is_number()) {
        int l = -1;
        if (!detail::ToInteger(v, l) || l < 0 || l > 31) ctx.Fail("expected a layer 0..31, got " + detail::Describe(v));
        return l;
    }
    std::string name = Str(v);
    int l = Layers::NameToLayer(name);
    if (l < 0) ctx.Fail("unknown layer \"" + name + "\"");
    return l;
}

void ContentBuilder::Id(const Json& v, Object* o) {
    std::string id = Str(v);
    // A duplicate throws before it is logged, so skipping its entry does not erase the id of the
    // object that had it first.
    if (!ids_.emplace(id, o).second) ctx.Fail("duplicate id \"" + id + "\"");
    idLog_.push_back(id);
}

void ContentBuilder::ForgetIdsSince(size_t mark) {
    for (size_t i = mark; i < idLog_.size(); ++i) ids_.erase(idLog_[i]);
    idLog_.resize(mark);
}

void ContentBuilder::AddComponent(const Json& c, GameObject* go) {
    if (!c.is_object()) ctx.Fail("expected a component object, got " + detail::Describe(c));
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
    // Attached before its fields are read: the object owns the component from here, so a failing
    // field frees both together.
    ContentLoader::AttachQuietly(go, comp, true);
    ReadComponent(c, comp, type);
}

// Serves added components and overrides alike, so an override can also set "enabled" or give an id
// to a component of the copy.
void ContentBuilder::ReadComponent(const Json& c, Component* comp, const TypeInfo* type) {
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
            if (!it.value().is_boolean()) ctx.Fail("expected a boolean, got " + detail::Describe(it.value()));
            ContentLoader::SetEnabledQuietly(comp, it.value().get<bool>());
            continue;
        }
        fields[k] = it.value();
    }
    type->ReadFields(type->fromObject(comp), fields, ctx);
}

// "Type" or "Child/Path:Type" -> field values for that component of the included copy.
void ContentBuilder::Override(const Json& v, GameObject* go) {
    if (!v.is_object()) ctx.Fail("expected an object of overrides, got " + detail::Describe(v));
    for (auto it = v.begin(); it != v.end(); ++it) {
        LoadContext::Scope s(ctx, it.key());
        const std::string& key = it.key();
        std::string path, typeName = key;
        // Splits at the last colon: "Sprite:rq.SpriteRenderer" gives the path "Sprite" and the
        // type "rq.SpriteRenderer". Without a colon the path stays empty and the included root is
        // the target.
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
            // A base type's name matches too; of several matches only the first is changed. Its
            // fields are then read by its real type, so those of the derived type can be set.
            if (dt && dt->IsA(type)) {
                found = c.get();
                break;
            }
        }
        if (!found) ctx.Fail("the included template has no " + typeName + " there");
        if (!it.value().is_object()) ctx.Fail("expected an object of field values, got " + detail::Describe(it.value()));
        ReadComponent(it.value(), found, TypeRegistry::Get().DynamicOf(found));
    }
}

void ContentBuilder::Finish(bool rootsRequired) {
    std::vector<Object*> failed;
    std::string fatal;
    ctx.RunFixups([&](const ContentError& e, Object* owner) {
        // With rootsRequired, a failure is fatal when it hits a root or has no owner that could be
        // removed instead. The first is thrown after all fixups have run, and the trees stay in
        // roots_ for the destructor.
        bool isRoot = std::find(roots_.begin(), roots_.end(), owner) != roots_.end();
        if (rootsRequired && (isRoot || !owner)) {
            if (fatal.empty()) fatal = e.what();
            return;
        }
        Log::ContentError(e.what());
        if (owner) failed.push_back(owner);
    });
    if (!fatal.empty()) throw ContentError(fatal);
    // Waits until every fixup has run, since a later one may still write into an object that has
    // already failed.
    Remove(failed);
}

void ContentBuilder::Remove(const std::vector<Object*>& owners) {
    if (owners.empty()) return;
    std::unordered_set<const Object*> failed(owners.begin(), owners.end());
    // Only the outermost failed objects go; whatever lies below them goes with them.
    std::vector<GameObject*> tops;
    for (Object* o : owners) {
        auto* g = dynamic_cast<GameObject*>(o);
        if (!g || std::find(tops.begin(), tops.end(), g) != tops.end()) continue;
        bool below = false;
        // If A, its child B and an unrelated C failed, B is passed over here and only A and C are
        // freed; freeing B separately would free it twice.
        for (Transform* p = g->transform()->parent(); p && !below; p = p->parent()) below = failed.count(p->gameObject()) > 0;
        if (!below) tops.push_back(g);
    }
    for (GameObject* g : tops) {
        std::unordered_set<const Object*> gone;
        Collect(g, gone);
        std::erase_if(ids_, [&](const auto& kv) { return gone.count(kv.second) > 0; });
        if (g->transform()->parent()) ContentLoader::UnlinkQuietly(g);
        else std::erase(roots_, g);
        ContentLoader::FreeDetached(g);
    }
}

}  // namespace rq
