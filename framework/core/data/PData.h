// An observable value: raises OnDataChanged(newValue) only when set to a different value.
// Only `_data` is persisted; subscriptions live in memory.
#pragma once

#include <utility>

#include "engine/core/Reflection.h"
#include "framework/core/Callback.h"

namespace PFramework {

template <class T>
class PData {
public:
    PData() = default;
    explicit PData(T defaultValue) : _data(std::move(defaultValue)) {}

    [[nodiscard]] const T& Data() const { return _data; }
    void SetData(const T& value) {
        if (value == _data) return;
        _data = value;
        if (!OnDataChanged.empty()) OnDataChanged.Invoke(_data);
    }

    Callback<T> OnDataChanged;
    T _data{};

    static void Reflect(rq::TypeBuilder<PData>& t) { t.Field("_data", &PData::_data); }
};

}  // namespace PFramework
