/*
 * Turns the command line into rq::AppOptions, driven by a single flag table. ParseOptions looks up
 * each argument there, checks its value by kind and range, stores it as text in the order given,
 * and finally checks the flags against each other. Usage prints the help from the same table.
 * IntegerFlag and RealFlag parse the stored text again when a value is needed, so they rely on
 * ParseOptions having accepted it. RunTool carries out flags that do one job instead of starting
 * the game.
 */
#include "app/rollquest/Options.h"

#include <cstdio>
#include <iostream>
#include <functional>
#include <limits>
#include <map>
#include <stdexcept>

#include "engine/core/NumberText.h"
#include "engine/render/RenderSystem.h"
#include "game/data/SaveDump.h"

namespace rqapp {

namespace {
// Caps flags whose readers narrow the 64-bit value to int, as FirstSceneLoader does with the level
// and the scene.
constexpr int64_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr int kMinSide = 16;
static_assert(rq::RenderSystem::kMaxFrameSide == 4096, "the --size help names the cap");

FlagSpec Switch(std::string_view name, std::string_view help) {
    return {.name = name, .kind = FlagKind::Switch, .help = help};
}
FlagSpec Text(std::string_view name, std::string_view value, std::string_view help) {
    return {.name = name, .kind = FlagKind::Text, .value = value, .help = help};
}
FlagSpec Integer(std::string_view name, std::string_view value, int64_t lo, int64_t hi, std::string_view help) {
    return {.name = name, .kind = FlagKind::Integer, .value = value, .intMin = lo, .intMax = hi, .help = help};
}
FlagSpec Real(std::string_view name, std::string_view value, double lo, double hi, std::string_view help) {
    return {.name = name, .kind = FlagKind::Real, .value = value, .realMin = lo, .realMax = hi, .help = help};
}
FlagSpec Repeatable(FlagSpec f) {
    f.repeatable = true;
    return f;
}
}  // namespace

// Built on the first call and never changed afterwards, so pointers from FindFlag stay valid until
// the program ends. Row order is the order of the help text. A new row is parsed, checked and
// listed at once; a flag that runs a tool also needs an entry in Tools().
const std::vector<FlagSpec>& FlagTable() {
    static const std::vector<FlagSpec> table = {
        Switch("help", "print this help and exit"),
        Switch("headless", "run without a window on a fixed 1/60 s frame clock, as fast as possible"),
        Integer("frames", "N", 0, kIntMax, "quit after N frames (saving as a normal quit does)"),
        Integer("scene", "I", 0, kIntMax, "start at scene I (0 the menu, 1 the game)"),
        Integer("level", "N", 0, kIntMax, "start the game on level index N (and stop as --until says)"),
        Text("input", "FILE", "replay the timed input events of FILE"),
        {.name = "ads", .kind = FlagKind::Choice, .value = "always|never|decline|fail",
         .help = "how rewarded videos behave: ready and paying, never ready, closed early, failing to show"},
        Text("ads-app-key", "KEY", "the ad network's application key"),
        Integer("lives", "K", 0, 999999, "set the wallet's lives before the level run"),
        {.name = "until", .kind = FlagKind::Choice, .value = "end|menu",
         .help = "stop at the menu after the first level run (end, default with --level) or once the script "
                 "is done and every run has ended (menu)"},
        Real("max-seconds", "S", 0.01, 86400,
             "stop after S seconds of unpaused frame time (default 600 with --level or --until, else none)"),
        Text("report", "FILE.json", "write a JSON report of the run: every level run, scene load and broadcast"),
        Repeatable(Text("screenshot", "FILE.png", "render an off-screen frame into FILE (needs a following --at)")),
        Repeatable(Real("at", "S", 0, 86400, "game time in seconds of the --screenshot just before it")),
        {.name = "size", .kind = FlagKind::Size, .value = "WxH",
         .help = "window or off-screen frame size in pixels, 16 to 4096 a side (default 1280x720)"},
        Integer("seed", "N", 0, std::numeric_limits<int64_t>::max(), "seed of the run's random source (default 1)"),
        Text("data-dir", "DIR", "keep the save files in DIR (also $ROLLQUEST_DATA_DIR)"),
        Text("assets", "DIR", "read content from DIR (also $ROLLQUEST_ASSETS)"),
        Switch("dump-save", "print the three save blocks as JSON and exit"),
        Switch("developer", "show the developer options (Unlock all levels in the menu's settings)"),
    };
    return table;
}

const FlagSpec* FindFlag(std::string_view name) {
    for (const FlagSpec& f : FlagTable())
        if (f.name == name) return &f;
    return nullptr;
}

namespace {

std::string Flag(const FlagSpec& f) { return "--" + std::string(f.name); }

// %g leaves out trailing zeros, so the limits read 0.01 and 86400 where std::to_string would give
// 0.010000 and 86400.000000.
std::string Number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// Compares whole names between the bars. For "menu" in "end|menu" the first piece "end" fails and
// is cut off with its bar; the rest has no bar, so substr takes all of it and it matches. "men"
// finds nothing.
bool IsChoice(std::string_view names, std::string_view value) {
    while (!names.empty()) {
        size_t bar = names.find('|');
        if (names.substr(0, bar) == value) return true;
        if (bar == std::string_view::npos) break;
        names.remove_prefix(bar + 1);
    }
    return false;
}

// Splits at the first x. w may already be set when the height fails to parse, so the results count
// only if this returns true.
bool ParseSize(std::string_view text, int& w, int& h) {
    size_t x = text.find('x');
    return x != std::string_view::npos && rq::ParseInteger(text.substr(0, x), w) &&
           rq::ParseInteger(text.substr(x + 1), h);
}

// Empty when `value` suits `f`; otherwise what is wrong, naming the flag.
std::string CheckValue(const FlagSpec& f, const std::string& value, rq::AppOptions& out) {
    const std::string got = " (got \"" + value + "\")";
    switch (f.kind) {
        case FlagKind::Switch: return {};
        case FlagKind::Text:
            return value.empty() ? Flag(f) + " needs a non-empty " + std::string(f.value) : std::string();
        case FlagKind::Integer: {
            int64_t v = 0;
            // Both limits are allowed values. The parse comes first, so text that is no number
            // never reaches the range test.
            if (!rq::ParseInteger(value, v) || v < f.intMin || v > f.intMax)
                return Flag(f) + " needs a whole number from " + std::to_string(f.intMin) + " to " +
                       std::to_string(f.intMax) + got;
            return {};
        }
        case FlagKind::Real: {
            double v = 0;
            if (!rq::ParseReal(value, v) || v < f.realMin || v > f.realMax)
                return Flag(f) + " needs a number from " + Number(f.realMin) + " to " + Number(f.realMax) + got;
            return {};
        }
        case FlagKind::Size: {
            int w = 0, h = 0;
            if (!ParseSize(value, w, h) || w < kMinSide || h < kMinSide)
                return Flag(f) + " must look like 1280x720, each side at least " + std::to_string(kMinSide) + got;
            if (!rq::RenderSystem::FrameSizeAllowed(w, h))
                return Flag(f) + " allows at most " + std::to_string(rq::RenderSystem::kMaxFrameSide) + " pixels a side" +
                       got;
            // Size is the one kind stored in parsed form here; values of the other kinds are kept
            // only as text.
            out.width = w;
            out.height = h;
            return {};
        }
        case FlagKind::Choice:
            return IsChoice(f.value, value) ? std::string() : Flag(f) + " must be one of " + std::string(f.value) + got;
    }
    return {};
}

// Flags that only make sense together, or not at all together. Each --screenshot takes the --at
// that follows it, before the next --screenshot.
std::string CheckCombinations(const rq::AppOptions& o) {
    if (o.Has("scene") && o.Has("level")) return "--scene and --level cannot be combined (a level run starts the game)";
    // Holds the file still waiting for its time. Empty can stand for none because CheckValue
    // refuses an empty file name. In "--screenshot a.png --at 2 --at 3" the first --at clears it,
    // so the second is an error.
    std::string pending;
    for (const auto& [key, value] : o.values) {
        if (key == "screenshot") {
            if (!pending.empty()) return "--screenshot " + pending + " has no --at S after it";
            pending = value;
        } else if (key == "at") {
            if (pending.empty()) return "--at " + value + " must follow a --screenshot FILE";
            pending.clear();
        }
    }
    return pending.empty() ? std::string() : "--screenshot " + pending + " has no --at S after it";
}

}  // namespace

// On false, error says why and out may be partly filled, so it must not be used. On true, error is
// empty.
bool ParseOptions(int argc, const char* const* argv, rq::AppOptions& out, std::string& error) {
    out = rq::AppOptions{};
    // The run has a window unless --headless turns up below, whatever AppOptions starts with.
    out.headless = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // The length test turns away a bare "--", which has no name after it; single-dash forms
        // such as "-h" fail the prefix test.
        if (a.rfind("--", 0) != 0 || a.size() < 3) {
            error = "unexpected argument \"" + a + "\"";
            return false;
        }
        std::string key = a.substr(2), value;
        bool inlineValue = false;
        // Only the first = separates, so "--report=a=b.json" names the file a=b.json. "--report="
        // counts as an inline empty value: it does not take the next argument, and CheckValue
        // refuses it.
        if (auto eq = key.find('='); eq != std::string::npos) {
            value = key.substr(eq + 1);
            key = key.substr(0, eq);
            inlineValue = true;
        }
        const FlagSpec* f = FindFlag(key);
        if (!f) {
            error = "unknown flag --" + key;
            return false;
        }
        if (f->kind == FlagKind::Switch) {
            if (inlineValue) {
                error = Flag(*f) + " takes no value";
                return false;
            }
            // A switch is stored with a value like any other flag, so Has answers for both.
            value = "1";
        } else if (!inlineValue) {
            // A following flag is not a value: "--report --headless" lacks the report's file.
            if (i + 1 >= argc || std::string_view(argv[i + 1]).rfind("--", 0) == 0) {
                error = Flag(*f) + " needs a value (" + std::string(f->value) + ")";
                return false;
            }
            // Steps over the value so that the loop does not read it as a flag. "-5" gets this far
            // and is left to the range check; a value that itself begins with "--" has to be
            // written with =.
            value = argv[++i];
        }
        // Runs before the flag is stored, so Has can only see an earlier use. Repeatable flags
        // pass and are paired in CheckCombinations.
        if (!f->repeatable && out.Has(key)) {
            error = Flag(*f) + " is given twice";
            return false;
        }
        if (error = CheckValue(*f, value, out); !error.empty()) return false;
        if (key == "headless") out.headless = true;
        out.values.emplace_back(key, value);
    }
    error = CheckCombinations(out);
    return error.empty();
}

