#include "game/ui/hud/TextStarProgress.h"

#include "game/data/DataMain.h"
#include "game/data/GameHelper.h"

namespace Game {

std::string TextStarProgress::Progress() {
    int total = GameHelper::TotalLevel();
    int stars = 0;
    for (int i = 0; i < total; ++i) stars += DataMain::GetLevelData(i).StarGrade();
    return std::to_string(stars) + "/" + std::to_string(total * 3);
}

void TextStarProgress::Awake() {
    TextBase::Awake();
    if (rq::Text* text = Text()) text->SetText(Progress());
}

}  // namespace Game

RQ_COMPONENT(Game::TextStarProgress, PFramework::TextBase)
