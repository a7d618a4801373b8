/*
 * Grants an amount to the wallet, compares it with the balance, or formats it.
 */
#include "framework/core/data/PResourceValue.h"

#include "framework/core/data/PResourceExtensions.h"

namespace PFramework {

void PResourceValue::AddSelf() const { PResourceExtensions::AddValue(_type, _count); }

bool PResourceValue::IsAffordable() const {
    // Free reads as 0, so without this a Free price of 5 would be refused.
    if (_type == PResourceType::Free) return true;
    return PResourceExtensions::GetValue(_type) >= _count;
}

std::string PResourceValue::ToString() const { return std::to_string(_count) + " " + PResourceTypeName(_type); }

}  // namespace PFramework
