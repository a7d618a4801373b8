/*
 * Turns JSON into C++ objects and back by way of type, field and method tables held in one
 * registry. TypeInfo walks from a type to its bases, converts the object pointer for each level
 * and calls the field's own read, write or copy function. LoadContext carries the path shown in
 * messages and decides whether a problem throws or is only noted. Handles are filled in late:
 * reading queues fixups, and RunFixups must follow once the targets exist. The detail functions
 * check values and resolve references and polymorphic records, and the field traits at the end
 * read vectors, colours and rectangles.
 */
#include "engine/core/Reflection.h"

#include <cfloat>
#include <cstdio>

#include "engine/core/Component.h"
#include "engine/core/Failure.h"
#include "engine/core/GameObject.h"

namespace rq {

// Index parts join without a dot: "items", "[2]", "pos" becomes "items[2].pos".
std::string LoadContext::PathString() const {
    std::string s;
    for (const auto& p : path) {
        if (!s.empty() && p[0] != '[') s += '.';
        s += p;
    }
    return s.empty() ? "(root)" : s;
}

std::string LoadContext::Message(const std::string& message) const { return file + ": " + PathString() + ": " + message; }

void LoadContext::Fail(const std::string& message) const { throw ContentError(Message(message)); }

// Returns normally in lenient mode, so a caller must still stop and leave its value alone
// afterwards. Otherwise it throws and nothing after the call runs.
void LoadContext::Problem(const std::string& message) {
    if (lenient) {
        // A hostile save can hold a problem per byte; the first few say enough.
        constexpr size_t kMaxWarnings = 100;
        if (warnings.size() < kMaxWarnings) warnings.push_back(Message(message));
        return;
    }
    Fail(message);
}

void LoadContext::RunFixups(const FixupError& onError) {
    // Fixups may add more (a reference inside a freshly resolved record); run until none remain.
    const std::vector<std::string> base = path;
    while (!fixups.empty()) {
        // Taking the batch out first lets a running fixup append to fixups without invalidating
        // the loop below.
        auto list = std::move(fixups);
        fixups.clear();
        for (auto& f : list) {
            try {
                f.run();
            } catch (const ContentError& e) {
                // A fixup switches the path to its own, and a throw skips its restoring step, so
                // the path is put back here. Without a handler the first error ends the run and
                // the rest of the batch is lost.
                path = base;
                if (!onError) throw;
                onError(e, f.owner);
            }
        }
    }
}

const TypeInfo* TypeInfo::Base() const {
    // Pairs with the release store below: a thread that sees the cached pointer also sees what was
    // written to that entry before it was stored.
    if (const TypeInfo* b = baseCache_.load(std::memory_order_acquire)) return b;
    // void marks a type with no base. A null from the lookup below means instead that the base has
    // not registered yet.
    if (baseType == std::type_index(typeid(void))) return nullptr;
    const TypeInfo* b = TypeRegistry::Get().Find(baseType);
    // Entries are never removed, so a found base stays valid; a missing one is looked for again.
    if (b) baseCache_.store(b, std::memory_order_release);
    return b;
}

// Searches from the most derived type upwards, so a field there hides one of the same name in a
// base. The result points into the owner's vector and does not survive fields being added to it;
// owner stays untouched when nothing is found.
const FieldInfo* TypeInfo::FindField(const std::string& n, const TypeInfo** owner) const {
    for (auto* t = this; t; t = t->Base())
        for (auto& f : t->fields)
            if (f.name == n) {
                if (owner) *owner = t;
                return &f;
            }
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(const std::string& n, const TypeInfo** owner) const {
    for (auto* t = this; t; t = t->Base())
        for (auto& m : t->methods)
            if (m.name == n) {
                if (owner) *owner = t;
                return &m;
            }
    return nullptr;
}

// Climbs one base at a time because a base may sit at a different address than the derived object.
// self must point to exactly this type; the result is null when level is not on the chain.
void* TypeInfo::CastTo(void* self, const TypeInfo* level) const {
    const TypeInfo* t = this;
    while (t && t != level) {
        if (!t->toBase) return nullptr;
        self = t->toBase(self);
        t = t->Base();
    }
    return t ? self : nullptr;
}

// Visits the keys of the JSON, not the fields of the type, so a field missing from the content
// keeps the value it has. Each read function expects a pointer to the type that declared the
// field, hence the cast to owner.
void TypeInfo::ReadFields(void* self, const Json& j, LoadContext& ctx, const void* defaults) const {
    if (!j.is_object()) {
        ctx.Problem("expected an object of fields for " + name + ", got " + detail::Describe(j));
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (!key.empty() && key[0] == '$') continue;  // "$type" and other markers
        const TypeInfo* owner = nullptr;
        const FieldInfo* f = FindField(key, &owner);
        LoadContext::Scope s(ctx, key);
        if (!f) {
            // An unknown key has no field to reset, so with defaults a strict load logs it and
            // goes on.
            if (defaults && !ctx.lenient) Log::ContentError(ctx.Message("unknown field \"" + key + "\" for " + name));
            else ctx.Problem("unknown field \"" + key + "\" for " + name);
            continue;
        }
        if (!defaults) {
            f->read(CastTo(self, owner), it.value(), ctx);
            continue;
        }
        // References this field added point into a value about to be reset.
        const size_t fixupsBefore = ctx.fixups.size();
        // Catching per field keeps one bad value from abandoning the rest of the record. Problem
        // does not throw in lenient mode, so a lenient load gets here only for errors thrown
        // outright.
        try {
            f->read(CastTo(self, owner), it.value(), ctx);
        } catch (const ContentError& e) {
            Log::ContentError(e.what());
            // With 4 fixups queued before the field and 6 now, the last 2 are dropped; they would
            // otherwise write into a value that has been replaced.
            ctx.fixups.resize(fixupsBefore);
            CopyContext plain;
            f->copy(CastTo(self, owner), CastTo(const_cast<void*>(defaults), owner), plain);
        }
    }
}

void TypeInfo::WriteFields(const void* self, Json& j, SaveContext& ctx) const {
    // Bases first so files read naturally top-down.
    std::vector<const TypeInfo*> chain;
    for (auto* t = this; t; t = t->Base()) chain.push_back(t);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        void* p = CastTo(const_cast<void*>(self), *it);
        for (auto& f : (*it)->fields) {
            Json v;
            f.write(p, v, ctx);
            // If two levels declare the same name, the derived value is written later and stays,
            // which matches the field that FindField picks when reading.
            j[f.name] = std::move(v);
        }
    }
}

// src and dst must both be of this type. All levels share one ctx, through which handles are
// mapped to their copies.
void TypeInfo::CopyFields(void* dst, const void* src, CopyContext& ctx) const {
    for (auto* t = this; t; t = t->Base()) {
        void* d = CastTo(dst, t);
        void* s = CastTo(const_cast<void*>(src), t);
        for (auto& f : t->fields) f.copy(d, s, ctx);
    }
}

TypeRegistry& TypeRegistry::Get() {
    static TypeRegistry registry;
    return registry;
}

const TypeInfo* TypeRegistry::Find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index t) const { return FindMutable(t); }

