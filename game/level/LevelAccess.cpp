#include "game/level/LevelAccess.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "engine/core/Content.h"
#include "engine/core/Reflection.h"
#include "game/data/DataMain.h"
#include "game/data/GameConfig.h"
#include "game/data/GameHelper.h"
#include "game/data/TemplateFactory.h"
#include "game/level/LevelConstructor.h"
#include "game/level/LevelScript.h"

namespace Game {

namespace {

// The flag of the LevelScript entry on the root of a level's file. The menu asks about levels it
// does not play, so it reads the file rather than build the whole level: every object of it (and
// the modules they need), for one bool. levels.py writes the flag there.
bool ReadPlaceholderFlag(const std::string& templateName) {
    const rq::TypeInfo* type = rq::TypeRegistry::Get().Of<LevelScript>();
    rq::Json doc;
    try {
        doc = rq::ContentLoader::ParseFile("Templates/" + templateName + ".json");
    } catch (const rq::ContentError&) {
        return false;  // reported when the level is played
    }
    const auto components = doc.is_object() ? doc.find("components") : doc.end();
    if (!type || components == doc.end() || !components->is_array()) return false;
    for (const rq::Json& c : *components) {
        if (!c.is_object() || c.value("type", std::string()) != type->name) continue;
        const auto flag = c.find("_isPlaceholder");
        return flag != c.end() && flag->is_boolean() && flag->get<bool>();
    }
    return false;
}

}  // namespace

bool LevelAccess::IsPlaceholder(int levelIndex) {
    const auto& names = TemplateFactory::LevelTemplates();
    if (levelIndex < 0 || levelIndex >= static_cast<int>(names.size())) return false;
    // Each file is read once per content generation: the level selection asks for every button.
    static std::unordered_map<std::string, bool> known;
    static uint64_t generation = 0;
    if (generation != rq::ContentLoader::cacheGeneration()) {
        known.clear();
        generation = rq::ContentLoader::cacheGeneration();
    }
    const std::string& name = names[static_cast<size_t>(levelIndex)].name();
    auto it = known.find(name);
    if (it == known.end()) it = known.emplace(name, ReadPlaceholderFlag(name)).first;
    return it->second;
}

bool LevelAccess::IsReachable(int levelIndex) {
    if (levelIndex < 0 || levelIndex >= GameHelper::TotalLevel()) return false;
    for (int i = 0; i <= levelIndex; ++i)
        if (IsPlaceholder(i)) return false;
    return true;
}

bool LevelAccess::IsPlayable(int levelIndex) {
    return DataMain::GetLevelData(levelIndex).IsUnlocked() && IsReachable(levelIndex);
}

int LevelAccess::LastPlayable() {
    int level = std::max(0, DataMain::GetLevelUnlockedCount() - 1);
    while (level > 0 && !IsReachable(level)) --level;
    return level;
}

std::string LevelAccess::ComingSoonNotice(int levelIndex) {
    if (levelIndex >= 0 && levelIndex < GameHelper::TotalLevel())
        if (const MapConfig* map = LevelConstructor::MapOf(levelIndex); map && !map->StrTitle().empty())
            return map->StrTitle() + " is coming soon!";
    return "More levels are coming soon!";
}

}  // namespace Game
