// One field registry serves three uses: loading content from JSON, copying templates and live
// objects (with references inside the copied tree remapped), and writing/reading save files.
//
// A class takes part by declaring   static void Reflect(rq::TypeBuilder<Self>& t);
// and registering itself beside its own code:
//     RQ_COMPONENT(Game::ItemCoin, Game::ItemCollectable)     // components
//     RQ_RECORD(PFramework::AutoStepMove, PFramework::AutoStep) // polymorphic records, assets
// Plain records used only as field values need just Reflect().
#pragma once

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

#include "engine/core/JsonReader.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace rq {

// The largest magnitude content may give a coordinate of a vector, position, rotation, scale or
// rectangle. Levels span a few hundred units; far beyond that float steps grow past a pixel and
// Box2D asserts, so a bigger value is a broken file, not a big level.
inline constexpr float kMaxContentCoordinate = 1e6f;

class GameObject;
class Component;
class TypeInfo;

// Bad content: the message always starts with the file and the JSON path.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Resolves references found in content: "#id" inside the file being loaded, "@name" for templates.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    // Returns null when no object carries that id.
    virtual Object* ResolveLocal(const std::string& id, const TypeInfo* wanted) = 0;
    // Throws ContentError when the template cannot be loaded.
    virtual GameObject* ResolveTemplate(const std::string& name) = 0;
};

struct LoadContext {
    std::string file;
    std::vector<std::string> path;
    // Save files: unknown members are ignored and values of the wrong kind keep their default.
    bool lenient = false;
    ReferenceResolver* resolver = nullptr;
    // References are assigned after the whole tree exists, so they may point forwards. Each fixup
    // remembers the object being built when it was added, so a reference that fails can take that
    // object out rather than the whole file.
    struct Fixup {
        std::function<void()> run;
        Object* owner = nullptr;
    };
    std::vector<Fixup> fixups;
    Object* owner = nullptr;
    std::vector<std::string> warnings;

    [[nodiscard]] std::string PathString() const;
    // "file: path: message", the form of every content error.
    [[nodiscard]] std::string Message(const std::string& message) const;
    [[noreturn]] void Fail(const std::string& message) const;
    // In lenient mode records a warning and returns; otherwise throws.
    void Problem(const std::string& message);
    void AddFixup(std::function<void()> run) { fixups.push_back({std::move(run), owner}); }
    using FixupError = std::function<void(const ContentError&, Object* owner)>;
    // Runs every fixup (and those they add). Without `onError` the first failure throws; with it,
    // each failure is handed over with its owner and the rest still run.
    void RunFixups(const FixupError& onError = nullptr);

    struct Scope {
        LoadContext& ctx;
        Scope(LoadContext& c, std::string segment) : ctx(c) { ctx.path.push_back(std::move(segment)); }
        ~Scope() { ctx.path.pop_back(); }
    };
};

struct SaveContext {
    // Save files hold plain values only; references are written as null.
    bool allowReferences = false;
};

struct CopyContext {
    std::unordered_map<const Object*, Object*> map;
    // References into the copied tree point at the copy; references outside it stay.
    [[nodiscard]] Object* Map(Object* o) const {
        if (!o) return nullptr;
        auto it = map.find(o);
        return it == map.end() ? o : it->second;
    }
};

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
    void (*destroy)(void*) = nullptr;
    std::vector<FieldInfo> fields;     // own fields, in declaration order
    std::vector<MethodInfo> methods;

    // Resolved lazily because registrations in other files may run later during start-up.
    [[nodiscard]] const TypeInfo* Base() const;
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
// Field traits: how one C++ type reads from JSON, writes to JSON and copies.

template <class T, class Enable = void>
struct FieldTraits;  // a compile error here means the field type is not supported yet

template <class T>
class TypeBuilder;
// True only when T declares its own Reflect (an inherited one would register the base's fields twice).
template <class T>
concept Reflectable = requires { static_cast<void (*)(TypeBuilder<T>&)>(&T::Reflect); };

template <class T>
struct EnumNames {
    // Specialise (see RQ_ENUM_NAMES) to let content name enum values.
    static const std::vector<std::pair<std::string, T>>* Get() { return nullptr; }
};

