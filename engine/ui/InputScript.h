// Timed input for automation, replayed through the same queue as real input. One event a line:
//   <seconds> key <name> down|up      key names as the platform spells them: right, space, a, escape
//   <seconds> tap <x> <y> [finger]    press now, release on the next frame
//   <seconds> down|move|up <x> <y> [finger]
//   offset <seconds>                   later lines' times count from here (until the next offset),
//                                      so a level's moves can be pasted after the menu taps unchanged
// Seconds are real time since the game started (the headless frame clock), from 0 to kMaxSeconds;
// lines may come in any order and replay sorted by time (file order at equal times). x, y are
// pixels of a 1280 x 720 screen, origin top-left, on the screen (0..1280, 0..720), scaled to the
// actual screen; `finger` (1 to kMaxFingers, default 1) tells simultaneous touches apart. Every
// number must be the whole token ("10abc" is refused). '#' starts a comment; blank lines are ignored.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"

namespace rq {

class InputScript {
public:
    static constexpr float kReferenceWidth = 1280.0f, kReferenceHeight = 720.0f;
    static constexpr double kMaxSeconds = 86400;
    static constexpr int kMaxFingers = 10;

    struct Entry {
        double time = 0;
        InputEvent event;
        bool tap = false;  // a press whose release follows on the next frame
        Vector2 reference;  // reference-resolution point of pointer events
    };

    // Throws ContentError listing every bad line as "<file>:<line>: <what>", or naming the file
    // when it cannot be read; nothing of a script with errors is kept.
    [[nodiscard]] static InputScript Parse(const std::string& text, const std::string& fileName);
    [[nodiscard]] static InputScript Load(const std::string& path);

    // Posts every event due by `now` (seconds) into the event system, for a screen of this size.
    void Pump(EventSystem& events, double now, Vector2 screen);
    [[nodiscard]] bool finished() const { return next_ >= entries_.size() && pendingUps_.empty(); }
    [[nodiscard]] const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
    size_t next_ = 0;
    std::vector<InputEvent> pendingUps_;
};

// True once the run's --input script has posted its last event (a tap's release included), and in
// a run without one. The interface plugin owns that script.
[[nodiscard]] bool ScriptedInputDone();

}  // namespace rq
