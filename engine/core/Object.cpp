#include "engine/core/Object.h"

#include <vector>

namespace rq {

namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
// Slot 0 is never used so that a zero id is null.
std::vector<Slot>& Slots() {
    static std::vector<Slot> slots(1);
    return slots;
}
std::vector<uint32_t>& FreeSlots() {
    static std::vector<uint32_t> free;
    return free;
}
}  // namespace

Object::Object() {
    auto& slots = Slots();
    uint32_t index;
    if (!FreeSlots().empty()) {
        index = FreeSlots().back();
        FreeSlots().pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[index].object = this;
    id_ = ObjectId{index, slots[index].generation};
}

Object::~Object() { InvalidateHandles(); }

void Object::InvalidateHandles() {
    if (!id_) return;
    auto& slots = Slots();
    Slot& s = slots[id_.index];
    if (s.object == this && s.generation == id_.generation) {
        s.object = nullptr;
        // Generation moves on so that stale handles never see a later tenant of the slot.
        ++s.generation;
        if (s.generation == 0) s.generation = 1;
        FreeSlots().push_back(id_.index);
    }
    alive_ = false;
    id_ = ObjectId{id_.index, id_.generation};
}

Object* Object::Find(ObjectId id) {
    auto& slots = Slots();
    if (id.index == 0 || id.index >= slots.size()) return nullptr;
    const Slot& s = slots[id.index];
    return s.generation == id.generation ? s.object : nullptr;
}

}  // namespace rq
