/*
 * Picks the picture once, in Awake, by passing the number of sprites to
 * LevelConstructor::MapIndexOf as if it were the number of maps, and puts it on the Image of the
 * same object.
 */
#include "game/ui/menu/UIMenuIsland.h"

#include "engine/ui/Image.h"
#include "game/data/DataMain.h"
#include "game/data/GameConfig.h"
#include "game/level/LevelConstructor.h"

namespace Game {

void UIMenuIsland::Reflect(rq::TypeBuilder<UIMenuIsland>& t) { t.Field("_sprites", &UIMenuIsland::_sprites); }

int UIMenuIsland::PictureIndex(int levelIndex, int count) {
    return LevelConstructor::MapIndexOf(levelIndex, GameConfig::MapLevelCount(), count);
}

void UIMenuIsland::Awake() {
    const int i = PictureIndex(DataMain::LevelIndex(), static_cast<int>(_sprites.size()));
    rq::Image* image = GetComponent<rq::Image>();
    // The sign is tested before the cast, since -1 as a size_t would be a huge index.
    if (image && i >= 0) image->SetSprite(_sprites[static_cast<size_t>(i)]);
}

}  // namespace Game

RQ_COMPONENT(Game::UIMenuIsland, PFramework::CacheComponent)
