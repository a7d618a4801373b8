/*
 * Hides all six objects and then shows the two that suit the stored level result. Because it
 * starts by hiding, Construct can be run again without leaving earlier choices on screen. The
 * choice has to stand before UIMenuAnimation builds its sequence, which drops inactive buttons
 * from its list; running from Awake puts it ahead of UIMenu::Start, which triggers that.
 */
#include "game/ui/menu/UIMenuPlay.h"

#include "engine/core/GameObject.h"
#include "game/data/DataMain.h"
#include "game/level/GameStatic.h"
#include "game/level/LevelAccess.h"

namespace Game {

void UIMenuPlay::Reflect(rq::TypeBuilder<UIMenuPlay>& t) {
    t.Field("_objPlay", &UIMenuPlay::_objPlay)
        .Field("_objReward", &UIMenuPlay::_objReward)
        .Field("_objSkipLevel", &UIMenuPlay::_objSkipLevel)
        .Field("_objNextLevel", &UIMenuPlay::_objNextLevel)
        .Field("_objReplayLevel", &UIMenuPlay::_objReplayLevel)
        .Field("_objLevelSelection", &UIMenuPlay::_objLevelSelection);
}

void UIMenuPlay::Construct() {
    rq::Ref<rq::GameObject>* all[] = {&_objPlay, &_objReward, &_objSkipLevel, &_objNextLevel, &_objReplayLevel, &_objLevelSelection};
    for (auto* obj : all)
        if (rq::GameObject* g = obj->get()) g->SetActive(false);

    const auto& result = GameStatic::LevelResult();
    // Both lines test in the same order: no result, win, loss.
    rq::GameObject* main = !result ? _objPlay.get() : result->IsWin() ? _objNextLevel.get() : _objSkipLevel.get();
    rq::GameObject* second = !result ? _objLevelSelection.get() : result->IsWin() ? _objReward.get() : _objReplayLevel.get();
    // A video that skips into a level out of reach would pay for nothing: Replay and the level
    // selection instead.
    if (result && !result->IsWin() && !LevelAccess::IsReachable(DataMain::LevelIndex() + 1)) {
        main = _objReplayLevel.get();
        second = _objLevelSelection.get();
    }
    // Either reference may be unassigned, in which case only the other object shows.
    if (main) main->SetActive(true);
    if (second) second->SetActive(true);
}

}  // namespace Game

RQ_COMPONENT(Game::UIMenuPlay, PFramework::CacheComponent)
