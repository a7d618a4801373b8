// A coin: worth EconomicConfig.ItemCoinValue, paid into the wallet when the run ends.
#pragma once

#include "game/objects/ItemCollectable.h"

namespace Game {

class ItemCoin : public ItemCollectable {
public:
    static void Reflect(rq::TypeBuilder<ItemCoin>&) {}

protected:
    void OnCollected(PlayerScript* player) override;
};

}  // namespace Game
