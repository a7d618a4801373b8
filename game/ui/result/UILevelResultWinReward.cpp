/*
 * Prepares a video button with a coin bonus based on the run and hides it once the reward is
 * confirmed. The button must be assigned in content, as Awake does nothing without it.
 */
#include "game/ui/result/UILevelResultWinReward.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/EconomicConfig.h"
#include "game/level/GameStatic.h"
#include "game/services/ButtonVideoAdEarnResource.h"
#include "game/ui/result/CoinReward.h"

namespace Game {

void UILevelResultWinReward::Reflect(rq::TypeBuilder<UILevelResultWinReward>& t) {
    t.Field("_btnReward", &UILevelResultWinReward::_btnReward);
}

void UILevelResultWinReward::Awake() {
    ButtonVideoAdEarnResource* button = _btnReward.get();
    if (!button) return;
    const auto& result = GameStatic::LevelResult();
    // The same amount goes to the button and its label, so the text matches what is paid. Without
    // a stored result the bonus is worked out from 0 coins.
    const int amount = EconomicConfig::EndGameVideoBonus(result ? result->CoinCount() : 0);
    button->Construct(CoinReward(amount));
    if (rq::Text* text = button->gameObject()->GetComponentInChildren<rq::Text>(true)) text->SetText(PlusText(amount));
    button->OnReward.Add(rq::Delegate<bool>::Bind(this, &UILevelResultWinReward::BtnReward_OnReward));
}

void UILevelResultWinReward::BtnReward_OnReward(bool rewarded) {
    // An unrewarded video leaves the button visible, so the player can try again.
    if (!rewarded) return;
    if (ButtonVideoAdEarnResource* button = _btnReward.get()) button->gameObject()->SetActive(false);
}

}  // namespace Game

RQ_COMPONENT(Game::UILevelResultWinReward, PFramework::CacheComponent)
