/*
 * Dresses the backdrop once, in Awake: ThemeOf turns the current level index into a theme name,
 * and Apply joins that name to each layer's prefix to find the sprite. A level change after Awake
 * does not touch the images.
 */
#include "game/ui/menu/UIMapBackground.h"

#include "engine/ui/Image.h"
#include "game/data/DataMain.h"
#include "game/data/GameConfig.h"
#include "game/level/LevelConstructor.h"

namespace Game {

void UIMapBackground::Reflect(rq::TypeBuilder<UIMapBackground>& t) {
    t.Field("_imgSky", &UIMapBackground::_imgSky)
        .Field("_imgFar", &UIMapBackground::_imgFar)
        .Field("_imgNear", &UIMapBackground::_imgNear);
}

std::string UIMapBackground::ThemeOf(int levelIndex) {
    const auto& maps = GameConfig::MapConfigs();
    // Keeps an empty map list and a level count of zero or less away from the index calculation
    // and the lookup below.
    if (maps.empty() || GameConfig::MapLevelCount() <= 0) return "grass";
    int map = LevelConstructor::MapIndexOf(levelIndex, GameConfig::MapLevelCount(), static_cast<int>(maps.size()));
    const std::string& theme = maps[static_cast<size_t>(map)].PlatformShape();
    return theme.empty() ? "grass" : theme;
}

void UIMapBackground::Apply(rq::Image* image, const std::string& layer, const std::string& theme) {
    // Layer "bg_sky" with theme "grass" asks for the sprite "bg_sky_grass". An image that isn't
    // assigned is skipped.
    if (image) image->SetSprite(rq::SpriteRef(layer + "_" + theme));
}

void UIMapBackground::Awake() {
    std::string theme = ThemeOf(DataMain::LevelIndex());
    Apply(_imgSky.get(), "bg_sky", theme);
    Apply(_imgFar.get(), "bg_far", theme);
    Apply(_imgNear.get(), "bg_near", theme);
}

}  // namespace Game

RQ_COMPONENT(Game::UIMapBackground, PFramework::CacheComponent)
