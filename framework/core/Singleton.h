// Components reachable from anywhere. Singleton<T> lives with its scene; HardSingleton<T> survives
// scene loads. T is the concrete component type and must be registered (RQ_COMPONENT).
#pragma once

#include <mutex>
#include <string>

#include "engine/core/GameObject.h"
#include "framework/core/CacheComponent.h"

namespace PFramework {

namespace detail {
std::string SingletonObjectName(const rq::TypeInfo* type);
}

template <class T>
class Singleton : public CacheComponent {
public:
    [[nodiscard]] static T* Instance() { return GetInstance(false); }
    [[nodiscard]] static T* SafeInstance() { return GetInstance(true); }

    static T* GetInstance(bool safeGet) {
        std::lock_guard<std::recursive_mutex> guard(lock_);
        if (!instance_) instance_ = rq::FindObjectOfType<T>();
        if (safeGet && !instance_) {
            rq::GameObject* go = rq::GameObject::Create(detail::SingletonObjectName(rq::TypeRegistry::Get().Of<T>()));
            T* made = go->AddComponent<T>();
            instance_ = made;
        }
        return instance_.get();
    }

protected:
    void InternalAwake() override {
        // A second component is left alone: neither registered nor destroyed.
        if (!instance_) instance_ = static_cast<T*>(this);
    }
    void InternalDestroy() override {
        // Whichever component was registered, the registration goes.
        instance_ = nullptr;
    }

private:
    static inline rq::Ref<T> instance_;
    static inline std::recursive_mutex lock_;
};

template <class T>
class HardSingleton : public Singleton<T> {
protected:
    void InternalAwake() override {
        Singleton<T>::InternalAwake();
        // Survives scene loads even when it did not become the registered instance.
        rq::DontDestroyOnLoad(this->gameObject());
    }
    // The registration stays; a destroyed instance reads as none through its handle.
    void InternalDestroy() override {}
};

}  // namespace PFramework
