/*
 * Carries out two settings actions: wiping the saves after a confirmation, and unlocking levels in
 * bulk. A click on the first button opens a confirm popup whose answer comes back through
 * OnConfirm, where a no ends the matter. The second button is shown or hidden by a static flag
 * that the plugin below fills from the run's options; Awake reads it once, so it has to be set
 * before the button awakes.
 */
#include "game/ui/settings/MaintenanceButtons.h"

#include "engine/core/GameObject.h"
#include "engine/core/Plugins.h"
#include "framework/core/PGameMaster.h"
#include "framework/ui/PopupHelper.h"
#include "game/data/DataMain.h"
#include "game/data/GameHelper.h"
#include "game/level/MenuStartHandler.h"

namespace Game {

void ButtonClearData::Reflect(rq::TypeBuilder<ButtonClearData>& t) {
    t.Field("_popupConfirm", &ButtonClearData::_popupConfirm);
}

void ButtonClearData::Button_OnClicked() {
    PFramework::PopupHelper::CreateConfirm(_popupConfirm.get(), "Clear data",
                                           "Delete all progress, coins and skins? This cannot be undone.",
                                           PFramework::Listener<bool>::Bind(this, &ButtonClearData::OnConfirm));
}

void ButtonClearData::OnConfirm(bool yes) {
    if (yes) ClearData();
}

void ButtonClearData::ClearData() {
    PFramework::PGameMaster::ClearData();
    // The launch was counted by this process before the data went: the menu must count it again.
    MenuStartHandler::GameInitialized = false;
    // Comes last, so that the menu starts with the saves deleted and the flag lowered.
    GameHelper::LoadMenu();
}

void ButtonUnlockAllLevel::Awake() {
    ButtonBase::Awake();
    CacheObject()->SetActive(DeveloperEnabled);
}

void ButtonUnlockAllLevel::Button_OnClicked() { UnlockAll(); }

void ButtonUnlockAllLevel::UnlockAll() {
    // Indices start at 0: with a total of 3, levels 0, 1 and 2 are unlocked.
    for (int i = 0; i < GameHelper::TotalLevel(); ++i) DataMain::GetLevelData(i).Unlock();
}

}  // namespace Game

RQ_COMPONENT(Game::ButtonClearData, PFramework::ButtonBase)
RQ_COMPONENT(Game::ButtonUnlockAllLevel, PFramework::ButtonBase)

RQ_PLUGIN(developer_options, 90, [](rq::Engine&, const rq::AppOptions& options) {
    Game::ButtonUnlockAllLevel::DeveloperEnabled = options.Has("developer");
})
