// Reading, writing and copying one field's value: the contexts a read runs in, the error it
// raises, and the traits of plain values (numbers, strings, enums, vectors, colours, lists).
// Every number content gives is range-checked here: integers within their type, floats finite,
// coordinates within kMaxContentCoordinate. Handles, records and polymorphic values, which need
// the type registry, are in Reflection.h.
#pragma once

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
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

// ---------------------------------------------------------------------------------------------
// Field traits: how one C++ type reads from JSON, writes to JSON and copies.

template <class T, class Enable = void>
struct FieldTraits;  // a compile error here means the field type is not supported yet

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

}  // namespace rq
