/*
 * Writes the level label once, on Awake; later changes of level do not refresh it.
 */
#include "game/ui/hud/TextLevel.h"

#include <algorithm>

#include "game/data/DataMain.h"
#include "game/data/GameHelper.h"
#include "game/level/LevelAccess.h"

namespace Game {

void TextLevel::Reflect(rq::TypeBuilder<TextLevel>& t) { t.Field("_lastest", &TextLevel::_lastest); }

std::string TextLevel::Format(int levelNumber) { return "Level " + std::to_string(levelNumber); }

int TextLevel::LevelNumber(bool lastest) {
    // The latest is the level Play starts.
    int n = lastest ? LevelAccess::LastPlayable() + 1 : DataMain::LevelIndex() + 1;
    // With 20 levels, index 25 gives 26 and shows 20. The inner max keeps the upper bound from
    // dropping below 0, as std::clamp requires.
    return std::clamp(n, 0, std::max(0, GameHelper::TotalLevel()));
}

void TextLevel::Awake() {
    TextBase::Awake();
    if (rq::Text* text = Text()) text->SetText(Format(LevelNumber(_lastest)));
}

}  // namespace Game

RQ_COMPONENT(Game::TextLevel, PFramework::TextBase)
