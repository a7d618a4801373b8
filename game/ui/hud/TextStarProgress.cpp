#include "game/ui/hud/TextStarProgress.h"

#include "game/data/DataMain.h"
#include "game/data/GameHelper.h"
#include "game/level/LevelAccess.h"

namespace Game {

std::string TextStarProgress::Progress() {
    // Only the levels a player can reach: a placeholder (and what lies past it) holds no stars yet.
    int total = 0;
    int stars = 0;
    for (int i = 0; i < GameHelper::TotalLevel() && LevelAccess::IsReachable(i); ++i, ++total)
        stars += DataMain::GetLevelData(i).StarGrade();
    return std::to_string(stars) + "/" + std::to_string(total * 3);
}

void TextStarProgress::Awake() {
    TextBase::Awake();
    if (rq::Text* text = Text()) text->SetText(Progress());
}

}  // namespace Game

RQ_COMPONENT(Game::TextStarProgress, PFramework::TextBase)
