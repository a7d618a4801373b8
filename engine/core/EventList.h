// Configurable event lists authored in content: each entry calls a registered method on a target.
//   "_onComplete": [ { "target": "#door", "method": "SetActive", "arg": false },
//                    { "target": "#door", "component": "Game.Door", "method": "Open" } ]
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

namespace rq {

struct EventEntry {
    Ref<Object> target;
    const MethodInfo* method = nullptr;
    const TypeInfo* owner = nullptr;   // the type that declares the method
    Json argument;
};

class EventList {
public:
    void Invoke() const;
    [[nodiscard]] bool empty() const { return entries_.empty(); }
    [[nodiscard]] size_t size() const { return entries_.size(); }
    [[nodiscard]] const std::vector<EventEntry>& entries() const { return entries_; }
    std::vector<EventEntry>& mutableEntries() { return entries_; }

private:
    std::vector<EventEntry> entries_;
};

template <>
struct FieldTraits<EventList> {
    static void Read(const Json& j, EventList& v, LoadContext& c);
    static void Write(const EventList& v, Json& j, SaveContext&) { j = Json::array(); (void)v; }
    static void Copy(EventList& d, const EventList& s, CopyContext& c);
};

}  // namespace rq
