// The command line of the rollquest binary: one table of every flag it knows, parsing against it,
// typed reads of the values it has checked, and the one-shot tools.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Plugins.h"

namespace rqapp {

enum class FlagKind {
    Switch,   // no value
    Text,     // any non-empty value (paths, keys)
    Integer,  // a whole number in [intMin, intMax]
    Real,     // a finite number in [realMin, realMax]
    Size,     // WxH, each side in [kMinSide, the renderer's cap]
    Choice,   // one of the '|'-separated names in `value`
};

struct FlagSpec {
    std::string_view name;   // without the leading "--"
    FlagKind kind = FlagKind::Switch;
    std::string_view value;  // the value's name in the help ("N", "FILE"); the names of a Choice
    int64_t intMin = 0, intMax = 0;
    double realMin = 0, realMax = 0;
    bool repeatable = false;  // may be given more than once (screenshot/at pairs)
    std::string_view help;
};

// Every flag the binary knows, in help order. A flag not in here is refused.
[[nodiscard]] const std::vector<FlagSpec>& FlagTable();
[[nodiscard]] const FlagSpec* FindFlag(std::string_view name);

// Fills `out` from the command line, checking every value against the table. On failure `error`
// names the flag and what was wrong, and nothing should run.
[[nodiscard]] bool ParseOptions(int argc, const char* const* argv, rq::AppOptions& out, std::string& error);
// The help text, built from the table (flags, then the exit codes).
[[nodiscard]] std::string Usage();

// Values of flags ParseOptions has checked; `fallback` when the flag is absent. Asking for a flag
// that is not in the table, or with the wrong kind, is a programming error and throws.
[[nodiscard]] int64_t IntegerFlag(const rq::AppOptions& options, std::string_view name, int64_t fallback);
[[nodiscard]] double RealFlag(const rq::AppOptions& options, std::string_view name, double fallback);

// Runs a one-shot tool (e.g. --dump-save) and returns its exit code, or -1 to start the game.
int RunTool(const rq::AppOptions& options);

}  // namespace rqapp
