// A scene object: name, tag, layer, active flag, a transform and the components it owns.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <typeinfo>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace rq {

class Scene;
class TypeInfo;
template <class T>
class TypeBuilder;

class GameObject final : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    // Creates an active object in the active scene (or detached while no scene is loaded).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

    [[nodiscard]] const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    [[nodiscard]] const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    [[nodiscard]] bool CompareTag(const std::string& t) const { return tag_ == t; }
    [[nodiscard]] int layer() const { return layer_; }
    void SetLayer(int l) { layer_ = l; }

    [[nodiscard]] Transform* transform() { return &transform_; }
    [[nodiscard]] const Transform* transform() const { return &transform_; }

    [[nodiscard]] bool activeSelf() const { return activeSelf_; }
    // Active in a loaded scene with every ancestor active. Templates never are.
    [[nodiscard]] bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    [[nodiscard]] Scene* scene() const;
    [[nodiscard]] bool isTemplate() const;

    template <class T, class = std::enable_if_t<std::is_base_of_v<Component, T>>>
    T* AddComponent() {
        return static_cast<T*>(AttachComponent(std::make_unique<T>()));
    }
    // By registered type (content loading); null when the type is not a creatable component.
    Component* AddComponent(const TypeInfo* type);

    template <class T>
    [[nodiscard]] T* GetComponent() const {
        for (auto& c : components_)
            if (auto* p = As<T>(c.get())) return p;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (auto& c : components_)
            if (auto* p = As<T>(c.get())) out.push_back(p);
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    // Depth-first, this object first, children in sibling order.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_ && !isTemplate()) return nullptr;
        if (auto* p = GetComponent<T>()) return p;
        for (Transform* ch : transform_.children()) {
            GameObject* g = ch->gameObject();
            if (!includeInactive && !g->activeSelf_) continue;
            if (auto* p = g->GetComponentInChildren<T>(includeInactive)) return p;
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeSelf_) return;
        GetComponents(out);
        for (Transform* ch : transform_.children()) ch->gameObject()->GetComponentsInChildren(out, includeInactive);
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    // This object first, then its parents nearest first.
    template <class T>
    [[nodiscard]] T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (auto* p = t->gameObject()->GetComponent<T>()) return p;
        return nullptr;
    }

    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Counts every change of which components any object holds and of any object's parent, so a
    // cache of what a hierarchy holds (a body's carrier, a collider's listeners) knows when to
    // look again.
    [[nodiscard]] static uint64_t structureVersion() { return structureVersion_; }
    static void StructureChanged() { ++structureVersion_; }
    [[nodiscard]] bool destroyRequested() const { return !alive(); }

    static void Reflect(TypeBuilder<GameObject>& t);

private:
    friend class Engine;
    friend class Component;
    friend class Transform;
    friend class SceneManager;
    friend class ContentLoader;
    friend void DontDestroyOnLoad(GameObject* object);

    Component* AttachComponent(std::unique_ptr<Component> c);
    // Takes ownership without waking the component: every way in goes through here.
    void Adopt(std::unique_ptr<Component> c);
    // `c` as a T when it is one and still alive. Registered component types answer through the
    // registry (a short walk up the base chain); interfaces and unregistered types by dynamic_cast.
    template <class T>
    static T* As(Component* c) {
        if (c->destroyed_) return nullptr;
        if constexpr (std::is_base_of_v<Component, T>) {
            if (const TypeInfo* want = RegisteredType<T>(); want && c->type_)
                return TypeIsA(c->type_, want) ? static_cast<T*>(c) : nullptr;
        }
        return dynamic_cast<T*>(c);
    }
    template <class T>
    static const TypeInfo* RegisteredType() {
        // Kept once found; looked for again while not (a lookup made before start-up finished).
        static std::atomic<const TypeInfo*> type{nullptr};
        const TypeInfo* t = type.load(std::memory_order_acquire);
        if (!t && (t = FindType(typeid(T)))) type.store(t, std::memory_order_release);
        return t;
    }
    static const TypeInfo* FindType(const std::type_info& t);
    static bool TypeIsA(const TypeInfo* type, const TypeInfo* base);
    void RefreshActive(bool parentActive);
    [[nodiscard]] bool ParentActive() const;
    void ActivateComponent(Component* c);
    void DeactivateComponent(Component* c);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    Scene* scene_ = nullptr;  // only meaningful on roots; children use their root's
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    static inline uint64_t structureVersion_ = 0;
};

template <class T>
T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }

// --- object-wide operations --------------------------------------------------------------------

// Copies an object tree (a template or a live object). References inside the copied tree point
// at the copy; the copy lands in the active scene, active if the original's root flag says so.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
template <class T, class = std::enable_if_t<std::is_base_of_v<Component, T>>>
T* Instantiate(const T* original, Transform* parent = nullptr);
template <class T, class = std::enable_if_t<std::is_base_of_v<Component, T>>>
T* Instantiate(const T* original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

// Deferred to the end of the frame; handles read as none at once. A component or an object.
void Destroy(Object* object, float delaySeconds = 0.0f);
void DestroyImmediate(Object* object);
// Moves a root object (or the root of the given object) to the persistent scene.
void DontDestroyOnLoad(GameObject* object);

// Across all loaded scenes (persistent included), active objects only unless asked otherwise.
template <class T>
T* FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);
GameObject* FindGameObject(const std::string& name);

namespace detail {
// Copies `original` and returns the copy of `find` (an object or component inside the original).
Object* InstantiateFinding(const GameObject* original, const Object* find, Transform* parent,
                           const Vector3* position, const Quaternion* rotation);
void ForEachLoadedRoot(const std::function<void(GameObject*)>& fn);
}  // namespace detail

template <class T, class>
T* Instantiate(const T* original, Transform* parent) {
    if (!original) return nullptr;
    return static_cast<T*>(
        detail::InstantiateFinding(original->gameObject(), original, parent, nullptr, nullptr));
}
template <class T, class>
T* Instantiate(const T* original, Vector3 position, Quaternion rotation, Transform* parent) {
    if (!original) return nullptr;
    return static_cast<T*>(
        detail::InstantiateFinding(original->gameObject(), original, parent, &position, &rotation));
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    detail::ForEachLoadedRoot([&](GameObject* root) {
        if (!found) found = root->GetComponentInChildren<T>(includeInactive);
    });
    return found;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    detail::ForEachLoadedRoot([&](GameObject* root) { root->GetComponentsInChildren(out, includeInactive); });
    if (!includeInactive) {
        std::erase_if(out, [](T* c) {
            if constexpr (std::is_base_of_v<Component, T>) return !c->isActiveAndEnabled();
            return false;
        });
    }
    return out;
}

}  // namespace rq
