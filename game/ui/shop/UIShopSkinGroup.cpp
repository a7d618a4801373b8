/*
 * Fills one shop page by cloning the button template once per skin and giving each clone its skin
 * name and id.
 */
#include "game/ui/shop/UIShopSkinGroup.h"

#include "engine/core/GameObject.h"
#include "game/ui/shop/ButtonSkin.h"

namespace Game {

void UIShopSkinGroup::Reflect(rq::TypeBuilder<UIShopSkinGroup>& t) {
    t.Field("_objButtonSkin", &UIShopSkinGroup::_objButtonSkin).Field("_tfRoot", &UIShopSkinGroup::_tfRoot);
}

void UIShopSkinGroup::Construct(const std::vector<PlayerSkinConfig::Skin>& skins, int startID) {
    const rq::GameObject* tmpl = _objButtonSkin.get();
    if (!tmpl) return;
    rq::Transform* root = _tfRoot ? _tfRoot->transform() : CacheTransform();
    for (size_t i = 0; i < skins.size(); ++i) {
        rq::GameObject* made = rq::Instantiate(tmpl, root);
        made->SetActive(true);
        if (auto* button = made->GetComponent<ButtonSkin>()) {
            // Ids run on from startID: with startID 5, the third skin (i = 2) gets id 7. A clone
            // without a ButtonSkin still uses up its id, so later buttons keep theirs.
            button->Construct(skins[i].StrSkin(), startID + static_cast<int>(i));
            _buttons.emplace_back(button);
        }
    }
}

}  // namespace Game

RQ_COMPONENT(Game::UIShopSkinGroup, PFramework::CacheComponent)
