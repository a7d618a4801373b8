#include "game/ui/shop/UIFreeSkin.h"

#include "framework/core/Messenger.h"
#include "framework/ui/PopupBehaviour.h"
#include "game/data/DataMain.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerSkinConfig.h"
#include "game/data/ResourceValue.h"
#include "game/level/GameStatic.h"
#include "game/services/ButtonVideoAd.h"
#include "game/ui/result/UIObtained.h"
#include "game/ui/skin/UIPlayerSkin.h"

namespace Game {

void UIFreeSkin::Reflect(rq::TypeBuilder<UIFreeSkin>& t) {
    t.Field("_characterSkin", &UIFreeSkin::_characterSkin).Field("_btnGet", &UIFreeSkin::_btnGet).Field("_skinID", &UIFreeSkin::_skinID);
}

bool UIFreeSkin::IsAvailable() {
    const auto& result = GameStatic::LevelResult();
    if (!result || !result->IsWin()) return false;
    const int due = GameConfig::FreeSkinLevelIndex() + DataMain::SkinFreeCount() * GameConfig::FreeSkinRepeatLevelCount();
    if (DataMain::LevelIndex() < due) return false;
    // The random pick gives 0 exactly when nothing outside the first group is left to own; asking
    // that directly keeps the random sequence of the run untouched by a mere question.
    for (int id : PlayerSkinConfig::AllSkinIDs())
        if (id >= PlayerSkinConfig::IDSpacing && !DataMain::GetSkinData(id).IsUnlocked()) return true;
    return false;
}

void UIFreeSkin::Awake() {
    DataMain::SetSkinFreeCount(DataMain::SkinFreeCount() + 1);
    if (!_characterSkin) _characterSkin = CacheObject()->GetComponentInChildren<UIPlayerSkin>(true);
    if (ButtonVideoAd* b = _btnGet.get()) b->OnReward.Add(this, &UIFreeSkin::OnReward);
    Construct(PlayerSkinConfig::GetRandomSkin());
}

void UIFreeSkin::Construct(int skinID) {
    _skinID = skinID;
    UIPlayerSkin* skin = _characterSkin.get();
    if (!skin || !PlayerSkinConfig::IsValidSkinID(skinID)) return;
    skin->SetSkin(PlayerSkinConfig::GetSkin(skinID).StrSkin());
    skin->PlayHappy();
}

void UIFreeSkin::OnReward(bool rewarded) {
    // Nothing left to give (every skin owned since the offer opened): a video grants nothing.
    if (!rewarded || _skinID == 0) return;
    DataMain::GetSkinData(_skinID).Unlock();
    if (auto* popup = CacheObject()->GetComponent<PFramework::PopupBehaviour>()) popup->Close();
    UIObtained::Create(ResourceValue(_skinID));
    DataMain::SetSkinID(_skinID);
    PFramework::Messenger::Broadcast(PFramework::GameEvent::UI_SelectSkin, _skinID);
}

}  // namespace Game

RQ_COMPONENT(Game::UIFreeSkin, PFramework::CacheComponent)
