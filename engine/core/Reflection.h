// One field registry serves three uses: loading content from JSON, copying templates and live
// objects (with references inside the copied tree remapped), and writing/reading save files.
//
// A class takes part by declaring   static void Reflect(rq::TypeBuilder<Self>& t);
// and registering itself beside its own code (engine/core/Registration.h says when that runs):
//     RQ_COMPONENT(Game::ItemCoin, Game::ItemCollectable)     // components
//     RQ_RECORD(PFramework::AutoStepMove, PFramework::AutoStep) // polymorphic records, assets
// Plain records used only as field values need just Reflect().
#pragma once

#include <atomic>
#include <cmath>
#include <concepts>
#include <limits>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/FieldTraits.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Registration.h"

namespace rq {

struct FieldInfo {
    std::string name;
    std::function<void(void* self, const Json&, LoadContext&)> read;
    std::function<void(const void* self, Json&, SaveContext&)> write;
    std::function<void(void* dst, const void* src, CopyContext&)> copy;
};

struct MethodInfo {
    std::string name;
    // Kind of the single argument: none, bool, int, float, string.
    enum class Arg { None, Bool, Int, Float, String } arg = Arg::None;
    std::function<void(void* self, const Json& arg)> invoke;
};

class TypeInfo {
public:
    std::string name;                  // full name, e.g. "Game.ItemCoin"
    std::type_index baseType = typeid(void);  // nearest registered base, resolved on first use
    std::type_index cppType = typeid(void);
    bool isObject = false;             // derives from rq::Object (components, assets)
    bool isComponent = false;
    // Creates a fresh instance and returns it as a pointer to this very type (void* of T*).
    std::function<void*()> create;
    // Converts a T* (as void*) to a pointer of the immediate base.
    void* (*toBase)(void*) = nullptr;
    // Converts an Object* of this type to T* (as void*); only for object types.
    void* (*fromObject)(Object*) = nullptr;
    Object* (*toObject)(void*) = nullptr;
    // The language's own answer to "is this object a T" (object types only): what IsA must agree with.
    bool (*isInstance)(const Object*) = nullptr;
    void (*destroy)(void*) = nullptr;
    std::vector<FieldInfo> fields;     // own fields, in declaration order
    std::vector<MethodInfo> methods;

    // Resolved lazily because registrations in other files may run later during start-up; kept
    // once found, since component lookups walk this chain on every call.
    [[nodiscard]] const TypeInfo* Base() const;
    void ForgetBase() { baseCache_.store(nullptr, std::memory_order_release); }
    [[nodiscard]] bool IsA(const TypeInfo* other) const {
        for (auto* t = this; t; t = t->Base())
            if (t == other) return true;
        return false;
    }
    // Searches this type and its bases; `owner` receives the declaring type.
    [[nodiscard]] const FieldInfo* FindField(const std::string& n, const TypeInfo** owner = nullptr) const;
    [[nodiscard]] const MethodInfo* FindMethod(const std::string& n, const TypeInfo** owner = nullptr) const;
    // Pointer to `level` (this type or a base) from a pointer to this type.
    [[nodiscard]] void* CastTo(void* self, const TypeInfo* level) const;

