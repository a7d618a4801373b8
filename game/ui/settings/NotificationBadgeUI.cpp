/*
 * Shows or hides a menu badge by asking a condition that each subclass supplies through IsEnabled.
 * The base class finds the popup button above it, listens for the popups that button spawns and
 * hangs a Refresh on the closing of each one. The conditions are static, so the home badge can
 * combine the others without needing an instance of them.
 */
#include "game/ui/settings/NotificationBadgeUI.h"

#include "engine/core/GameObject.h"
#include "framework/ui/PopupBehaviour.h"
#include "game/ui/rewards/DailyRewardUI.h"
#include "game/ui/shop/UIFreeSkin.h"
#include "game/ui/shop/UIShop.h"
#include "game/ui/wheel/FortuneWheelUI.h"

namespace Game {

void NotificationBadgeUI::Awake() {
    // Looked up once. Without such a button above it, the badge is judged here and not again by
    // itself.
    _button = GetComponentInParent<PFramework::ButtonOpenPopup>();
    if (PFramework::ButtonOpenPopup* b = _button.get()) b->OnSpawnPopup.Add(this, &NotificationBadgeUI::Button_OnSpawnPopup);
    Refresh();
}

void NotificationBadgeUI::OnDestroy() {
    if (PFramework::ButtonOpenPopup* b = _button.get())
        b->OnSpawnPopup.Remove(this, &NotificationBadgeUI::Button_OnSpawnPopup);
}

// This switches off the badge's own object, so the subscription is kept until OnDestroy and not
// tied to being visible.
void NotificationBadgeUI::Refresh() { CacheObject()->SetActive(IsEnabled()); }

void NotificationBadgeUI::Button_OnSpawnPopup(PFramework::PopupBehaviour* popup) {
    if (!popup) return;
    // The popup may outlive the badge (the menu goes while it closes).
    rq::Ref<NotificationBadgeUI> self(this);
    popup->OnClosed.Add(rq::Delegate<>::Lambda(this, popup, [self] {
        if (NotificationBadgeUI* badge = self.get()) badge->Refresh();
    }));
}

// Each badge asks the screen that owns the offer.
bool NotificationBadgeDailyRewardUI::IsReady() { return DailyRewardUI::IsReadyToClaim(); }

// Zero counts as ready, so the dot may light at the very moment the wait ends.
bool NotificationBadgeFortuneWheelUI::IsReady() { return FortuneWheelUI::TimeRemain() <= 0; }

bool NotificationBadgeShopUI::IsReady() { return UIShop::TimeRemain() <= 0; }

bool NotificationBadgeHomeUI::IsReady() {
    return NotificationBadgeDailyRewardUI::IsReady() || NotificationBadgeFortuneWheelUI::IsReady() ||
           NotificationBadgeShopUI::IsReady() || UIFreeSkin::IsAvailable();
}

}  // namespace Game

RQ_COMPONENT(Game::NotificationBadgeUI, PFramework::CacheComponent)
RQ_COMPONENT(Game::NotificationBadgeDailyRewardUI, Game::NotificationBadgeUI)
RQ_COMPONENT(Game::NotificationBadgeFortuneWheelUI, Game::NotificationBadgeUI)
RQ_COMPONENT(Game::NotificationBadgeShopUI, Game::NotificationBadgeUI)
RQ_COMPONENT(Game::NotificationBadgeHomeUI, Game::NotificationBadgeUI)
