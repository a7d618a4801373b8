/*
 * Builds the skin pages from PlayerSkinConfig once, on Awake or on the first ToggleGroup,
 * whichever comes first. Later toggles only switch which page object is active. The first
 * LateUpdate then broadcasts the saved skin id as UI_FocusSkin, after the pages have had the
 * chance to be created.
 */
#include "game/ui/shop/UIShopSkin.h"

#include "engine/core/GameObject.h"
#include "framework/core/Messenger.h"
#include "game/data/DataMain.h"
#include "game/data/PlayerSkinConfig.h"
#include "game/ui/shop/UIShopSkinGroup.h"

namespace Game {

void UIShopSkin::Reflect(rq::TypeBuilder<UIShopSkin>& t) {
    t.Field("_objGroup", &UIShopSkin::_objGroup).Field("_tfRoot", &UIShopSkin::_tfRoot).Method("ToggleGroup", &UIShopSkin::ToggleGroup);
}

void UIShopSkin::Awake() { Build(); }

void UIShopSkin::Build() {
    if (_built) return;
    // Set before the template check, so a panel without a template stays empty and is not tried
    // again.
    _built = true;
    const rq::GameObject* tmpl = _objGroup.get();
    if (!tmpl) return;
    rq::Transform* root = _tfRoot ? _tfRoot->transform() : CacheTransform();
    const auto& groups = PlayerSkinConfig::ListSkinGroup();
    for (size_t g = 0; g < groups.size(); ++g) {
        // Built active so every button is created and listening; the hidden pages still hear focus
        // and selection, so a page shown later is up to date.
        rq::GameObject* page = rq::Instantiate(tmpl, root);
        page->SetActive(true);
        if (auto* group = page->GetComponent<UIShopSkinGroup>())
            group->Construct(groups[g].Skins(), PlayerSkinConfig::SkinIDOf(static_cast<int>(g), 0));
        page->SetActive(static_cast<int>(g) == _groupShown);
        _objGroups.emplace_back(page);
    }
}

void UIShopSkin::LateUpdate() {
    // The focus goes out once: repeating it each frame would pull the focus back to the saved
    // skin.
    if (_focusSent) return;
    _focusSent = true;
    PFramework::Messenger::Broadcast(PFramework::GameEvent::UI_FocusSkin, DataMain::SkinID());
}

void UIShopSkin::SetEnabled(bool enabled) { CacheObject()->SetActive(enabled); }

void UIShopSkin::ToggleGroup(int groupIndex) {
    Build();
    _groupShown = groupIndex;
    for (size_t g = 0; g < _objGroups.size(); ++g)
        if (rq::GameObject* page = _objGroups[g].get()) page->SetActive(static_cast<int>(g) == groupIndex);
}

}  // namespace Game

RQ_COMPONENT(Game::UIShopSkin, PFramework::CacheComponent)
