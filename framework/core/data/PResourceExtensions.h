// How the rest of the system touches the wallet. Free has no entry: it reads as 0, changes
// nothing and is always affordable.
#pragma once

#include "framework/core/data/PData.h"
#include "framework/core/data/PResourceType.h"

namespace PFramework {

struct PResourceExtensions {
    [[nodiscard]] static PData<int>* GetData(PResourceType type);
    [[nodiscard]] static int GetValue(PResourceType type);
    // Raises the holder's OnDataChanged when the amount changes; nothing on the bus.
    static void SetValue(PResourceType type, int value);
    // Adds `value` (may be negative); for coins also broadcasts Coin_change with the change.
    static void AddValue(PResourceType type, int value);
};

}  // namespace PFramework
