#include "app/rollquest/Options.h"

#include "game/data/SaveDump.h"

#include <cstdlib>
#include <iostream>
#include <functional>
#include <map>
#include <string>

namespace rqapp {

namespace {
// Options that take no value.
bool IsBareFlag(const std::string& key) {
    return key == "headless" || key == "help" || key == "dump-save" || key == "contact-sheet-only";
}
}  // namespace

bool ParseOptions(int argc, char** argv, rq::AppOptions& out, std::string& error) {
    out.headless = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a.rfind("--", 0) != 0 || a.size() < 3) {
            error = "unexpected argument \"" + a + "\"";
            return false;
        }
        std::string key = a.substr(2), value = "1";
        if (auto eq = key.find('='); eq != std::string::npos) {
            value = key.substr(eq + 1);
            key = key.substr(0, eq);
        } else if (!IsBareFlag(key)) {
            if (i + 1 >= argc) {
                error = "--" + key + " needs a value";
                return false;
            }
            value = argv[++i];
        }
        if (key == "headless") out.headless = true;
        if (key == "size") {
            auto x = value.find('x');
            int w = x == std::string::npos ? 0 : std::atoi(value.substr(0, x).c_str());
            int h = x == std::string::npos ? 0 : std::atoi(value.substr(x + 1).c_str());
            if (w < 16 || h < 16 || w > 8192 || h > 8192) {
                error = "--size must look like 1280x720";
                return false;
            }
            out.width = w;
            out.height = h;
        }
        if (key == "frames" && std::atol(value.c_str()) < 0) {
            error = "--frames must be a positive number";
            return false;
        }
        out.values.emplace_back(key, value);
    }
    return true;
}

const char* Usage() {
    return "usage: rollquest [--headless] [--frames N] [--scene I] [--data-dir DIR] [--size WxH]\n"
           "                 [--level N] [--input FILE] [--ads always|never|decline] [--lives K]\n"
           "                 [--max-seconds S] [--report FILE.json] [--screenshot FILE.png --at S]...\n"
           "       rollquest --dump-save [--data-dir DIR]\n";
}

namespace {
std::map<std::string, std::function<int(const rq::AppOptions&)>>& Tools() {
    static std::map<std::string, std::function<int(const rq::AppOptions&)>> t = {
        {"dump-save", [](const rq::AppOptions&) { return Game::DumpSaves(std::cout, std::cerr); }},
    };
    return t;
}
}  // namespace

int RunTool(const rq::AppOptions& options) {
    for (auto& [flag, fn] : Tools())
        if (options.Has(flag)) return fn(options);
    return -1;
}

int ExitCodeRequested() { return 0; }

}  // namespace rqapp
