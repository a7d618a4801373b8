// The shop popup's root: skins by group on their tabs, the pack page with the shop's free reward.
#pragma once

#include "framework/core/CacheComponent.h"

namespace Game {

class UIShop : public PFramework::CacheComponent {
public:
    static void Reflect(rq::TypeBuilder<UIShop>&) {}

    // Seconds before the shop's free reward can be claimed again (zero or less: ready now).
    [[nodiscard]] static float TimeRemain();
};

}  // namespace Game
