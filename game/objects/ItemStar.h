// A star: up to three per level; they set the level's star grade.
#pragma once

#include "game/objects/ItemCollectable.h"

namespace Game {

class ItemStar : public ItemCollectable {
public:
    static void Reflect(rq::TypeBuilder<ItemStar>&) {}

protected:
    void OnCollected(PlayerScript* player) override;
};

}  // namespace Game