std::string Usage() {
    std::string u =
        "usage: rollquest [--headless] [--frames N] [--scene I | --level N] [FLAGS...]\n"
        "       rollquest --dump-save [--data-dir DIR]\n\nflags:\n";
    for (const FlagSpec& f : FlagTable()) {
        std::string left = "  " + Flag(f) + (f.value.empty() ? "" : " " + std::string(f.value));
        // The help starts in column 32. "  --ads always|never|decline|fail" is 33 characters long,
        // so its help moves to a new line indented by 32 spaces.
        if (left.size() < 32) left.resize(32, ' ');
        else left += "\n" + std::string(32, ' ');
        u += left + std::string(f.help) + "\n";
    }
    u += "\nexit codes: 0 the run worked, 1 crash, 2 bad command line or input script, 3 content error,\n"
         "            4 report or screenshot not written, 5 no such level or scene, 6 assets missing,\n"
         "            7 data folder locked by another instance\n";
    return u;
}

namespace {
// Searches from the back, so the last use of a repeated flag wins; null means it was not given.
// Asking for a name that is not in the table, or with the wrong kind, is a mistake in the calling
// code and throws even if the user never typed the flag.
const std::string* CheckedValue(const rq::AppOptions& o, std::string_view name, FlagKind kind) {
    const FlagSpec* f = FindFlag(name);
    if (!f || f->kind != kind) throw std::logic_error("--" + std::string(name) + " is not a flag of that kind");
    for (auto it = o.values.rbegin(); it != o.values.rend(); ++it)
        if (it->first == name) return &it->second;
    return nullptr;
}
}  // namespace

