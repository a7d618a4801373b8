/*
 * Holds the templates the game builds from, among them the ordered level list. LevelTemplates and
 * SetLevelTemplates choose the same store, the asset's list when there is an asset and a run-time
 * list otherwise, so a list that was set is the one GetLevelTemplate picks from.
 */
#include "game/data/TemplateFactory.h"

#include <algorithm>

namespace Game {

namespace {
// Names set at run time when no asset exists (tests, tools).
std::vector<TemplateRef>& LooseLevels() {
    static std::vector<TemplateRef> names;
    return names;
}
}  // namespace

void TemplateFactory::Reflect(rq::TypeBuilder<TemplateFactory>& t) {
    t.Field("_objNotificationText", &TemplateFactory::_objNotificationText)
        .Field("_objNotificationTextUI", &TemplateFactory::_objNotificationTextUI)
        .Field("_objPlayer", &TemplateFactory::_objPlayer)
        .Field("_popupObtained", &TemplateFactory::_popupObtained)
        .Field("_popupDailyReward", &TemplateFactory::_popupDailyReward)
        .Field("_popupRateGame", &TemplateFactory::_popupRateGame)
        .Field("_popupRevive", &TemplateFactory::_popupRevive)
        .Field("_popupShop", &TemplateFactory::_popupShop)
        .Field("_popupFreeSkin", &TemplateFactory::_popupFreeSkin)
        .Field("_levelTemplates", &TemplateFactory::_levelTemplates)
        .Field("_levelBounds", &TemplateFactory::_levelBounds)
        .Field("_levelBoard", &TemplateFactory::_levelBoard);
}

const std::vector<TemplateRef>& TemplateFactory::LevelTemplates() {
    const TemplateFactory* f = Instance();
    return f ? f->_levelTemplates : LooseLevels();
}

void TemplateFactory::SetLevelTemplates(std::vector<TemplateRef> names) {
    // With an asset, this replaces its list in memory, and references to the old elements no
    // longer hold.
    if (TemplateFactory* f = Instance()) f->_levelTemplates = std::move(names);
    else LooseLevels() = std::move(names);
}

rq::GameObject* TemplateFactory::GetLevelTemplate(int levelIndex) {
    const auto& names = LevelTemplates();
    // Must come before the clamp: with no names, last would be -1, and std::clamp is undefined
    // when the upper bound is below the lower.
    if (names.empty()) return nullptr;
    const int last = static_cast<int>(names.size()) - 1;
    // With 10 levels, index 12 gives entry 9 and index -3 gives entry 0.
    return names[static_cast<size_t>(std::clamp(levelIndex, 0, last))].get();
}

}  // namespace Game

RQ_RECORD(Game::TemplateFactory, rq::Asset)
