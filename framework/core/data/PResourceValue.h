// An amount of one wallet resource: prices and rewards.
#pragma once

#include <string>

#include "framework/core/data/PResourceType.h"

namespace PFramework {

class PResourceValue {
public:
    PResourceValue() = default;
    PResourceValue(PResourceType resource, int value) : _type(resource), _count(value) {}

    [[nodiscard]] PResourceType Type() const { return _type; }
    [[nodiscard]] int Count() const { return _count; }

    // Grants the amount to the wallet.
    void AddSelf() const;
    // Changes this value's own count, not the wallet.
    void AddValue(int count) { _count += count; }
    [[nodiscard]] bool IsAffordable() const;
    // "50 Coin"
    [[nodiscard]] std::string ToString() const;

    PResourceType _type = PResourceType::Free;
    int _count = 0;

    static void Reflect(rq::TypeBuilder<PResourceValue>& t) {
        t.Field("_type", &PResourceValue::_type).Field("_count", &PResourceValue::_count);
    }
};

}  // namespace PFramework
