// One map (world theme): its title, the looks a level of it is built with, and its enemies' skins.
#pragma once

#include <string>

#include "engine/core/Reflection.h"
#include "game/data/TemplateRef.h"

namespace Game {

// A template that fails to load is reported and reads as none: the level is built without it.
struct MapConfig {
    [[nodiscard]] const std::string& StrTitle() const { return _strTitle; }
    [[nodiscard]] rq::GameObject* ObjBackground() const { return _objBackground.TryGet(Where("_objBackground")); }
    [[nodiscard]] rq::GameObject* ObjFinishSkin() const { return _objFinishSkin.TryGet(Where("_objFinishSkin")); }
    [[nodiscard]] rq::GameObject* ObjWaterRenderer() const { return _objWaterRenderer.TryGet(Where("_objWaterRenderer")); }
    [[nodiscard]] rq::GameObject* ObjWaterEffect() const { return _objWaterEffect.TryGet(Where("_objWaterEffect")); }
    // Name of the outline-shape profile platforms of this map are drawn with.
    [[nodiscard]] const std::string& PlatformShape() const { return _platformShape; }
    [[nodiscard]] const std::string& EnemyGround1Skin() const { return _enemyGround1Skin; }
    [[nodiscard]] const std::string& EnemyGround2Skin() const { return _enemyGround2Skin; }
    [[nodiscard]] const std::string& EnemyAir1Skin() const { return _enemyAir1Skin; }
    [[nodiscard]] const std::string& EnemyAir2Skin() const { return _enemyAir2Skin; }

    std::string _strTitle;
    TemplateRef _objBackground;
    TemplateRef _objFinishSkin;
    TemplateRef _objWaterRenderer;
    TemplateRef _objWaterEffect;
    std::string _platformShape;
    std::string _enemyGround1Skin;
    std::string _enemyGround2Skin;
    std::string _enemyAir1Skin;
    std::string _enemyAir2Skin;

    // "SingletonAssets/Game.GameConfig.json: _mapConfigs (Green Hills)._objBackground", for messages.
    [[nodiscard]] std::string Where(const char* field) const {
        return "SingletonAssets/Game.GameConfig.json: _mapConfigs (" + _strTitle + ")." + field;
    }

    static void Reflect(rq::TypeBuilder<MapConfig>& t) {
        t.Field("_strTitle", &MapConfig::_strTitle)
            .Field("_objBackground", &MapConfig::_objBackground)
            .Field("_objFinishSkin", &MapConfig::_objFinishSkin)
            .Field("_objWaterRenderer", &MapConfig::_objWaterRenderer)
            .Field("_objWaterEffect", &MapConfig::_objWaterEffect)
            .Field("_platformShape", &MapConfig::_platformShape)
            .Field("_enemyGround1Skin", &MapConfig::_enemyGround1Skin)
            .Field("_enemyGround2Skin", &MapConfig::_enemyGround2Skin)
            .Field("_enemyAir1Skin", &MapConfig::_enemyAir1Skin)
            .Field("_enemyAir2Skin", &MapConfig::_enemyAir2Skin);
    }
};

}  // namespace Game