TypeInfo* TypeRegistry::FindMutable(std::type_index t) const {
    auto it = byType_.find(t);
    return it == byType_.end() ? nullptr : it->second;
}

// The vector owns the entry and the maps hold bare pointers. These stay valid as the vector grows,
// since each TypeInfo lives in its own allocation.
TypeInfo* TypeRegistry::Add(std::unique_ptr<TypeInfo> info) {
    TypeInfo* raw = info.get();
    byName_[raw->name] = raw;
    byType_[raw->cppType] = raw;
    owned_.push_back(std::move(info));
    return raw;
}

void TypeRegistry::Rename(TypeInfo* info, const std::string& name) {
    if (info->name == name) return;
    // Drop the provisional name a plain record got before its named registration ran.
    auto it = byName_.find(info->name);
    // The old name may have been taken over by another type since, so the entry goes only if it
    // still leads here.
    if (it != byName_.end() && it->second == info) byName_.erase(it);
    info->name = name;
    byName_[name] = info;
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::vector<const TypeInfo*> v;
    for (auto& o : owned_) v.push_back(o.get());
    return v;
}

namespace detail {

void Rename(TypeInfo* info, const std::string& name) { TypeRegistry::Get().Rename(info, name); }

// Drops spaces and puts no dot for a leading "::", so ":: Game :: ItemCoin" also gives
// "Game.ItemCoin".
std::string FullName(const char* cppName) {
    std::string s(cppName);
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == ':' && i + 1 < s.size() && s[i + 1] == ':') {
            if (!out.empty()) out += '.';
            ++i;
        } else if (s[i] != ' ') {
            out += s[i];
        }
    }
    return out;
}

std::string Describe(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::string: return "a string";
        case Json::value_t::array: return "an array";
        case Json::value_t::object: return "an object";
        // dump() would print NaN and the infinities as "null", so they get their own words.
        case Json::value_t::number_float: {
            double d = j.get<double>();
            if (std::isnan(d)) return "NaN";
            if (std::isinf(d)) return d > 0 ? "infinity" : "-infinity";
            return j.dump();
        }
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return j.dump();
        default: return "a " + std::string(j.type_name());
    }
}