// Throws if the stored text does not parse, which means the options did not come through
// ParseOptions.
int64_t IntegerFlag(const rq::AppOptions& o, std::string_view name, int64_t fallback) {
    const std::string* text = CheckedValue(o, name, FlagKind::Integer);
    int64_t v = fallback;
    if (text && !rq::ParseInteger(*text, v)) throw std::invalid_argument("--" + std::string(name) + " was not checked");
    return v;
}

// The fallback is not held to the flag's range: the automated run passes -1 for max-seconds, below
// the table's 0.01, to mean no limit.
double RealFlag(const rq::AppOptions& o, std::string_view name, double fallback) {
    const std::string* text = CheckedValue(o, name, FlagKind::Real);
    double v = fallback;
    if (text && !rq::ParseReal(*text, v)) throw std::invalid_argument("--" + std::string(name) + " was not checked");
    return v;
}

namespace {
// Keys are flag names without the dashes and need a row in FlagTable as well, or ParseOptions
// rejects the flag before it gets here.
std::map<std::string, std::function<int(const rq::AppOptions&)>>& Tools() {
    static std::map<std::string, std::function<int(const rq::AppOptions&)>> t = {
        {"dump-save", [](const rq::AppOptions&) { return Game::DumpSaves(std::cout, std::cerr); }},
    };
    return t;
}
}  // namespace

// Returns the tool's own result, or -1 when no tool flag was given and the game should start. If
// several were given, the first in alphabetical order runs alone.
int RunTool(const rq::AppOptions& options) {
    for (auto& [flag, fn] : Tools())
        if (options.Has(flag)) return fn(options);
    return -1;
}

}  // namespace rqapp
