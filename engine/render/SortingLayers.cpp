#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <set>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"

namespace rq::SortingLayers {

namespace {
struct State {
    bool loaded = false;
    std::vector<std::string> names;
    std::set<std::string> warned;
};
State& S() {
    static State s;
    return s;
}
void EnsureLoaded() {
    auto& s = S();
    if (s.loaded) return;
    s.loaded = true;
    s.names = {"Background", "Ground", "Default", "Objects", "Player", "Effects", "Foreground", "UI"};
    std::string path = Assets::Resolve("ProjectSettings/SortingLayers.json");
    if (path.empty()) return;
    auto text = Files::ReadText(path);
    Json doc = text ? Json::parse(*text, nullptr, false) : Json();
    if (!doc.is_object() || !doc.contains("layers") || !doc["layers"].is_array()) {
        Log::Warning(path + ": expected {\"layers\": [names]}");
        return;
    }
    s.names.clear();
    for (auto& n : doc["layers"])
        if (n.is_string()) s.names.push_back(n.get<std::string>());
}
}  // namespace

int ValueOf(const std::string& name) {
    EnsureLoaded();
    auto& s = S();
    auto it = std::find(s.names.begin(), s.names.end(), name);
    if (it != s.names.end()) return int(it - s.names.begin());
    if (!name.empty() && s.warned.insert(name).second) Log::Warning("unknown sorting layer \"" + name + "\"");
    auto def = std::find(s.names.begin(), s.names.end(), "Default");
    return def == s.names.end() ? 0 : int(def - s.names.begin());
}

const std::vector<std::string>& Names() {
    EnsureLoaded();
    return S().names;
}

void SetNames(std::vector<std::string> names) {
    S().loaded = true;
    S().names = std::move(names);
}

void Reset() { S() = State{}; }

}  // namespace rq::SortingLayers
