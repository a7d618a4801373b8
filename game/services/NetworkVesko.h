// The tracking client's level report. A facade that does nothing and records nothing for now:
// the tracking service gets its own client later, and callers are already wired to it.
#pragma once

namespace Game {

class NetworkVesko {
public:
    // Fire-and-forget report of a finished run (no-op until the tracking client exists).
    static void PostLevel(float duration, bool isWin);
};

}  // namespace Game