void IntegerProblem(LoadContext& c, const Json& j, const std::string& min, const std::string& max) {
    // Any number gets the message with the range: 2.5 for 0..255 reads "expected an integer in
    // 0..255, got 2.5".
    if (!j.is_number()) c.Problem("expected an integer, got " + Describe(j));
    else c.Problem("expected an integer in " + min + ".." + max + ", got " + Describe(j));
}

void FloatProblem(LoadContext& c, const Json& j, double limit) {
    if (!j.is_number()) {
        c.Problem("expected a number, got " + Describe(j));
        return;
    }
    // Even the longest "%g" result, such as -1.79769e+308, fits with room to spare.
    char bound[32];
    std::snprintf(bound, sizeof bound, "%g", limit);
    c.Problem(std::string("expected a finite number between -") + bound + " and " + bound + ", got " + Describe(j));
}

// Throws even in lenient mode, unlike CheckKind, which reports through Problem and returns false
// so that the caller can back out.
void WrongKind(LoadContext& c, const char* expected, const Json& got) {
    c.Fail(std::string("expected ") + expected + ", got " + Describe(got));
}

bool CheckKind(LoadContext& c, bool ok, const char* expected, const Json& got) {
    if (ok) return true;
    c.Problem(std::string("expected ") + expected + ", got " + Describe(got));
    return false;
}

// ok separates a valid null from a failure: when it is false, the fixup that called this leaves
// its handle unchanged. A null wanted switches off the search for a matching component.
Object* ReadReference(const Json& j, const TypeInfo* wanted, bool wantsGameObject, LoadContext& c, bool& ok) {
    ok = false;
    if (!j.is_string()) {
        c.Problem("expected a reference (\"#id\" or \"@template\"), got " + Describe(j));
        return nullptr;
    }
    std::string s = j.get<std::string>();
    // At least one character must follow the marker, so "#" alone is refused.
    if (s.size() < 2 || (s[0] != '#' && s[0] != '@')) {
        c.Problem("expected a reference (\"#id\" or \"@template\"), got \"" + s + "\"");
        return nullptr;
    }
    if (!c.resolver) {
        c.Problem("references are not allowed here");
        return nullptr;
    }
    Object* o = nullptr;
    if (s[0] == '#') {
        o = c.resolver->ResolveLocal(s.substr(1), wanted);
        if (!o) {
            c.Problem("dangling reference \"" + s + "\"");
            return nullptr;
        }
    } else {
        GameObject* root = c.resolver->ResolveTemplate(s.substr(1));
        o = root;
        if (root && !wantsGameObject && wanted) {
            o = nullptr;
            // Takes the first component whose type is wanted or derives from it. One whose exact
            // type never registered is passed over.
            for (auto& comp : root->components()) {
                const TypeInfo* t = TypeRegistry::Get().DynamicOf(comp.get());
                if (t && t->IsA(wanted)) {
                    o = comp.get();
                    break;
                }
            }
            if (!o) {
                c.Problem("template \"" + s.substr(1) + "\" has no " + wanted->name + " on its root");
                return nullptr;
            }
        }
    }
    // A "#id" naming an object where a component is wanted means that object's component.
    if (auto* g = dynamic_cast<GameObject*>(o); g && !wantsGameObject && wanted) {
        // Must be cleared first, or a search without a match would return the object itself as if
        // it were the component.
        o = nullptr;
        for (auto& comp : g->components()) {
            const TypeInfo* t = TypeRegistry::Get().DynamicOf(comp.get());
            if (t && t->IsA(wanted)) {
                o = comp.get();
                break;
            }
        }
        if (!o) {
            c.Problem("\"" + s + "\" has no " + wanted->name);
            return nullptr;
        }
    }
    // The opposite case: the handle wants an object but the reference names a component, so its
    // owner is taken.
    if (auto* comp = dynamic_cast<Component*>(o); comp && wantsGameObject) o = comp->gameObject();
    ok = true;
    return o;
}