    // Whole-record operations over all fields, bases first.
    // With `defaults` (another instance of this type, as freshly made), a field that fails is
    // reported as a content error and takes its value from there; the other fields still read.
    void ReadFields(void* self, const Json& j, LoadContext& ctx, const void* defaults = nullptr) const;
    void WriteFields(const void* self, Json& j, SaveContext& ctx) const;
    void CopyFields(void* dst, const void* src, CopyContext& ctx) const;

private:
    // Content may be read on a loading thread while the main thread looks components up.
    mutable std::atomic<const TypeInfo*> baseCache_{nullptr};
};

class TypeRegistry {
public:
    static TypeRegistry& Get();
    [[nodiscard]] const TypeInfo* Find(const std::string& name) const;
    [[nodiscard]] const TypeInfo* Find(std::type_index t) const;
    template <class T>
    [[nodiscard]] const TypeInfo* Of() const { return Find(std::type_index(typeid(T))); }
    // The dynamic type of a polymorphic object (null when its exact type never registered).
    template <class T>
    [[nodiscard]] const TypeInfo* DynamicOf(const T* p) const { return p ? Find(std::type_index(typeid(*p))) : nullptr; }
    TypeInfo* Add(std::unique_ptr<TypeInfo> info);
    [[nodiscard]] std::vector<const TypeInfo*> All() const;
    [[nodiscard]] TypeInfo* FindMutable(std::type_index t) const;
    void Rename(TypeInfo* info, const std::string& name);

private:
    std::unordered_map<std::string, TypeInfo*> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
    std::vector<std::unique_ptr<TypeInfo>> owned_;
};

// ---------------------------------------------------------------------------------------------
// Field traits that need the registry: handles, records, polymorphic records.

template <class T>
class TypeBuilder;
// True only when T declares its own Reflect (an inherited one would register the base's fields twice).
template <class T>
concept Reflectable = requires { static_cast<void (*)(TypeBuilder<T>&)>(&T::Reflect); };

// Handles to scene objects and components. Content writes "#id" (same file), "@template" (a template's
// root, or its component of the wanted type) or null.
namespace detail {
Object* ReadReference(const Json& j, const TypeInfo* wanted, bool wantsGameObject, LoadContext& c, bool& ok);
}
template <class T>
struct FieldTraits<Ref<T>> {
    static void Read(const Json& j, Ref<T>& v, LoadContext& c);
    static void Write(const Ref<T>& v, Json& j, SaveContext&) { j = nullptr; (void)v; }
    static void Copy(Ref<T>& d, const Ref<T>& s, CopyContext& c) {
        Object* o = c.Map(static_cast<Object*>(s.get()));
        d = Ref<T>(static_cast<T*>(o));
    }
};

template <Reflectable T>
struct FieldTraits<T, std::enable_if_t<!std::is_base_of_v<Object, T>>> {
    static const TypeInfo* Info();
    static void Read(const Json& j, T& v, LoadContext& c) {
        if (!detail::CheckKind(c, j.is_object(), "an object", j)) return;
        Info()->ReadFields(&v, j, c);
    }
    static void Write(const T& v, Json& j, SaveContext& c) {
        j = Json::object();
        Info()->WriteFields(&v, j, c);
    }
    static void Copy(T& d, const T& s, CopyContext& c) { Info()->CopyFields(&d, &s, c); }
};

// Polymorphic records: {"$type": "PFramework.AutoStepMove", ...fields}.
namespace detail {
void* ReadPolymorphic(const Json& j, const TypeInfo* base, LoadContext& c, const TypeInfo** dynType);
}
template <class T>
struct FieldTraits<std::unique_ptr<T>> {
    static void Read(const Json& j, std::unique_ptr<T>& v, LoadContext& c);
    static void Write(const std::unique_ptr<T>& v, Json& j, SaveContext& c);
    static void Copy(std::unique_ptr<T>& d, const std::unique_ptr<T>& s, CopyContext& c);
};

// ---------------------------------------------------------------------------------------------

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class C, class F>
    TypeBuilder& Field(const char* name, F C::*member) {
        static_assert(std::is_base_of_v<C, T> || std::is_same_v<C, T>);
        FieldInfo f;
        f.name = name;
        f.read = [member](void* self, const Json& j, LoadContext& c) {
            FieldTraits<F>::Read(j, static_cast<T*>(self)->*member, c);
        };
        f.write = [member](const void* self, Json& j, SaveContext& c) {
            FieldTraits<F>::Write(static_cast<const T*>(self)->*member, j, c);
        };
        f.copy = [member](void* d, const void* s, CopyContext& c) {
            FieldTraits<F>::Copy(static_cast<T*>(d)->*member, static_cast<const T*>(s)->*member, c);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // Methods callable from configurable event lists in content.
    template <class C>
    TypeBuilder& Method(const char* name, void (C::*m)()) {
        return AddMethod(name, MethodInfo::Arg::None, [m](void* s, const Json&) { (static_cast<T*>(s)->*m)(); });
    }
    template <class C>
    TypeBuilder& Method(const char* name, void (C::*m)(bool)) {
        return AddMethod(name, MethodInfo::Arg::Bool,
                         [m](void* s, const Json& a) { (static_cast<T*>(s)->*m)(a.is_boolean() && a.get<bool>()); });
    }
    template <class C>
    TypeBuilder& Method(const char* name, void (C::*m)(int)) {
        // Arguments are checked when the list loads; one that does not fit still never converts.
        return AddMethod(name, MethodInfo::Arg::Int, [m](void* s, const Json& a) {
            int v = 0;
            (void)detail::ToInteger(a, v);
            (static_cast<T*>(s)->*m)(v);
        });
    }
    template <class C>
    TypeBuilder& Method(const char* name, void (C::*m)(float)) {
        return AddMethod(name, MethodInfo::Arg::Float, [m](void* s, const Json& a) {
            float v = 0.0f;
            (void)detail::ToFloat(a, v);
            (static_cast<T*>(s)->*m)(v);
        });
    }
    template <class C>
    TypeBuilder& Method(const char* name, void (C::*m)(const std::string&)) {
        return AddMethod(name, MethodInfo::Arg::String, [m](void* s, const Json& a) {
            (static_cast<T*>(s)->*m)(a.is_string() ? a.get<std::string>() : std::string());
        });
    }

private:
    TypeBuilder& AddMethod(const char* name, MethodInfo::Arg arg, std::function<void(void*, const Json&)> fn) {
        info_.methods.push_back(MethodInfo{name, arg, std::move(fn)});
        return *this;
    }
    TypeInfo& info_;
};

namespace detail {
std::string FullName(const char* cppName);  // "Game::ItemCoin" -> "Game.ItemCoin"

void Rename(TypeInfo* info, const std::string& name);

template <class T, class Base>
TypeInfo* MakeTypeInfo(const std::string& name) {
    // A plain record may have been built on first use before its named registration ran.
    if (TypeInfo* existing = TypeRegistry::Get().FindMutable(std::type_index(typeid(T)))) {
        if constexpr (!std::is_void_v<Base>) {
            existing->baseType = std::type_index(typeid(Base));
            existing->toBase = [](void* p) -> void* { return static_cast<Base*>(static_cast<T*>(p)); };
            existing->ForgetBase();
        }
        Rename(existing, name);
        return existing;
    }
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->cppType = std::type_index(typeid(T));
    if constexpr (!std::is_void_v<Base>) {
        static_assert(std::is_base_of_v<Base, T>, "the registered base must be a base of the type");
        info->baseType = std::type_index(typeid(Base));
        info->toBase = [](void* p) -> void* { return static_cast<Base*>(static_cast<T*>(p)); };
    }
    if constexpr (std::is_base_of_v<Object, T>) {
        info->isObject = true;
        info->isComponent = std::is_base_of_v<Component, T>;
        info->fromObject = [](Object* o) -> void* { return static_cast<T*>(o); };
        info->toObject = [](void* p) -> Object* { return static_cast<T*>(p); };
        info->isInstance = [](const Object* o) { return dynamic_cast<const T*>(o) != nullptr; };
    }
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        info->create = []() -> void* { return new T(); };
        info->destroy = [](void* p) { delete static_cast<T*>(p); };
    }
    TypeInfo* raw = TypeRegistry::Get().Add(std::move(info));
    if constexpr (Reflectable<T>) {
        TypeBuilder<T> b(*raw);
        T::Reflect(b);
    }
    return raw;
}

// Builds (once) the field table of a plain record that was never registered by name.
template <class T>
const TypeInfo* RecordInfo() {
    if (auto* t = TypeRegistry::Get().Of<T>()) return t;
    return MakeTypeInfo<T, void>(std::string("(record ") + typeid(T).name() + ")");
}
}  // namespace detail

template <Reflectable T>
const TypeInfo* FieldTraits<T, std::enable_if_t<!std::is_base_of_v<Object, T>>>::Info() {
    static const TypeInfo* info = detail::RecordInfo<T>();
    return info;
}

template <class T>
void FieldTraits<Ref<T>>::Read(const Json& j, Ref<T>& v, LoadContext& c) {
    const TypeInfo* wanted = std::is_same_v<T, GameObject> ? nullptr : TypeRegistry::Get().Of<T>();
    if (j.is_null()) {
        v = nullptr;
        return;
    }
    // Assigned once the whole tree exists (the target may come later in the file).
    Ref<T>* target = &v;
    LoadContext* ctx = &c;
    std::vector<std::string> path = c.path;
    Json copy = j;
    c.AddFixup([target, ctx, path, copy, wanted]() mutable {
        auto saved = ctx->path;
        ctx->path = path;
        bool good = true;
        Object* o = detail::ReadReference(copy, wanted, std::is_same_v<T, GameObject>, *ctx, good);
        if (good) {
            T* p = o ? dynamic_cast<T*>(o) : nullptr;
            if (o && !p) ctx->Problem("reference has the wrong type");
            *target = Ref<T>(p);
        }
        ctx->path = saved;
    });
}

template <class T>
void FieldTraits<std::unique_ptr<T>>::Read(const Json& j, std::unique_ptr<T>& v, LoadContext& c) {
    if (j.is_null()) {
        v.reset();
        return;
    }
    const TypeInfo* base = TypeRegistry::Get().Of<T>();
    if (!base) c.Fail(std::string("polymorphic base type is not registered: ") + typeid(T).name());
    const TypeInfo* dyn = nullptr;
    void* p = detail::ReadPolymorphic(j, base, c, &dyn);
    if (!p) return;
    v.reset(static_cast<T*>(dyn->CastTo(p, base)));
}

template <class T>
void FieldTraits<std::unique_ptr<T>>::Write(const std::unique_ptr<T>& v, Json& j, SaveContext& c) {
    if (!v) {
        j = nullptr;
        return;
    }
    const TypeInfo* dyn = TypeRegistry::Get().DynamicOf(v.get());
    j = Json::object();
    if (!dyn) return;
    j["$type"] = dyn->name;
    dyn->WriteFields(dynamic_cast<const void*>(v.get()), j, c);
}

template <class T>
void FieldTraits<std::unique_ptr<T>>::Copy(std::unique_ptr<T>& d, const std::unique_ptr<T>& s, CopyContext& c) {
    if (!s) {
        d.reset();
        return;
    }
    const TypeInfo* dyn = TypeRegistry::Get().DynamicOf(s.get());
    const TypeInfo* base = TypeRegistry::Get().Of<T>();
    if (!dyn || !dyn->create || !base) {
        d.reset();
        return;
    }
    void* p = dyn->create();
    dyn->CopyFields(p, dynamic_cast<const void*>(s.get()), c);
    d.reset(static_cast<T*>(dyn->CastTo(p, base)));
}

}  // namespace rq