namespace detail {
[[noreturn]] void WrongKind(LoadContext& c, const char* expected, const Json& got);
bool CheckKind(LoadContext& c, bool ok, const char* expected, const Json& got);
// "a string", "an array", "1e+30", "NaN": what a value is, for messages.
std::string Describe(const Json& j);

// A JSON integer, or a whole floating-point number, that T can hold; false (out untouched) for
// anything else, so nothing wraps or converts out of range.
template <class T>
[[nodiscard]] bool ToInteger(const Json& j, T& out) {
    if (j.is_number_unsigned()) {
        auto u = j.get<Json::number_unsigned_t>();
        if (!std::in_range<T>(u)) return false;
        out = static_cast<T>(u);
        return true;
    }
    if (j.is_number_integer()) {
        auto i = j.get<Json::number_integer_t>();
        if (!std::in_range<T>(i)) return false;
        out = static_cast<T>(i);
        return true;
    }
    if (j.is_number_float()) {
        double d = j.get<double>();
        // Range first: converting NaN or an out-of-range double to an integer is undefined.
        if (d >= static_cast<double>(std::numeric_limits<T>::min()) &&
            d < std::ldexp(1.0, std::numeric_limits<T>::digits) && d == std::trunc(d)) {
            out = static_cast<T>(d);
            return true;
        }
    }
    return false;
}
// Reports why `j` is not an integer in min..max.
void IntegerProblem(LoadContext& c, const Json& j, const std::string& min, const std::string& max);
template <class T>
bool ReadInteger(const Json& j, T& out, LoadContext& c) {
    if (ToInteger(j, out)) return true;
    IntegerProblem(c, j, std::to_string(+std::numeric_limits<T>::min()), std::to_string(+std::numeric_limits<T>::max()));
    return false;
}

// The most a floating-point field may hold: what T can represent (a double past a float's range
// would convert to infinity, or worse).
template <class T>
constexpr double FloatLimit() {
    return std::numeric_limits<T>::max() < std::numeric_limits<double>::max()
               ? static_cast<double>(std::numeric_limits<T>::max())
               : std::numeric_limits<double>::max();
}
// A finite number no larger in magnitude than `limit`; false (out untouched) for anything else.
template <class T>
[[nodiscard]] bool ToFloat(const Json& j, T& out, double limit = FloatLimit<T>()) {
    if (!j.is_number()) return false;
    double d = j.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > limit) return false;
    out = static_cast<T>(d);
    return true;
}
void FloatProblem(LoadContext& c, const Json& j, double limit);
template <class T>
bool ReadFloat(const Json& j, T& out, LoadContext& c, double limit = FloatLimit<T>()) {
    if (ToFloat(j, out, limit)) return true;
    FloatProblem(c, j, limit);
    return false;
}
}  // namespace detail

template <>
struct FieldTraits<bool> {
    static void Read(const Json& j, bool& v, LoadContext& c) {
        if (detail::CheckKind(c, j.is_boolean(), "a boolean", j)) v = j.get<bool>();
    }
    static void Write(const bool& v, Json& j, SaveContext&) { j = v; }
    static void Copy(bool& d, const bool& s, CopyContext&) { d = s; }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(const Json& j, T& v, LoadContext& c) { detail::ReadInteger(j, v, c); }
    static void Write(const T& v, Json& j, SaveContext&) { j = v; }
    static void Copy(T& d, const T& s, CopyContext&) { d = s; }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void Read(const Json& j, T& v, LoadContext& c) { detail::ReadFloat(j, v, c); }
    static void Write(const T& v, Json& j, SaveContext&) { j = v; }
    static void Copy(T& d, const T& s, CopyContext&) { d = s; }
};

