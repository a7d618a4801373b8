/*
 * Runs the life of scene objects: creation, ownership of components and switching whole trees on
 * and off. Activity flows through RefreshActive, which compares the wanted state with the cached
 * flag, wakes or silences the components and then passes the result to the children. Components
 * enter through Adopt, and ActivateComponent wakes them once the object is active. Callbacks such
 * as Awake and OnEnable may change the tree in the middle of this, so state is tested again after
 * them and children are walked from a copy.
 */
#include "engine/core/GameObject.h"

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"

namespace rq {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(this) {}

GameObject::~GameObject() {
    // Components go first, newest first, while the object is still intact.
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    auto* go = new GameObject(std::move(name));
    Engine* e = Engine::Current();
    if (e) e->Register(go);
    if (parent) {
        StructureChanged();
        go->transform_.parent_ = parent;
        parent->children_.push_back(&go->transform_);
        go->transform_.MarkDirty();
    } else {
        go->scene_ = SceneManager::Get().GetActiveScene();
    }
    // The parent or scene must be set by now, since ParentActive reads it to decide whether the
    // object starts active.
    go->RefreshActive(go->ParentActive());
    return go;
}

Scene* GameObject::scene() const {
    const Transform* r = transform_.root();
    return r->gameObject()->scene_;
}

bool GameObject::isTemplate() const { return scene() == nullptr; }

// A root has no parent to ask, so belonging to a scene stands in for an active one; a template has
// no scene and stays inactive.
bool GameObject::ParentActive() const {
    if (transform_.parent()) return transform_.parent()->gameObject()->activeInHierarchy_;
    Scene* s = scene_;
    return s != nullptr && alive();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Under an inactive parent only the flag changes: RefreshActive finds the object still
    // inactive and stops.
    RefreshActive(ParentActive());
}

// A failed cast returns the instance to the type's own destroy; a successful one hands it to the
// unique_ptr.
Component* GameObject::AddComponent(const TypeInfo* type) {
    if (!type || !type->isComponent || !type->create) return nullptr;
    void* raw = type->create();
    auto* obj = type->toObject(raw);
    auto* comp = dynamic_cast<Component*>(obj);
    if (!comp) {
        type->destroy(raw);
        return nullptr;
    }
    return AttachComponent(std::unique_ptr<Component>(comp));
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> c) {
    RQ_ASSERT(alive(), "a component was added to an object already being destroyed");
    Component* raw = c.get();
    Adopt(std::move(c));
    // On an inactive object the component is owned but not awoken; RefreshActive wakes it when the
    // object is switched on.
    if (activeInHierarchy_) ActivateComponent(raw);
    return raw;
}

void GameObject::Adopt(std::unique_ptr<Component> c) {
    c->gameObject_ = this;
    c->type_ = TypeRegistry::Get().DynamicOf(c.get());
    components_.push_back(std::move(c));
    StructureChanged();
}

const TypeInfo* GameObject::FindType(const std::type_info& t) { return TypeRegistry::Get().Find(std::type_index(t)); }

bool GameObject::TypeIsA(const TypeInfo* type, const TypeInfo* base) { return type->IsA(base); }

// Awake runs once in a component's life, OnEnable once per switch-on. Both flags are set before
// their callbacks, so a nested call from inside one does not run it again.
void GameObject::ActivateComponent(Component* c) {
    if (c->destroyed_) return;
    if (!c->awoken_) {
        c->awoken_ = true;
        c->InternalAwake();
        if (c->destroyed_) return;
        c->Awake();
    }
    // Awake may have disabled the component, switched the object off or destroyed it, so
    // everything is tested again.
    if (!activeInHierarchy_ || !c->enabled_ || c->enabledCalled_ || c->destroyed_) return;
    c->enabledCalled_ = true;
    Engine* e = Engine::Current();
    if (e) {
        // Added before OnEnable, so that if the callback disables the component, its removal from
        // the steps comes after the addition and not before it.
        e->AddToSteps(c);
        if (!c->started_) e->QueueStart(c);
    }
    c->OnEnable();
}

void GameObject::DeactivateComponent(Component* c) {
    // OnDisable is called only after a matching OnEnable, which keeps the two paired.
    if (!c->enabledCalled_) return;
    c->enabledCalled_ = false;
    if (Engine* e = Engine::Current()) e->RemoveFromSteps(c);
    c->OnDisable();
}

namespace {
// One snapshot buffer per level of RefreshActive nesting (a component's OnEnable may switch
// another tree); boxed, so that growing the list never moves a buffer in use further up.
std::vector<Transform*>& ChildSnapshot(size_t level) {
    static std::vector<std::unique_ptr<std::vector<Transform*>>> buffers;
    while (buffers.size() <= level) buffers.push_back(std::make_unique<std::vector<Transform*>>());
    return *buffers[level];
}
// The outermost call gets level 0 and one nested inside it level 1; the destructor gives the level
// back on every way out.
struct SnapshotDepth {
    static inline size_t current = 0;
    size_t level = current++;
    SnapshotDepth() = default;
    SnapshotDepth(const SnapshotDepth&) = delete;
    SnapshotDepth& operator=(const SnapshotDepth&) = delete;
    ~SnapshotDepth() { --current; }
};
}  // namespace

void GameObject::RefreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (now) {
        // Walked by index with the size read each time, because a callback may add components and
        // move the vector's storage.
        for (size_t i = 0; i < components_.size(); ++i) {
            ActivateComponent(components_[i].get());
            if (!activeInHierarchy_) return;  // a component deactivated us while waking up
        }
    } else {
        Engine* e = Engine::Current();
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            // Routines are stopped even for a disabled component, for which DeactivateComponent
            // returns early.
            if (e) e->routines().StopOwnedBy(c);
            DeactivateComponent(c);
        }
    }
    // Children may re-parent themselves while we iterate; work on a snapshot, in a buffer kept for
    // this depth of nesting so that switching a pooled object on and off allocates nothing.
    SnapshotDepth depth;
    std::vector<Transform*>& kids = ChildSnapshot(depth.level);
    kids.assign(transform_.children().begin(), transform_.children().end());
    // A child that has moved to another parent meanwhile is skipped. The flag is read for each
    // child, since an earlier one's callback may have switched this object.
    for (Transform* t : kids)
        if (t->parent() == &transform_) t->gameObject()->RefreshActive(activeInHierarchy_);
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = object->transform()->root()->gameObject();
    // A template is recognised by having no scene, so giving it one would turn it into a loaded
    // object.
    if (root->isTemplate()) return;
    // Only roots can move scenes; reaching the root is what the engine the game grew up on did too.
    Scene* p = SceneManager::Get().persistentScene();
    root->scene_ = p;
}

// Searches depth-first from a stack, so the last sibling is looked at first. An inactive object
// hides its whole subtree, and no match gives null.
GameObject* FindGameObject(const std::string& name) {
    GameObject* found = nullptr;
    detail::ForEachLoadedRoot([&](GameObject* root) {
        if (found) return;
        std::vector<GameObject*> stack{root};
        while (!stack.empty() && !found) {
            GameObject* g = stack.back();
            stack.pop_back();
            if (!g->activeInHierarchy()) continue;
            if (g->name() == name) found = g;
            for (Transform* c : g->transform()->children()) stack.push_back(c->gameObject());
        }
    });
    return found;
}

namespace detail {

void ForEachLoadedRoot(const std::function<void(GameObject*)>& fn) {
    Engine* e = Engine::Current();
    if (!e) return;
    // Copy: the callback may create objects.
    std::vector<GameObject*> roots;
    for (GameObject* g : e->objects())
        if (!g->transform()->parent() && g->alive() && g->scene()) roots.push_back(g);
    // An earlier callback may have destroyed a root since the copy was made, so each is checked
    // again.
    for (GameObject* r : roots)
        if (r->alive()) fn(r);
}

}  // namespace detail

}  // namespace rq
