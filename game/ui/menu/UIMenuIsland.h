// The island picture behind the ball: one picture per map, used in turn when there are more maps
// than pictures.
#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "framework/core/CacheComponent.h"

namespace Game {

class UIMenuIsland : public PFramework::CacheComponent {
public:
    static void Reflect(rq::TypeBuilder<UIMenuIsland>& t);
    // Index into `count` pictures for that level; -1 when there are none.
    [[nodiscard]] static int PictureIndex(int levelIndex, int count);

    std::vector<rq::SpriteRef> _sprites;

protected:
    void Awake() override;
};

}  // namespace Game
