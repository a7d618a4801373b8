// Base of everything that can be referred to by a handle: scene objects, components, assets.
// Handles are generation-checked slot ids, so a handle to a destroyed object reads as none.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Assert.h"

namespace rq {

class TypeInfo;

struct ObjectId {
    // Index starts at one so that zero can represent null.
    uint32_t index = 0;
    uint32_t generation = 0;
    constexpr bool operator==(const ObjectId&) const = default;
    explicit constexpr operator bool() const { return index != 0; }
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    [[nodiscard]] ObjectId id() const { return id_; }
    // Runtime type from the reflection registry (null for types that never registered).
    [[nodiscard]] virtual const TypeInfo* type() const { return nullptr; }

    // Looks a live object up by id; null when it was destroyed (or destroy was requested).
    static Object* Find(ObjectId id);
    // Called when destroy is requested: from here on every handle reads as none.
    void InvalidateHandles();
    [[nodiscard]] bool alive() const { return alive_; }

private:
    ObjectId id_;
    bool alive_ = true;
};

// A non-owning handle that knows when its target is gone. Compares equal to nullptr once destroyed.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}  // NOLINT
    Ref(T* p) : id_(p ? static_cast<const Object*>(p)->id() : ObjectId{}) {}  // NOLINT
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& o) : id_(o.id()) {}  // NOLINT

    [[nodiscard]] T* get() const {
        if (!id_) return nullptr;
        return static_cast<T*>(Object::Find(id_));
    }
    // Only on a live target: test the handle first where it may be gone.
    T* operator->() const {
        T* p = get();
        RQ_ASSERT(p != nullptr, "the handle's target is gone or was never set");
        return p;
    }
    T& operator*() const {
        T* p = get();
        RQ_ASSERT(p != nullptr, "the handle's target is gone or was never set");
        return *p;
    }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }  // NOLINT
    [[nodiscard]] ObjectId id() const { return id_; }
    void reset() { id_ = {}; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    template <class U>
    bool operator==(const Ref<U>& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }

private:
    ObjectId id_;
};

}  // namespace rq
