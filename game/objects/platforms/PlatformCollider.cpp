/*
 * Works out which map the current level belongs to, turns that map's platform shape into an asset
 * path and puts the loaded profile on the outline shape of the same object. This happens once in
 * Awake, so a later change of level does not restyle a platform that already exists.
 */
#include "game/objects/platforms/PlatformCollider.h"

#include "engine/core/Content.h"
#include "engine/core/Failure.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteShapeRenderer.h"
#include "game/data/DataMain.h"
#include "game/data/GameConfig.h"

namespace Game {

std::string PlatformCollider::ProfilePath(const std::string& platformShape) { return "Shapes/Platform_" + platformShape; }

std::string PlatformCollider::CurrentPlatformShape() {
    const auto& maps = GameConfig::MapConfigs();
    const int perMap = GameConfig::MapLevelCount();
    // Must come before the modulo below, which would divide by zero on an empty list.
    if (maps.empty()) return "grass";
    // Levels run through the maps in blocks of `perMap`, and round again after the last map.
    const int level = std::max(0, DataMain::LevelIndex());
    // With 3 levels per map and 2 maps, level 7 gives block 2, and 2 % 2 is map 0 again. A block
    // size of zero or less picks the first map.
    const size_t map = perMap > 0 ? static_cast<size_t>(level / perMap) % maps.size() : 0;
    const std::string& shape = maps[map].PlatformShape();
    return shape.empty() ? "grass" : shape;
}

void PlatformCollider::Awake() {
    auto* shape = GetComponent<rq::SpriteShapeRenderer>();
    if (!shape) return;
    const std::string path = ProfilePath(CurrentPlatformShape());
    try {
        if (auto* profile = rq::ContentLoader::Load<rq::SpriteShapeProfile>(path)) shape->SetProfile(profile);
    } catch (const rq::ContentError& e) {
        // The authored look stays.
        rq::Log::ContentError(gameObject()->name() + ": Game.PlatformCollider: " + e.what());
    }
    // Runs after a failed load too, so the tint is cleared either way.
    shape->SetColor(rq::Color::White());
}

}  // namespace Game

RQ_COMPONENT(Game::PlatformCollider, rq::Component)
