/*
 * Turns a sorting layer name into its position in an ordered list. The first lookup reads the list
 * from the project's file into one static state, and built-in names stand in when the file is
 * absent or unusable. SetNames() replaces the list without reading the file, and Reset() drops the
 * whole state.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <set>

#include "engine/core/Failure.h"
#include "engine/core/Files.h"
#include "engine/core/JsonReader.h"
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
    // Set before reading, so a missing or broken file is tried once, not at every lookup.
    s.loaded = true;
    s.names = {"Background", "Ground", "Default", "Objects", "Player", "Effects", "Foreground", "UI"};
    const std::string rel = "ProjectSettings/SortingLayers.json";
    std::string path = Assets::Resolve(rel);
    if (path.empty()) return;
    auto text = Files::ReadText(path);
    Json doc = text ? JsonReader::ParseText(*text).value : Json();
    // A broken file keeps the built-in order, so everything still draws.
    if (!doc.is_object() || !doc.contains("layers") || !doc["layers"].is_array() || doc["layers"].empty()) {
        Log::ContentError(rel + ": layers: expected {\"layers\": [names]} with at least one name; the built-in order is used");
        return;
    }
    std::vector<std::string> names;
    const Json& layers = doc["layers"];
    for (size_t i = 0; i < layers.size(); ++i) {
        const Json& n = layers[i];
        const std::string where = rel + ": layers[" + std::to_string(i) + "]: ";
        if (!n.is_string() || n.get<std::string>().empty()) {
            Log::ContentError(where + "expected a layer name, got " + n.dump() + "; skipped");
        } else if (std::find(names.begin(), names.end(), n.get<std::string>()) != names.end()) {
            Log::ContentError(where + "\"" + n.get<std::string>() + "\" is listed twice; the first counts");
        } else {
            // Skipped entries leave no gap: ["A", 5, "B"] gives A = 0 and B = 1.
            names.push_back(n.get<std::string>());
        }
    }
    if (!names.empty()) s.names = std::move(names);
}
}  // namespace

int ValueOf(const std::string& name) {
    EnsureLoaded();
    auto& s = S();
    auto it = std::find(s.names.begin(), s.names.end(), name);
    if (it != s.names.end()) return int(it - s.names.begin());
    // insert() reports true only for a new name, so each name warns once until Reset(). An empty
    // name falls back silently.
    if (!name.empty() && s.warned.insert(name).second) Log::Warning("unknown sorting layer \"" + name + "\"");
    // In the built-in list an unknown name gets 2, the position of Default. A list without Default
    // gives 0.
    auto def = std::find(s.names.begin(), s.names.end(), "Default");
    return def == s.names.end() ? 0 : int(def - s.names.begin());
}

const std::vector<std::string>& Names() {
    EnsureLoaded();
    return S().names;
}

void SetNames(std::vector<std::string> names) {
    // Marked loaded so the next lookup does not overwrite these names with the file's.
    S().loaded = true;
    S().names = std::move(names);
}

void Reset() { S() = State{}; }

}  // namespace rq::SortingLayers
