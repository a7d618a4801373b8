// What went wrong during a run, for the exit code of headless and automation runs.
//
// Anything that a player would survive but a CI run must not pass over reports here: a content
// error that skipped an object, a report or screenshot that could not be written, a level that does
// not exist. The app maps the first failure reported to its exit code (see the README's table).
#pragma once

#include <string>

namespace rq {

enum class Failure {
    None = 0,
    Crash = 1,          // an exception reached main, or the display could not start
    Usage = 2,          // the command line was refused
    Content = 3,        // a content error was logged (the object, level or asset was skipped)
    Output = 4,         // a report or screenshot could not be written
    MissingLevel = 5,   // the requested level index does not exist
    MissingAssets = 6,  // the assets folder (or one of its required files) is missing
    DataLocked = 7,     // another instance holds the data folder
};

namespace Failures {
// Records a failure; the first one reported decides the exit code.
void Report(Failure f);
[[nodiscard]] Failure First();
[[nodiscard]] int Count(Failure f);
[[nodiscard]] int ExitCode();
// Tests and a fresh engine start from a clean slate.
void Reset();
}  // namespace Failures

namespace Log {
// Logs one line "content error: <message>" and reports Failure::Content. The message should name
// the file, the object path and the field.
void ContentError(const std::string& message);
}  // namespace Log

}  // namespace rq
