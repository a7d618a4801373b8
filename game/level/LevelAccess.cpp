#include "game/level/LevelAccess.h"

#include <algorithm>

#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "game/data/DataMain.h"
#include "game/data/GameConfig.h"
#include "game/data/GameHelper.h"
#include "game/data/TemplateFactory.h"
#include "game/level/LevelConstructor.h"
#include "game/level/LevelScript.h"

namespace Game {

bool LevelAccess::IsPlaceholder(int levelIndex) {
    const auto& names = TemplateFactory::LevelTemplates();
    if (levelIndex < 0 || levelIndex >= static_cast<int>(names.size())) return false;
    const TemplateRef& name = names[static_cast<size_t>(levelIndex)];
    // Built once and kept by the loader: the game scene builds the same template when it plays.
    // A template that cannot be built at all is reported when it is played, not by the menu.
    rq::GameObject* level = nullptr;
    try {
        level = name.get();
    } catch (const rq::ContentError&) {
        return false;
    }
    const LevelScript* script = level ? level->GetComponent<LevelScript>() : nullptr;
    return script && script->IsPlaceholder();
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
