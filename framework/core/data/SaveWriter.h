// The save set's background writer: one thread that runs commits handed to it, so that a scene
// change never waits for the disk (syncing a commit takes milliseconds; a frame has sixteen).
// Commits run in the order given; one submitted while another runs waits, and a later one merges
// into it (the newest bytes of each block win), so the writer never falls behind the game.
//
// The calling side calls Flush() before anything else that touches the save folder: the writer
// is then idle, and the two never work on the folder at once.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/core/data/SaveJournal.h"

namespace PFramework {

namespace SaveWriter {

// Runs a commit (on the writer thread) and returns the warning to report, empty on success.
using CommitFn = std::function<std::string(const std::vector<SaveEntry>& entries, const std::string& what)>;

// Makes the writer's thread now (otherwise the first Submit does): a window run calls this before
// the window opens, because a thread made while the graphics driver loads waits for the load.
void Start();
// Hands a commit to the writer, starting it on first use. Returns at once.
void Submit(std::vector<SaveEntry> entries, const std::string& what, CommitFn commit);
// Waits until every submitted commit has run; returns their outcomes in order (empty strings for
// successes), each once.
[[nodiscard]] std::vector<std::string> Flush();

}  // namespace SaveWriter

}  // namespace PFramework
