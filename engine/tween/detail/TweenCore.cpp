#include "engine/tween/detail/TweenCore.h"

#include <limits>

namespace rq::detail {

double TweenCore::fullDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(duration) * loops;
}

TweenPool::TweenPool() { Reserve(kBlock); }

void TweenPool::Reserve(size_t count) {
    while (capacity() < count + 1) blocks_.push_back(std::make_unique<TweenCore[]>(kBlock));
    free_.reserve(capacity());
    freeWithItems_.reserve(capacity());
    pending_.reserve(capacity());
}

TweenCore* TweenPool::Resolve(TweenId id) {
    if (id.index == 0 || id.index >= highWater_) return nullptr;
    TweenCore& c = at(id.index);
    return c.alive && c.generation == id.generation ? &c : nullptr;
}

uint32_t TweenPool::Acquire(bool forSequence) {
    uint32_t index;
    std::vector<uint32_t>* from = forSequence ? &freeWithItems_ : &free_;
    if (from->empty()) from = forSequence ? &free_ : &freeWithItems_;
    if (!from->empty()) {
        index = from->back();
        from->pop_back();
    } else {
        if (highWater_ >= capacity()) Reserve(capacity() + kBlock);
        index = highWater_++;
    }
    TweenCore& c = at(index);
    uint32_t gen = c.generation;
    // Keep the capacity of the vectors so that a recycled slot does not allocate again.
    std::vector<Vector3> path = std::move(c.path);
    std::vector<SequenceItem> items = std::move(c.items);
    path.clear();
    items.clear();
    c = TweenCore{};
    c.generation = gen;
    c.path = std::move(path);
    c.items = std::move(items);
    c.alive = true;
    ++live_;
    return index;
}

void TweenPool::Release(uint32_t index) {
    TweenCore& c = at(index);
    c.alive = false;
    // Generation moves on at once so that handles read as inactive; zero is never a generation.
    if (++c.generation == 0) c.generation = 1;
    pending_.push_back(index);
    --live_;
}

void TweenPool::Flush() {
    for (uint32_t index : pending_) {
        TweenCore& c = at(index);
        // Drop what the callbacks captured now rather than when the slot is reused.
        c.getter = nullptr;
        c.setter = nullptr;
        c.onComplete = c.onRewind = c.onStepComplete = c.onUpdate = c.onKill = nullptr;
        c.items.clear();
        c.target.reset();
        c.link.reset();
        (c.items.capacity() > 0 ? freeWithItems_ : free_).push_back(index);
    }
    pending_.clear();
}

}  // namespace rq::detail
