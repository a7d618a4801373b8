// Every level object the game ships must be met in a shipped level: an object that only tests
// place is content nobody plays, and it rots unseen. The placements are the "template" includes of
// the level templates listed in _levelTemplates, followed into the templates they include.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/JsonReader.h"

namespace fs = std::filesystem;

namespace {

const fs::path kTemplates = fs::path(RQ_SOURCE_ASSETS) / "Templates";

// Object templates that no level places directly, each with its reason.
const std::map<std::string, std::string> kNotPlaced = {
    // Parts built only inside other objects: path dots and lines of PlankMove and SpinDecor,
    // the moving body of the planks, the planks of a Bridge.
    {"Objects/PathDot", "part of PlankMove / SpinDecor"},
    {"Objects/PathLine", "part of PlankMove / SpinDecor"},
    {"Objects/PlatformMoving", "part of the moving planks"},
    {"Objects/BridgePlank", "part of Bridge"},
    {"Objects/LaserRay", "part of LaserGun"},
    // Shots: made by what fires them, never placed by hand.
    {"Objects/BulletLinear", "fired by Objects/WallCannon"},
    {"Objects/BulletBubble", "fired by Objects/BossTwo"},
    {"Objects/BulletSnowball", "thrown by Objects/BossThree"},
};

rq::Json Load(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    rq::ParsedJson parsed = rq::JsonReader::ParseText(text.str());
    EXPECT_TRUE(parsed.ok()) << path << ": " << parsed.error;
    return parsed.value;
}

void CollectIncludes(const rq::Json& j, std::vector<std::string>& out) {
    if (j.is_object()) {
        for (auto& [key, value] : j.items()) {
            if (key == "template" && value.is_string()) out.push_back(value.get<std::string>());
            CollectIncludes(value, out);
        }
    } else if (j.is_array()) {
        for (const rq::Json& v : j) CollectIncludes(v, out);
    }
}

// The templates the shipped levels include, directly or (unless `directly`) through the templates
// they include.
std::set<std::string> PlacedByShippedLevels(bool directly = false) {
    const rq::Json factory = Load(fs::path(RQ_SOURCE_ASSETS) / "SingletonAssets" / "Game.TemplateFactory.json");
    std::vector<std::string> pending;
    for (const rq::Json& level : factory.value("_levelTemplates", rq::Json::array())) {
        pending.push_back(level.get<std::string>());
    }
    EXPECT_FALSE(pending.empty()) << "no shipped levels listed";
    std::set<std::string> seen, placed;
    while (!pending.empty()) {
        const std::string name = pending.back();
        pending.pop_back();
        if (!seen.insert(name).second) continue;
        const fs::path file = kTemplates / (name + ".json");
        if (!fs::exists(file)) {
            ADD_FAILURE() << "included template missing: " << name;
            continue;
        }
        std::vector<std::string> includes;
        CollectIncludes(Load(file), includes);
        for (const std::string& inc : includes) {
            placed.insert(inc);
            if (!directly) pending.push_back(inc);
        }
    }
    return placed;
}

TEST(ObjectPlacement, EveryShippedObjectTemplateIsPlacedByAShippedLevel) {
    const std::set<std::string> placed = PlacedByShippedLevels();
    // The walk really reached the levels' objects (a broken walk would flag everything, or nothing
    // if the exceptions were all there is).
    ASSERT_TRUE(placed.count("Objects/Box")) << "the walk found no level objects";

    int objects = 0;
    for (const auto& entry : fs::directory_iterator(kTemplates / "Objects")) {
        if (entry.path().extension() != ".json") continue;
        ++objects;
        const std::string name = "Objects/" + entry.path().stem().string();
        if (kNotPlaced.count(name)) continue;
        EXPECT_TRUE(placed.count(name)) << name << " is placed by no shipped level: place it in "
                                        << "tools/levels/levels.py, or list it above with the reason";
    }
    EXPECT_GT(objects, 0);
}

// An exception that names a template a level now places itself is stale and hides nothing: drop it.
// (The parts built inside other objects are placed only through those objects, never directly.)
TEST(ObjectPlacement, ExceptionsNameExistingTemplatesNoLevelPlaces) {
    const std::set<std::string> direct = PlacedByShippedLevels(true);
    ASSERT_TRUE(direct.count("Objects/Box")) << "the walk found no level objects";
    for (const auto& [name, why] : kNotPlaced) {
        EXPECT_TRUE(fs::exists(kTemplates / (name + ".json"))) << name << " (" << why << ") no longer exists";
        EXPECT_FALSE(direct.count(name)) << name << " is placed by a shipped level now: remove its exception (" << why
                                         << ")";
    }
}

}  // namespace
