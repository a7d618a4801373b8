#include "game/data/GameHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/core/Failure.h"
#include "framework/core/transition/SceneTransitionHelper.h"
#include "game/data/DataMain.h"
#include "game/data/TemplateFactory.h"

namespace Game {

namespace {
constexpr const char* kNoLevelNotice = "No level could be loaded.";
}  // namespace

int GameHelper::TotalLevel() { return static_cast<int>(TemplateFactory::LevelTemplates().size()); }

void GameHelper::LoadLevel(int levelIndex) {
    // The fade drops a scene change asked for while one runs; the current level must stay too,
    // or the scene being faded to would load the level of the dropped request.
    if (PFramework::SceneTransitionHelper::IsTransitioning()) return;
    if (TotalLevel() == 0) {
        rq::Log::ContentError("SingletonAssets/Game.TemplateFactory.json: _levelTemplates: the list is empty, so there is "
                              "no level to play");
        AbandonLevel(kNoLevelNotice);
        return;
    }
    if (levelIndex >= TotalLevel()) {
        LoadScene(SceneMenu);
        return;
    }
    _levelAbandoned = false;
    DataMain::SetLevelIndex(levelIndex < 0 ? 0 : levelIndex);
    LoadScene(SceneGame);
}

void GameHelper::LoadMenu(const std::string& notice) {
    // A dropped scene change must not leave its notice for a later menu.
    if (PFramework::SceneTransitionHelper::IsTransitioning()) return;
    if (!notice.empty()) _menuNotice = notice;
    LoadScene(SceneMenu);
}

void GameHelper::AbandonLevel(const std::string& notice) {
    _levelAbandoned = true;
    _menuNotice = notice;
    LoadScene(SceneMenu);
}

std::string GameHelper::TakeMenuNotice() { return std::exchange(_menuNotice, {}); }

void GameHelper::ReplayLevel() { LoadScene(SceneGame); }

void GameHelper::LoadScene(int buildIndex) { PFramework::SceneTransitionHelper::Load(buildIndex); }

const std::array<std::string, GameHelper::CountNameCount>& GameHelper::CountNames() {
    static const std::array<std::string, CountNameCount> names = [] {
        std::array<std::string, CountNameCount> n{"", "k", "M", "B", "T"};
        size_t i = 5;
        for (char first : {'a', 'b'})
            for (char second = 'a'; second <= 'z'; ++second) n[i++] = std::string{first, second};
        return n;
    }();
    return names;
}

std::string GameHelper::GetModernCount(int64_t count) {
    float x = static_cast<float>(count);
    int i = 0;
    while (i < CountNameCount && x >= 900.0f) {
        x = std::floor(x / 100.0f) / 10.0f;
        ++i;
    }
    char buf[64];
    if (x != std::floor(x)) std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(x));
    else std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(x));
    // The loop can run past the last suffix only for values beyond float range; keep the last.
    return buf + CountNames()[static_cast<size_t>(std::min(i, CountNameCount - 1))];
}

}  // namespace Game