// Registers a type under its full name ("Game::ItemCoin" becomes "Game.ItemCoin") when the module's
// generated registration runs (engine/core/Registration.h). Use at global namespace scope of a .cpp,
// one line per type; Base must be the nearest registered base (or void).
#define RQ_REGISTER_TYPE(Type, Base)                                                               \
    template <>                                                                                     \
    void ::rq::detail::RegisterType<Type>() {                                                       \
        ::rq::detail::MakeTypeInfo<Type, Base>(::rq::detail::FullName(#Type));                      \
    }
#define RQ_COMPONENT(Type, Base) RQ_REGISTER_TYPE(Type, Base)
#define RQ_RECORD(Type, Base) RQ_REGISTER_TYPE(Type, Base)

// Use at global namespace scope: RQ_ENUM_NAMES(Game::Foo::Kind, {"A", Game::Foo::Kind::A}, ...)
#define RQ_ENUM_NAMES(Enum, ...)                                                                   \
    template <>                                                                                     \
    struct rq::EnumNames<Enum> {                                                                    \
        static const std::vector<std::pair<std::string, Enum>>* Get() {                             \
            static const std::vector<std::pair<std::string, Enum>> names = {__VA_ARGS__};           \
            return &names;                                                                          \
        }                                                                                           \
    };
