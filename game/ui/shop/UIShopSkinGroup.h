// One group's page in the shop: a skin button per skin of the group, in catalogue order.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "framework/core/CacheComponent.h"
#include "game/data/PlayerSkinConfig.h"

namespace Game {

class ButtonSkin;

class UIShopSkinGroup : public PFramework::CacheComponent {
public:
    static void Reflect(rq::TypeBuilder<UIShopSkinGroup>& t);

    // Button i wears skins[i] and stands for skin id startID + i.
    void Construct(const std::vector<PlayerSkinConfig::Skin>& skins, int startID);
    [[nodiscard]] const std::vector<rq::Ref<ButtonSkin>>& Buttons() const { return _buttons; }

    rq::Ref<rq::GameObject> _objButtonSkin;  // the skin button template
    rq::Ref<rq::GameObject> _tfRoot;

private:
    std::vector<rq::Ref<ButtonSkin>> _buttons;
};

}  // namespace Game
