// A pool of components handed out by GetItem(): a free item is reused, otherwise a new one is made.
// The pool grows while every item is busy and never shrinks.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace PFramework {

template <class T>
class BasePool {
public:
    // Items are copies of `templateObject`'s T (or new objects with a T when it is null), parented
    // under `root` (the scene root when null); `initAtStart` are made now and set inactive.
    BasePool(const rq::GameObject* templateObject, rq::GameObject* root, int initAtStart)
        : BasePool(templateObject, root) {
        Prewarm(initAtStart);
    }
    virtual ~BasePool() = default;
    BasePool(const BasePool&) = delete;
    BasePool& operator=(const BasePool&) = delete;

    // The first free item (moved to the end of the list and activated), or a new one.
    T* GetItem() {
        for (size_t i = 0; i < _pool.size();) {
            T* item = _pool[i].get();
            if (!item) {  // its object was destroyed behind the pool's back
                _pool.erase(_pool.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            if (!IsActive(item)) {
                _pool.erase(_pool.begin() + static_cast<std::ptrdiff_t>(i));
                _pool.emplace_back(item);
                SetActive(item, true);
                return item;
            }
            ++i;
        }
        T* made = SpawnItem();
        if (!made) return nullptr;
        _pool.emplace_back(made);
        // A copy of an inactive template would otherwise be handed out again at once.
        SetActive(made, true);
        return made;
    }

    [[nodiscard]] size_t Count() const { return _pool.size(); }
    [[nodiscard]] const std::vector<rq::Ref<T>>& Items() const { return _pool; }

protected:
    // For derived pools, which call Prewarm from their own constructor: a virtual call made from
    // the base constructor would never reach their overrides.
    BasePool(const rq::GameObject* templateObject, rq::GameObject* root)
        : _template(templateObject ? templateObject->GetComponent<T>() : nullptr), _root(root) {}

    void Prewarm(int count) {
        for (int i = 0; i < count; ++i) {
            T* item = SpawnItem();
            if (!item) return;
            SetActive(item, false);
            _pool.emplace_back(item);
        }
    }

    virtual T* SpawnItem() {
        rq::Transform* parent = _root ? _root->transform() : nullptr;
        if (const T* tmpl = _template.get()) return rq::Instantiate(tmpl, parent);
        const rq::TypeInfo* type = rq::TypeRegistry::Get().Of<T>();
        rq::GameObject* go = rq::GameObject::Create(type ? type->name : std::string("PoolItem"), parent);
        return go->AddComponent<T>();
    }
    [[nodiscard]] virtual bool IsActive(T* item) { return item->gameObject()->activeSelf(); }
    virtual void SetActive(T* item, bool enabled) { item->gameObject()->SetActive(enabled); }

    std::vector<rq::Ref<T>> _pool;  // most recently handed out last
    rq::Ref<T> _template;
    rq::Ref<rq::GameObject> _root;
};

}  // namespace PFramework
