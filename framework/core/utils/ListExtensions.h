// Element access and sizing of lists (std::vector). Reading from an empty list is an error.
#pragma once

#include <stdexcept>
#include <vector>

#include "framework/core/utils/ArrayExtensions.h"
#include "framework/core/utils/PRandom.h"

namespace PFramework::ListExtensions {

using ArrayExtensions::First;
using ArrayExtensions::GetClamp;

template <class C>
decltype(auto) Last(C& items) {
    if (items.empty()) throw std::out_of_range("Last of an empty list");
    return items.back();
}

// The element at `index` modulo the size (a negative index counts back from the end).
template <class C>
decltype(auto) GetLoop(C& items, long long index) {
    if (items.empty()) throw std::out_of_range("GetLoop of an empty list");
    auto n = static_cast<long long>(items.size());
    return items[static_cast<size_t>(((index % n) + n) % n)];
}

// Uniformly at random (PRandom).
template <class C>
decltype(auto) GetRandom(C& items) {
    if (items.empty()) throw std::out_of_range("GetRandom of an empty list");
    return items[static_cast<size_t>(PRandom::Range(0, static_cast<int>(items.size())))];
}

template <class T>
[[nodiscard]] bool IsNullOrEmpty(const std::vector<T>* items) { return !items || items->empty(); }
template <class T>
[[nodiscard]] bool IsNullOrEmpty(const std::vector<T>& items) { return items.empty(); }

// Removes entries from the end, or appends empty (default) entries, until there are `size`.
template <class T>
void MaintainSize(std::vector<T>& items, size_t size) { items.resize(size); }

}  // namespace PFramework::ListExtensions
