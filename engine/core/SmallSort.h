// A stable sort for the short lists sorted every frame (cameras, canvases, a sequence's items):
// insertion sort in place, where std::stable_sort would take a temporary buffer from the heap
// on every call.
#pragma once

#include <iterator>
#include <utility>

namespace rq {

template <class It, class Less>
void StableSortSmall(It first, It last, Less less) {
    if (first == last) return;
    for (It i = std::next(first); i != last; ++i) {
        auto value = std::move(*i);
        It j = i;
        // Only strictly smaller items move ahead, so equal ones keep their order.
        for (; j != first && less(value, *std::prev(j)); --j) *j = std::move(*std::prev(j));
        *j = std::move(value);
    }
}

}  // namespace rq
