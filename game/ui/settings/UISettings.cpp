/*
 * Fits one popup to the place it is opened in. Awake compares the active scene with the menu's
 * build index once, then picks the button row and the title from that single answer. Outside the
 * menu it also listens to the home button, to report the level as quit.
 */
#include "game/ui/settings/UISettings.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/data/DataMain.h"
#include "game/data/GameHelper.h"
#include "game/level/GameTimer.h"
#include "game/services/AnalyticsManager.h"

namespace Game {

void UISettings::Reflect(rq::TypeBuilder<UISettings>& t) {
    t.Field("_objBottomGame", &UISettings::_objBottomGame)
        .Field("_objBottomMenu", &UISettings::_objBottomMenu)
        .Field("_txtTitle", &UISettings::_txtTitle)
        .Field("_btnHome", &UISettings::_btnHome);
}

void UISettings::Awake() {
    const rq::Scene* scene = rq::SceneManager::Get().GetActiveScene();
    // With no active scene the popup takes its menu form.
    const bool inMenu = !scene || scene->buildIndex() == GameHelper::SceneMenu;
    if (rq::GameObject* row = _objBottomMenu.get()) row->SetActive(inMenu);
    if (rq::GameObject* row = _objBottomGame.get()) row->SetActive(!inMenu);
    if (rq::Text* title = _txtTitle.get()) title->SetText(TitleFor(inMenu));
    if (!inMenu)
        if (rq::Button* home = _btnHome.get()) home->onClick.Add(this, &UISettings::BtnHome_OnClick);
}

void UISettings::OnDestroy() {
    if (rq::Button* home = _btnHome.get()) home->onClick.Remove(this, &UISettings::BtnHome_OnClick);
}

// Level index and duration are read at the click, so the report holds the time played up to then.
void UISettings::BtnHome_OnClick() { AnalyticsManager::LevelEnd(DataMain::LevelIndex(), "quit", GameTimer::LevelDuration); }

}  // namespace Game

RQ_COMPONENT(Game::UISettings, PFramework::CacheComponent)