// The result points to the exact type named by "$type", not to base. The caller owns it and must
// convert it with CastTo; on null a problem was reported and dynType is unset.
void* ReadPolymorphic(const Json& j, const TypeInfo* base, LoadContext& c, const TypeInfo** dynType) {
    if (!CheckKind(c, j.is_object(), "an object with \"$type\"", j)) return nullptr;
    auto it = j.find("$type");
    if (it == j.end() || !it->is_string()) {
        c.Problem("missing \"$type\" (a kind of " + base->name + ")");
        return nullptr;
    }
    const TypeInfo* t = TypeRegistry::Get().Find(it->get<std::string>());
    if (!t) {
        c.Problem("unknown type \"" + it->get<std::string>() + "\"");
        return nullptr;
    }
    // create is empty for abstract types and those without a default constructor. MakeTypeInfo
    // sets destroy together with it, so this check covers the cleanup below as well.
    if (!t->IsA(base) || !t->create) {
        c.Problem("\"" + t->name + "\" is not a kind of " + base->name);
        return nullptr;
    }
    void* p = t->create();
    try {
        t->ReadFields(p, j, c);
    } catch (...) {
        // Nothing owns the new object yet, so it has to be freed by hand before the error travels
        // on.
        t->destroy(p);
        throw;
    }
    *dynType = t;
    return p;
}

}  // namespace detail

// --- value types ---------------------------------------------------------------------------------

namespace {
constexpr const char* kXyzw[] = {"x", "y", "z", "w"};
constexpr const char* kRectKeys[] = {"x", "y", "width", "height"};

// [a, b, ...] with minN..maxN numbers, or {"x": a, ...} naming any of `keys`; every number finite
// and within `limit`. Writes `out` only when the whole value is good.
bool ReadFloats(const Json& j, float* out, size_t minN, size_t maxN, const char* const* keys, double limit,
                LoadContext& c, const char* what) {
    // Starts from the current values, so {"y": 5} applied to (1, 2) gives (1, 5). Reading into
    // this copy is what leaves out unchanged when a later number fails. maxN must not exceed 4.
    float f[4];
    std::copy(out, out + maxN, f);
    if (j.is_array() && j.size() >= minN && j.size() <= maxN) {
        for (size_t i = 0; i < j.size(); ++i) {
            LoadContext::Scope s(c, "[" + std::to_string(i) + "]");
            if (!detail::ReadFloat(j[i], f[i], c, limit)) return false;
        }
    } else if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            LoadContext::Scope s(c, it.key());
            // The position in keys is also the index into f: for a rectangle "height" is found at
            // 3 and fills f[3]. keys needs at least maxN entries.
            const char* const* key = std::find_if(keys, keys + maxN, [&](const char* k) { return it.key() == k; });
            if (key == keys + maxN) {
                c.Problem(std::string("unknown key in ") + what);
                return false;
            }
            if (!detail::ReadFloat(it.value(), f[key - keys], c, limit)) return false;
        }
    } else {
        c.Problem(std::string("expected ") + what + ", got " + detail::Describe(j));
        return false;
    }
    std::copy(f, f + maxN, out);
    return true;
}
}  // namespace

void FieldTraits<Vector2>::Read(const Json& j, Vector2& v, LoadContext& c) {
    // A third number is accepted and checked like the others, then dropped.
    float f[3] = {v.x, v.y, 0};
    if (ReadFloats(j, f, 2, 3, kXyzw, kMaxContentCoordinate, c, "[x, y]")) v = {f[0], f[1]};
}

void FieldTraits<Vector3>::Read(const Json& j, Vector3& v, LoadContext& c) {
    float f[3] = {v.x, v.y, v.z};
    // [4, 5] sets z to 0, while an object without "z" keeps the old z.
    if (j.is_array() && j.size() == 2) f[2] = 0;
    if (ReadFloats(j, f, 2, 3, kXyzw, kMaxContentCoordinate, c, "[x, y, z]")) v = {f[0], f[1], f[2]};
}

void FieldTraits<Color>::Read(const Json& j, Color& v, LoadContext& c) {
    if (j.is_string()) {
        if (!Color::FromHex(j.get<std::string>().c_str(), v)) c.Problem("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        return;
    }
    static constexpr const char* keys[] = {"r", "g", "b", "a"};
    // Alpha starts at 1 rather than v.a, so an object without "a" becomes opaque, while a missing
    // "r", "g" or "b" keeps its current value.
    float f[4] = {v.r, v.g, v.b, 1};
    if (ReadFloats(j, f, 3, 4, keys, detail::FloatLimit<float>(), c, "a colour"))
        v = {f[0], f[1], f[2], j.is_array() && j.size() == 3 ? 1.0f : f[3]};
}

void FieldTraits<Rect>::Read(const Json& j, Rect& v, LoadContext& c) {
    // An array must give all four numbers, but {"width": 10} changes the width alone.
    float f[4] = {v.x, v.y, v.width, v.height};
    if (ReadFloats(j, f, 4, 4, kRectKeys, kMaxContentCoordinate, c, "[x, y, width, height]")) v = {f[0], f[1], f[2], f[3]};
}

}  // namespace rq
