/*
 * Creates one tab per title and maps the chosen index to either the pack page or a group of the
 * skin panel. Awake gathers the titles first, then clones the tabs, and selects tab 0 last,
 * because ToggleTab relies on both lists. Clicks come back through ToggleTab with the index fixed
 * when the tab was made.
 */
#include "game/ui/shop/UIShopTab.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/PlayerSkinConfig.h"
#include "game/ui/shop/UIShopSkin.h"

namespace Game {

void UIShopTab::Reflect(rq::TypeBuilder<UIShopTab>& t) {
    t.Field("_objPack", &UIShopTab::_objPack)
        .Field("_uiShopSkin", &UIShopTab::_uiShopSkin)
        .Field("_objTab", &UIShopTab::_objTab)
        .Field("_tfTabs", &UIShopTab::_tfTabs)
        .Field("_sprNormal", &UIShopTab::_sprNormal)
        .Field("_sprSelected", &UIShopTab::_sprSelected)
        .Field("_strTabs", &UIShopTab::_strTabs)
        .Method("ToggleTab", &UIShopTab::ToggleTab);
}

void UIShopTab::Awake() {
    _titles = _strTabs;
    for (const PlayerSkinConfig::Group& g : PlayerSkinConfig::ListSkinGroup()) _titles.push_back(g.Title());
    // Group tabs come after the authored ones: with no authored tab, group 0 would sit on index 0.
    if (_strTabs.empty()) _titles.insert(_titles.begin(), "PACK");

    const rq::GameObject* tmpl = _objTab.get();
    rq::Transform* parent = _tfTabs ? _tfTabs->transform() : CacheTransform();
    for (size_t i = 0; tmpl && i < _titles.size(); ++i) {
        rq::GameObject* tab = rq::Instantiate(tmpl, parent);
        tab->SetActive(true);
        rq::Transform* first = tab->transform()->childCount() > 0 ? tab->transform()->GetChild(0) : nullptr;
        // An empty Ref is stored when the first child or its image is missing, so that
        // _imgButtons[i] still belongs to tab i.
        _imgButtons.emplace_back(first ? first->gameObject()->GetComponent<rq::Image>() : nullptr);
        if (auto* txt = tab->GetComponentInChildren<rq::Text>(true)) txt->SetText(_titles[i]);
        if (auto* button = tab->GetComponentInChildren<rq::Button>(true)) {
            // Copied into the lambda by value, so each click keeps its own tab's number after the
            // loop has moved on.
            const int index = static_cast<int>(i);
            button->onClick.Add(rq::Delegate<>::Lambda(this, button, [this, index] { ToggleTab(index); }));
        }
    }
    ToggleTab(0);
}

void UIShopTab::ToggleTab(int index) {
    _index = index;
    for (size_t i = 0; i < _imgButtons.size(); ++i)
        if (rq::Image* img = _imgButtons[i].get()) img->SetSprite(static_cast<int>(i) == index ? _sprSelected : _sprNormal);
    // Only index 0 is the pack page. With two authored titles, index 1 would hide both the pack
    // and the skin panel.
    if (rq::GameObject* pack = _objPack.get()) pack->SetActive(index == 0);
    // The tabs past the authored ones are the groups' tabs, in group order.
    const int lead = static_cast<int>(_titles.size() - PlayerSkinConfig::ListSkinGroup().size());
    if (UIShopSkin* skins = _uiShopSkin.get()) {
        // With one authored title and three groups there are four titles, so lead is 4 - 3 = 1:
        // index 0 disables the skin panel, and index 2 enables it on group 1.
        skins->SetEnabled(index >= lead);
        if (index >= lead) skins->ToggleGroup(index - lead);
    }
}

}  // namespace Game

RQ_COMPONENT(Game::UIShopTab, PFramework::CacheComponent)
