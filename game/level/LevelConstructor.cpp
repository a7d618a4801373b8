#include "game/level/LevelConstructor.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "framework/core/Messenger.h"
#include "game/data/DataMain.h"
#include "game/data/GameConfig.h"
#include "game/data/GameConstant.h"
#include "game/data/MapConfig.h"
#include "game/data/TemplateFactory.h"
#include "game/level/CheckpointScript.h"
#include "game/level/GameStatic.h"
#include "game/level/LevelScript.h"

namespace Game {

using PFramework::GameEvent;
using PFramework::Messenger;

int LevelConstructor::MapIndexOf(int levelIndex, int levelsPerMap, int mapCount) {
    if (levelsPerMap <= 0) throw std::invalid_argument("GameConfig._mapLevelCount must be positive");
    if (mapCount <= 0) throw std::invalid_argument("GameConfig._mapConfigs must not be empty");
    const int map = (levelIndex < 0 ? 0 : levelIndex) / levelsPerMap;
    return map % mapCount;
}

void LevelConstructor::Awake() {
    const auto& maps = GameConfig::MapConfigs();
    const int index = MapIndexOf(DataMain::LevelIndex(), GameConfig::MapLevelCount(), static_cast<int>(maps.size()));
    const MapConfig& map = maps[static_cast<size_t>(index)];
    GameStatic::ConstructMapConfig(&map);
    if (const rq::GameObject* background = map.ObjBackground()) rq::Instantiate(background);
}

void LevelConstructor::Start() { StartRoutine(Construct()); }

rq::Routine LevelConstructor::Construct() {
    LevelScript* level = SpawnLevel();
    rq::Ref<LevelScript> kept = level;
    // By the end of this frame every component of the scene has started and subscribed.
    co_await rq::EndOfFrame();
    if (!kept) co_return;
    Messenger::Broadcast(GameEvent::Level_Construct, kept.get());
    if (!kept->Checkpoints().empty()) Messenger::Broadcast(GameEvent::Level_Checkpoint, kept->Checkpoints()[0]);
}

LevelScript* LevelConstructor::Level() const { return static_cast<LevelScript*>(rq::Object::Find(_level)); }

LevelScript* LevelConstructor::SpawnLevel() {
    const rq::GameObject* source = TemplateFactory::GetLevelTemplate(DataMain::LevelIndex());
    if (!source) throw std::runtime_error("LevelConstructor: no level template");
    rq::GameObject* copy = rq::Instantiate(source);
    LevelScript* level = copy->GetComponent<LevelScript>();
    if (!level) throw std::runtime_error("LevelConstructor: level template \"" + source->name() + "\" has no Game.LevelScript");
    _level = level->id();
    GameStatic::ConstructLevelRect(level->GetRect());
    GameStatic::ConstructLevelScript(level);
    if (const rq::GameObject* bounds = TemplateFactory::LevelBounds()) {
        rq::Instantiate(bounds, rq::Vector3(-0.5f, 0, 0), rq::Quaternion::identity());
        rq::Instantiate(bounds, rq::Vector3(level->Width() + 0.5f, 0, 0), rq::Quaternion::identity());
    }
    const rq::Vector3 spawn = level->GetSpawnPoint();
    SpawnPlayer(spawn);
    if (!level->IsBossFight())
        if (const rq::GameObject* board = TemplateFactory::LevelBoard())
            rq::Instantiate(board, spawn, rq::Quaternion::identity());
    return level;
}

rq::Vector2 LevelConstructor::GroundedSpawnPoint(rq::Vector2 pos) {
    const rq::Vector2 origin = pos + rq::Vector2(0, GameConstant::BallRadius);
    const rq::RaycastHit2D hit = rq::Physics2D::Raycast(origin, rq::Vector2::down());
    if (!hit) return pos;
    return hit.point + rq::Vector2(0, GameConstant::BallRadius);
}

rq::GameObject* LevelConstructor::SpawnPlayer(rq::Vector2 pos) {
    const rq::GameObject* ball = TemplateFactory::ObjPlayer();
    if (!ball) throw std::runtime_error("LevelConstructor: TemplateFactory._objPlayer is not set");
    return rq::Instantiate(ball, GroundedSpawnPoint(pos), rq::Quaternion::identity());
}

}  // namespace Game

RQ_COMPONENT(Game::LevelConstructor, PFramework::CacheComponent)
