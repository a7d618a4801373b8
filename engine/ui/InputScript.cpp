#include "engine/ui/InputScript.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Files.h"
#include "engine/core/Reflection.h"
#include "engine/ui/KeyPointer.h"

namespace rq {

namespace {
[[noreturn]] void Bad(const std::string& file, int line, const std::string& what) {
    throw ContentError(file + ":" + std::to_string(line) + ": " + what);
}

InputScript::Entry ParseLine(std::istringstream& in, const std::string& file, int line) {
    InputScript::Entry e;
    std::string verb;
    if (!(in >> e.time) || e.time < 0) Bad(file, line, "expected a time in seconds");
    if (!(in >> verb)) Bad(file, line, "expected an event after the time");
    using T = InputEvent::Type;
    if (verb == "key") {
        std::string name, dir;
        if (!(in >> name >> dir)) Bad(file, line, "expected: key <name> down|up");
        int s = KeyPointer::ScancodeFromName(name);
        if (!s) Bad(file, line, "unknown key \"" + name + "\"");
        if (dir != "down" && dir != "up") Bad(file, line, "expected down or up, got \"" + dir + "\"");
        e.event.type = dir == "down" ? T::KeyDown : T::KeyUp;
        e.event.scancode = s;
    } else if (verb == "tap" || verb == "down" || verb == "up" || verb == "move") {
        if (!(in >> e.reference.x >> e.reference.y)) Bad(file, line, "expected: " + verb + " <x> <y> [finger]");
        int finger = 1;
        if (!(in >> finger)) {
            finger = 1;
        } else if (finger < 1) {
            Bad(file, line, "finger numbers start at 1");
        }
        e.tap = verb == "tap";
        e.event.type = verb == "up" ? T::PointerUp : verb == "move" ? T::PointerMove : T::PointerDown;
        e.event.pointerId = 5000 + finger;  // apart from the platform's fingers
        e.event.source = PointerEventData::Source::Script;
    } else {
        Bad(file, line, "unknown event \"" + verb + "\"");
    }
    std::string extra;
    if (in >> extra) Bad(file, line, "unexpected \"" + extra + "\"");
    return e;
}
}  // namespace

InputScript InputScript::Parse(const std::string& text, const std::string& file) {
    InputScript s;
    std::istringstream all(text);
    std::string raw;
    int line = 0;
    while (std::getline(all, raw)) {
        ++line;
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream in(raw);
        std::string probe;
        if (!(in >> probe)) continue;
        std::istringstream again(raw);
        s.entries_.push_back(ParseLine(again, file, line));
    }
    // Same time: file order.
    std::stable_sort(s.entries_.begin(), s.entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.time < b.time; });
    return s;
}

InputScript InputScript::Load(const std::string& path) {
    auto text = Files::ReadText(path);
    if (!text) throw ContentError(path + ": cannot read the input script");
    return Parse(*text, path);
}

void InputScript::Pump(EventSystem& events, double now, Vector2 screen) {
    for (auto& up : pendingUps_) events.Post(up);
    pendingUps_.clear();
    Vector2 k{screen.x / kReferenceWidth, screen.y / kReferenceHeight};
    // A hair of slack so "1.0" fires on the frame whose clock reads 0.99999.
    while (next_ < entries_.size() && entries_[next_].time <= now + 1e-6) {
        Entry& e = entries_[next_++];
        InputEvent ev = e.event;
        if (ev.type != InputEvent::Type::KeyDown && ev.type != InputEvent::Type::KeyUp)
            ev.position = {e.reference.x * k.x, e.reference.y * k.y};
        events.Post(ev);
        if (e.tap) {
            ev.type = InputEvent::Type::PointerUp;
            pendingUps_.push_back(ev);
        }
    }
}

}  // namespace rq
