// The save-file inspector: prints the three persisted blocks as JSON, under their file names and
// with their members' own names, exactly as the game would load them now: a save that a crash cut
// short shows as the next start will finish it. A missing or unreadable file prints the defaults it
// would load, and says so on `err`. Only reads: it neither finishes that save nor makes the folder.
#pragma once

#include <ostream>

namespace Game {

// Always returns 0: there is nothing to fail at, a bad file is a finding, not an error.
int DumpSaves(std::ostream& out, std::ostream& err);

}  // namespace Game
