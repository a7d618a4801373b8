/*
 * Grants the magnet at once, or first shows a video and waits for Ads_OnReward to report the
 * result. In the video case the item stays in place until the reward arrives, because the base
 * OnCollected runs only inside Grant.
 */
#include "game/objects/ItemMagnet.h"

#include "framework/core/audio/AudioManager.h"
#include "game/data/AudioFactory.h"
#include "game/data/GameConstant.h"
#include "game/objects/ItemFeedback.h"
#include "game/player/PlayerScript.h"
#include "game/services/AdsManager.h"

namespace Game {

void ItemMagnet::Reflect(rq::TypeBuilder<ItemMagnet>& t) { t.Field("_watchAds", &ItemMagnet::_watchAds); }

void ItemMagnet::OnCollected(PlayerScript* player) {
    if (!_watchAds) {
        Grant(player);
        return;
    }
    if (!AdsManager::IsVideoReady()) {
        // The item stays; touching it again asks again.
        ItemFeedback::ShowToast(GameConstant::MsgVideoAdsNotReady);
        return;
    }
    // Stored before the video starts, since Ads_OnReward is given no player and reads this field.
    _pendingPlayer = player;
    AdsManager::ShowVideo(PFramework::Listener<bool>::Bind(this, &ItemMagnet::Ads_OnReward),
                          AnalyticsManager::Location::Scene_Game, AnalyticsManager::ButtonName::Magnet);
}

void ItemMagnet::Ads_OnReward(bool rewarded) {
    auto* player = static_cast<PlayerScript*>(_pendingPlayer.get());
    _pendingPlayer = nullptr;
    // The active check keeps an item that was already taken from granting twice.
    if (rewarded && player && isActiveAndEnabled()) Grant(player);
}

void ItemMagnet::Grant(PlayerScript* player) {
    ItemCollectable::OnCollected(player);
    if (player) player->ActiveMagnet();
    ItemFeedback::ShowText(Position(), "Magnet Power!", rq::Color(0.3f, 0.9f, 0.3f, 1.0f));
    PFramework::AudioManager::Play(AudioFactory::SfxStarCollected(), false);
}

}  // namespace Game

RQ_COMPONENT(Game::ItemMagnet, Game::ItemCollectable)