template <>
struct FieldTraits<std::string> {
    static void Read(const Json& j, std::string& v, LoadContext& c) {
        if (detail::CheckKind(c, j.is_string(), "a string", j)) v = j.get<std::string>();
    }
    static void Write(const std::string& v, Json& j, SaveContext&) { j = v; }
    static void Copy(std::string& d, const std::string& s, CopyContext&) { d = s; }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_enum_v<T>>> {
    using U = std::underlying_type_t<T>;
    static void Read(const Json& j, T& v, LoadContext& c) {
        if (j.is_number()) {
            U u{};
            if (detail::ReadInteger(j, u, c)) v = static_cast<T>(u);
            return;
        }
        if (j.is_string()) {
            if (auto* names = EnumNames<T>::Get()) {
                for (auto& [n, val] : *names)
                    if (n == j.get<std::string>()) {
                        v = val;
                        return;
                    }
                c.Problem("unknown value \"" + j.get<std::string>() + "\"");
                return;
            }
        }
        detail::CheckKind(c, false, "an enumeration value", j);
    }
    static void Write(const T& v, Json& j, SaveContext&) { j = static_cast<U>(v); }
    static void Copy(T& d, const T& s, CopyContext&) { d = s; }
};

template <>
struct FieldTraits<Vector2> {
    static void Read(const Json& j, Vector2& v, LoadContext& c);
    static void Write(const Vector2& v, Json& j, SaveContext&) { j = Json::array({v.x, v.y}); }
    static void Copy(Vector2& d, const Vector2& s, CopyContext&) { d = s; }
};
template <>
struct FieldTraits<Vector3> {
    static void Read(const Json& j, Vector3& v, LoadContext& c);
    static void Write(const Vector3& v, Json& j, SaveContext&) { j = Json::array({v.x, v.y, v.z}); }
    static void Copy(Vector3& d, const Vector3& s, CopyContext&) { d = s; }
};
template <>
struct FieldTraits<Color> {
    // "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1.
    static void Read(const Json& j, Color& v, LoadContext& c);
    static void Write(const Color& v, Json& j, SaveContext&) { j = Json::array({v.r, v.g, v.b, v.a}); }
    static void Copy(Color& d, const Color& s, CopyContext&) { d = s; }
};
template <>
struct FieldTraits<Rect> {
    static void Read(const Json& j, Rect& v, LoadContext& c);
    static void Write(const Rect& v, Json& j, SaveContext&) { j = Json::array({v.x, v.y, v.width, v.height}); }
    static void Copy(Rect& d, const Rect& s, CopyContext&) { d = s; }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static void Read(const Json& j, std::vector<T>& v, LoadContext& c) {
        if (!detail::CheckKind(c, j.is_array(), "an array", j)) return;
        v.clear();
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            LoadContext::Scope s(c, "[" + std::to_string(i) + "]");
            FieldTraits<T>::Read(j[i], v[i], c);
        }
    }
    static void Write(const std::vector<T>& v, Json& j, SaveContext& c) {
        j = Json::array();
        for (auto& e : v) {
            Json x;
            FieldTraits<T>::Write(e, x, c);
            j.push_back(std::move(x));
        }
    }
    static void Copy(std::vector<T>& d, const std::vector<T>& s, CopyContext& c) {
        d.clear();
        d.resize(s.size());
        for (size_t i = 0; i < s.size(); ++i) FieldTraits<T>::Copy(d[i], s[i], c);
    }
};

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
        }
        Rename(existing, name);
        return existing;
    }
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->cppType = std::type_index(typeid(T));
    if constexpr (!std::is_void_v<Base>) {
        info->baseType = std::type_index(typeid(Base));
        info->toBase = [](void* p) -> void* { return static_cast<Base*>(static_cast<T*>(p)); };
    }
    if constexpr (std::is_base_of_v<Object, T>) {
        info->isObject = true;
        info->isComponent = std::is_base_of_v<Component, T>;
        info->fromObject = [](Object* o) -> void* { return static_cast<T*>(o); };
        info->toObject = [](void* p) -> Object* { return static_cast<T*>(p); };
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

#define RQ_DETAIL_CAT2(a, b) a##b
#define RQ_DETAIL_CAT(a, b) RQ_DETAIL_CAT2(a, b)

// Registers a type under its full name ("Game::ItemCoin" becomes "Game.ItemCoin").
// Base must be the nearest registered base (or void).
#define RQ_REGISTER_TYPE(Type, Base)                                                               \
    namespace {                                                                                     \
    [[maybe_unused]] const ::rq::TypeInfo* const RQ_DETAIL_CAT(rq_type_reg_, __LINE__) =            \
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
