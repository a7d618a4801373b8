/*
 * Reads and changes wallet amounts through the holder PDataResource returns for a type, so changes
 * pass through PData::SetData. A type without a holder reads as 0 and ignores writes.
 */
#include "framework/core/data/PResourceExtensions.h"

#include "framework/core/Messenger.h"
#include "framework/core/data/PDataResource.h"

namespace PFramework {

const char* PResourceTypeName(PResourceType type) {
    switch (type) {
        case PResourceType::Free: return "Free";
        case PResourceType::Coin: return "Coin";
        case PResourceType::Gem: return "Gem";
        case PResourceType::Live: return "Live";
    }
    return "Unknown";
}

PData<int>* PResourceExtensions::GetData(PResourceType type) { return PDataResource::GetResourceData(type); }

int PResourceExtensions::GetValue(PResourceType type) {
    PData<int>* d = GetData(type);
    return d ? d->Data() : 0;
}

void PResourceExtensions::SetValue(PResourceType type, int value) {
    if (PData<int>* d = GetData(type)) d->SetData(value);
}

void PResourceExtensions::AddValue(PResourceType type, int value) {
    PData<int>* d = GetData(type);
    if (!d) return;
    // Wraps like the 32-bit counter it is instead of overflowing (undefined in C++).
    d->SetData(static_cast<int>(static_cast<unsigned>(d->Data()) + static_cast<unsigned>(value)));
    // Sent after the holder is updated, and carries the change, not the total: 50 coins plus -20
    // broadcasts -20. A value of 0 is broadcast too, though SetData then raises nothing.
    if (type == PResourceType::Coin) Messenger::Broadcast(GameEvent::Coin_change, value);
}

}  // namespace PFramework
