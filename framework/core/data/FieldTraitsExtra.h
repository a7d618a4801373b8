// Field kinds the persisted blocks need beyond the engine's: nullable records (a member a file may
// lack, left empty for Init() to fill) and maps keyed by integers.
//   std::shared_ptr<Record>  ->  null or {fields}
//   std::map<int, V>         ->  {"0": V, "17": V}
#pragma once

#include <charconv>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Reflection.h"

namespace rq {

template <class T>
    requires(Reflectable<T> && !std::is_base_of_v<Object, T>)
struct FieldTraits<std::shared_ptr<T>> {
    static void Read(const Json& j, std::shared_ptr<T>& v, LoadContext& c) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        if (!detail::CheckKind(c, j.is_object(), "an object or null", j)) return;
        auto made = std::make_shared<T>();
        FieldTraits<T>::Read(j, *made, c);
        v = std::move(made);
    }
    static void Write(const std::shared_ptr<T>& v, Json& j, SaveContext& c) {
        if (!v) {
            j = nullptr;
            return;
        }
        FieldTraits<T>::Write(*v, j, c);
    }
    // A copy owns its own record: shared holders are a runtime convenience, not content sharing.
    static void Copy(std::shared_ptr<T>& d, const std::shared_ptr<T>& s, CopyContext& c) {
        if (!s) {
            d.reset();
            return;
        }
        auto made = std::make_shared<T>();
        FieldTraits<T>::Copy(*made, *s, c);
        d = std::move(made);
    }
};

template <class K, class V>
    requires(std::is_integral_v<K> && !std::is_same_v<K, bool>)
struct FieldTraits<std::map<K, V>> {
    static void Read(const Json& j, std::map<K, V>& v, LoadContext& c) {
        if (!detail::CheckKind(c, j.is_object(), "an object", j)) return;
        v.clear();
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            LoadContext::Scope s(c, key);
            K k{};
            auto [end, err] = std::from_chars(key.data(), key.data() + key.size(), k);
            if (err != std::errc() || end != key.data() + key.size()) {
                c.Problem("expected an integer key");
                continue;
            }
            FieldTraits<V>::Read(it.value(), v[k], c);
        }
    }
    static void Write(const std::map<K, V>& v, Json& j, SaveContext& c) {
        j = Json::object();
        for (auto& [k, e] : v) FieldTraits<V>::Write(e, j[std::to_string(k)], c);
    }
    static void Copy(std::map<K, V>& d, const std::map<K, V>& s, CopyContext& c) {
        d.clear();
        for (auto& [k, e] : s) FieldTraits<V>::Copy(d[k], e, c);
    }
};

}  // namespace rq
