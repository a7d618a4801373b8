// The gift list: one item per configured gift, made under the root in list order.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "framework/core/CacheComponent.h"
#include "game/ui/rewards/UIGiftItem.h"

namespace Game {

class UIGift : public PFramework::CacheComponent {
public:
    static void Reflect(rq::TypeBuilder<UIGift>& t);

    [[nodiscard]] const std::vector<rq::Ref<UIGiftItem>>& Items() const { return _items; }

    rq::Ref<rq::GameObject> _root;
    rq::Ref<rq::GameObject> _objItemTemplate;
    std::vector<UIGiftItem::Config> _itemConfigs;

protected:
    void Start() override;

private:
    std::vector<rq::Ref<UIGiftItem>> _items;
};

}  // namespace Game
