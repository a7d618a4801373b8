/*
 * Reads a text script of timed input and replays it through an EventSystem. Parse turns each line
 * into an entry through ParseLine, gathers the mistakes and sorts the entries by time. Pump then
 * posts whatever is due by the clock it is given, with next_ marking the first entry not yet
 * played and pendingUps_ holding the releases that taps still owe. Positions stay in reference
 * units until Pump scales them to the screen.
 */
#include "engine/ui/InputScript.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Files.h"
#include "engine/core/NumberText.h"
#include "engine/core/Reflection.h"
#include "engine/ui/KeyPointer.h"

namespace rq {

namespace {
constexpr int kFirstScriptPointer = 5000;  // script fingers are 5001.., apart from the platform's

// One line's problem; Parse gathers them so a script shows every mistake at once.
struct BadLine {
    std::string what;
};

using Tokens = std::vector<std::string>;

// Both limits are allowed values, and the message names them together with the rejected token.
double Number(const std::string& token, double lo, double hi, const char* what) {
    double v = 0;
    if (!ParseReal(token, v) || v < lo || v > hi) {
        std::ostringstream m;
        m << "expected " << what << " from " << lo << " to " << hi << ", got \"" << token << "\"";
        throw BadLine{m.str()};
    }
    return v;
}

void Expect(bool ok, const std::string& what) {
    if (!ok) throw BadLine{what};
}

InputScript::Entry ParseLine(const Tokens& t, double offset) {
    InputScript::Entry e;
    // The offset is taken off the upper limit, so the sum cannot pass kMaxSeconds.
    e.time = offset + Number(t[0], 0, InputScript::kMaxSeconds - offset, "a time in seconds");
    // Parse skips empty lines, so the first token exists, but the second must be checked before it
    // is read.
    Expect(t.size() >= 2, "expected an event after the time");
    const std::string& verb = t[1];
    using T = InputEvent::Type;
    if (verb == "key") {
        Expect(t.size() == 4, "expected: key <name> down|up");
        int s = KeyPointer::ScancodeFromName(t[2]);
        Expect(s != 0, "unknown key \"" + t[2] + "\"");
        Expect(t[3] == "down" || t[3] == "up", "expected down or up, got \"" + t[3] + "\"");
        e.event.type = t[3] == "down" ? T::KeyDown : T::KeyUp;
        e.event.scancode = s;
    } else if (verb == "tap" || verb == "down" || verb == "up" || verb == "move") {
        Expect(t.size() == 4 || t.size() == 5, "expected: " + verb + " <x> <y> [finger]");
        e.reference.x = float(Number(t[2], 0, InputScript::kReferenceWidth, "x"));
        e.reference.y = float(Number(t[3], 0, InputScript::kReferenceHeight, "y"));
        // Without a finger number the event belongs to finger 1, so a down and a later up match by
        // default.
        int finger = 1;
        if (t.size() == 5)
            Expect(ParseInteger(t[4], finger) && finger >= 1 && finger <= InputScript::kMaxFingers,
                   "expected a finger number from 1 to " + std::to_string(InputScript::kMaxFingers) + ", got \"" +
                       t[4] + "\"");
        // A tap is stored as a press with this flag set; Pump supplies the release.
        e.tap = verb == "tap";
        e.event.type = verb == "up" ? T::PointerUp : verb == "move" ? T::PointerMove : T::PointerDown;
        e.event.pointerId = kFirstScriptPointer + finger;
        e.event.source = PointerEventData::Source::Script;
    } else {
        throw BadLine{"unknown event \"" + verb + "\""};
    }
    return e;
}
}  // namespace

InputScript InputScript::Parse(const std::string& text, const std::string& file) {
    InputScript s;
    std::string errors;
    int bad = 0;
    constexpr int kListed = 20;  // a file of garbage needs no million-line message
    std::istringstream all(text);
    std::string raw;
    int line = 0;
    double offset = 0;
    while (std::getline(all, raw)) {
        ++line;
        // Comments are cut before splitting, so a line holding only a comment counts as empty,
        // though it still advances the line number.
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream in(raw);
        Tokens tokens;
        for (std::string t; in >> t;) tokens.push_back(std::move(t));
        if (tokens.empty()) continue;
        try {
            if (tokens[0] == "offset") {
                Expect(tokens.size() == 2, "expected: offset <seconds>");
                // A new offset replaces the previous one and applies to the lines after it:
                // following "offset 10", an event at 2.5 plays at 12.5.
                offset = Number(tokens[1], 0, kMaxSeconds, "an offset in seconds");
                continue;
            }
            s.entries_.push_back(ParseLine(tokens, offset));
        } catch (const BadLine& b) {
            if (++bad <= kListed) errors += (errors.empty() ? "" : "\n") + file + ":" + std::to_string(line) + ": " + b.what;
        }
    }
    if (bad > kListed) errors += "\n" + file + ": " + std::to_string(bad - kListed) + " more bad lines";
    // One bad line rejects the whole script, so a partly read one is never returned.
    if (bad > 0) throw ContentError(errors);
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
    // Releases owed by the previous call's taps go out before anything new. A tap is thus held
    // from one Pump to the next, and a second tap by the same finger starts only after the first
    // has ended.
    for (auto& up : pendingUps_) events.Post(up);
    pendingUps_.clear();
    Vector2 k{screen.x / kReferenceWidth, screen.y / kReferenceHeight};
    // A hair of slack so "1.0" fires on the frame whose clock reads 0.99999.
    while (next_ < entries_.size() && entries_[next_].time <= now + 1e-6) {
        // If the clock jumps, all overdue entries are posted in this one call, in time order. The
        // cursor only moves forward, so an earlier clock replays nothing.
        Entry& e = entries_[next_++];
        InputEvent ev = e.event;
        if (ev.type != InputEvent::Type::KeyDown && ev.type != InputEvent::Type::KeyUp)
            ev.position = {e.reference.x * k.x, e.reference.y * k.y};
        events.Post(ev);
        if (e.tap) {
            ev.type = InputEvent::Type::PointerUp;
            // The copy already holds the scaled position, so the release lands exactly where the
            // press did.
            pendingUps_.push_back(ev);
        }
    }
}

}  // namespace rq
