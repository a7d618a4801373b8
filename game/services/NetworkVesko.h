// The tracking client's level report.
// PLACEHOLDER: does nothing and records nothing until the tracking client over HTTP exists;
// callers are already wired to it.
#pragma once

namespace Game {

class NetworkVesko {
public:
    // Fire-and-forget report of a finished run (no-op until the tracking client exists).
    static void PostLevel(float duration, bool isWin);
};

}  // namespace Game
