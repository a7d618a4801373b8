// The red dot on a menu button. It shows exactly when its condition holds, judged when it is made
// and again each time a popup its button opened has closed; there is no timer, so a cooldown that
// runs out while the menu is open lights the dot only then (or when the menu is built again).
#pragma once

#include "framework/core/CacheComponent.h"
#include "framework/ui/Buttons.h"

namespace Game {

class NotificationBadgeUI : public PFramework::CacheComponent {
public:
    static void Reflect(rq::TypeBuilder<NotificationBadgeUI>&) {}
    [[nodiscard]] virtual bool IsEnabled() const { return false; }
    void Refresh();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Button_OnSpawnPopup(PFramework::PopupBehaviour* popup);
    rq::Ref<PFramework::ButtonOpenPopup> _button;
};

class NotificationBadgeDailyRewardUI : public NotificationBadgeUI {
public:
    static void Reflect(rq::TypeBuilder<NotificationBadgeDailyRewardUI>&) {}
    [[nodiscard]] static bool IsReady();
    [[nodiscard]] bool IsEnabled() const override { return IsReady(); }
};

class NotificationBadgeFortuneWheelUI : public NotificationBadgeUI {
public:
    static void Reflect(rq::TypeBuilder<NotificationBadgeFortuneWheelUI>&) {}
    [[nodiscard]] static bool IsReady();
    [[nodiscard]] bool IsEnabled() const override { return IsReady(); }
};

class NotificationBadgeShopUI : public NotificationBadgeUI {
public:
    static void Reflect(rq::TypeBuilder<NotificationBadgeShopUI>&) {}
    [[nodiscard]] static bool IsReady();
    [[nodiscard]] bool IsEnabled() const override { return IsReady(); }
};

class NotificationBadgeHomeUI : public NotificationBadgeUI {
public:
    static void Reflect(rq::TypeBuilder<NotificationBadgeHomeUI>&) {}
    [[nodiscard]] static bool IsReady();
    [[nodiscard]] bool IsEnabled() const override { return IsReady(); }
};

}  // namespace Game
