#include "game/ui/rewards/UIGift.h"

#include "engine/core/GameObject.h"

namespace Game {

void UIGift::Reflect(rq::TypeBuilder<UIGift>& t) {
    t.Field("_root", &UIGift::_root)
        .Field("_objItemTemplate", &UIGift::_objItemTemplate)
        .Field("_itemConfigs", &UIGift::_itemConfigs);
}

// Start, not Awake: the list may be made inside a tree still being set up, whose items' ball
// rigs would not take a skin yet.
void UIGift::Start() {
    rq::GameObject* root = _root.get();
    const rq::GameObject* itemTemplate = _objItemTemplate.get();
    if (!root || !itemTemplate) return;
    for (size_t i = 0; i < _itemConfigs.size(); ++i) {
        rq::GameObject* made = rq::Instantiate(itemTemplate, root->transform());
        made->SetActive(true);
        UIGiftItem* item = made->GetComponent<UIGiftItem>();
        if (!item) continue;
        item->Construct(_itemConfigs[i], static_cast<int>(i));
        _items.emplace_back(item);
    }
}

}  // namespace Game

RQ_COMPONENT(Game::UIGift, PFramework::CacheComponent)
