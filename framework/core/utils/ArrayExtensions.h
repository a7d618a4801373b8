// Element access on arrays (std::vector and std::array). Reading from an empty one is an error.
#pragma once

#include <algorithm>
#include <stdexcept>

namespace PFramework::ArrayExtensions {

template <class C>
decltype(auto) First(C& items) {
    if (items.empty()) throw std::out_of_range("First of an empty list");
    return *items.begin();
}

// The element at `index` clamped to [0, size - 1].
template <class C>
decltype(auto) GetClamp(C& items, long long index) {
    if (items.empty()) throw std::out_of_range("GetClamp of an empty list");
    auto last = static_cast<long long>(items.size()) - 1;
    return items[static_cast<size_t>(std::clamp(index, 0LL, last))];
}

}  // namespace PFramework::ArrayExtensions
