/*
 * Turns the current level index into a running level in two steps: Awake picks the map and puts up
 * its background, then Start runs the Construct routine. SpawnLevel wraps BuildLevel so that a
 * failed check and a thrown error both come out as null with a problem text. The routine then
 * either announces the level through Messenger or takes it down and leaves for the menu. The level
 * is remembered by object id, so a lookup after its destruction need not touch a dead pointer.
 */
#include "game/level/LevelConstructor.h"

#include <algorithm>
#include <exception>

#include "engine/core/Failure.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "framework/core/Messenger.h"
#include "framework/core/transition/SceneTransitionHelper.h"
#include "game/data/DataMain.h"
#include "game/data/GameConfig.h"
#include "game/data/GameConstant.h"
#include "game/data/GameHelper.h"
#include "game/data/MapConfig.h"
#include "game/data/TemplateFactory.h"
#include "game/level/CheckpointScript.h"
#include "game/level/GameStatic.h"
#include "game/level/LevelScript.h"

namespace Game {

using PFramework::GameEvent;
using PFramework::Messenger;

namespace {
// "Templates/Levels/Level_003.json" for the level the index plays.
std::string LevelFileOf(int levelIndex) {
    const auto& names = TemplateFactory::LevelTemplates();
    // Without any template there is no level file to blame, so the message names the factory's own
    // file.
    if (names.empty()) return "SingletonAssets/Game.TemplateFactory.json";
    // An index outside the list names the nearest end: with 3 templates, index 7 gives the third
    // and -1 the first.
    const size_t i = static_cast<size_t>(std::clamp(levelIndex, 0, static_cast<int>(names.size()) - 1));
    return "Templates/" + names[i].name() + ".json";
}
}  // namespace

int LevelConstructor::MapIndexOf(int levelIndex, int levelsPerMap, int mapCount) {
    if (mapCount <= 0) return -1;
    if (levelsPerMap <= 0) return 0;
    // With 10 levels per map and 3 maps, index 34 falls in run 3, which wraps round to map 0. A
    // negative index counts as level 0.
    const int map = (levelIndex < 0 ? 0 : levelIndex) / levelsPerMap;
    return map % mapCount;
}

const MapConfig* LevelConstructor::MapOf(int levelIndex) {
    // An empty list or a level count below one is reported by the configuration itself.
    const auto& maps = GameConfig::MapConfigs();
    const int index = MapIndexOf(levelIndex, GameConfig::MapLevelCount(), static_cast<int>(maps.size()));
    return index < 0 ? nullptr : &maps[static_cast<size_t>(index)];
}

void LevelConstructor::Awake() {
    const MapConfig* map = MapOf(DataMain::LevelIndex());
    GameStatic::ConstructMapConfig(map);
    if (const rq::GameObject* background = map ? map->ObjBackground() : nullptr) rq::Instantiate(background);
}

void LevelConstructor::Start() { StartRoutine(Construct()); }

rq::Routine LevelConstructor::Construct() {
    std::string problem;
    LevelScript* level = SpawnLevel(problem);
    if (!level) {
        // Taken down before the wait, so a partly built level does not stay in the scene while the
        // fade runs.
        Abandon(problem);
        // A scene change asked for while the fade into this scene still runs would be dropped.
        co_await rq::WaitUntil([] { return !PFramework::SceneTransitionHelper::IsTransitioning(); });
        GameHelper::AbandonLevel(NoticeBrokenLevel);
        co_return;
    }
    // Held as a Ref because the level may be destroyed during the wait; the check after it then
    // ends the routine without announcing anything.
    rq::Ref<LevelScript> kept = level;
    // By the end of this frame every component of the scene has started and subscribed.
    co_await rq::EndOfFrame();
    if (!kept) co_return;
    // The level goes out before its start point, so a checkpoint listener can count on the level
    // having been announced.
    Messenger::Broadcast(GameEvent::Level_Construct, kept.get());
    if (!kept->Checkpoints().empty()) Messenger::Broadcast(GameEvent::Level_Checkpoint, kept->Checkpoints()[0]);
}

void LevelConstructor::Abandon(const std::string& problem) {
    rq::Log::ContentError(problem + "; back to the menu");
    if (rq::Object* built = rq::Object::Find(_level)) rq::Destroy(static_cast<LevelScript*>(built)->gameObject());
    // The id and the GameStatic entry are both cleared, so neither keeps leading to the destroyed
    // level.
    _level = {};
    GameStatic::ConstructLevelScript(nullptr);
}

LevelScript* LevelConstructor::Level() const { return static_cast<LevelScript*>(rq::Object::Find(_level)); }

LevelScript* LevelConstructor::SpawnLevel(std::string& problem) {
    try {
        return BuildLevel(problem);
    } catch (const rq::ContentError& e) {
        // The message names the file and the path of what could not be built.
        problem = e.what();
    } catch (const std::exception& e) {
        // Anything else that stops a level being built (a number the JSON parser cannot hold)
        // leaves it just as unplayable.
        problem = LevelFileOf(DataMain::LevelIndex()) + ": cannot be built: " + e.what();
    }
    return nullptr;
}

LevelScript* LevelConstructor::BuildLevel(std::string& problem) {
    const std::string file = LevelFileOf(DataMain::LevelIndex());
    const rq::GameObject* source = TemplateFactory::GetLevelTemplate(DataMain::LevelIndex());
    if (!source) {
        problem = file + ": no level template";
        return nullptr;
    }
    // Checked on the template itself: a failure here has created nothing that would need taking
    // down.
    if (!source->GetComponent<LevelScript>()) {
        problem = file + ": the root has no Game.LevelScript";
        return nullptr;
    }
    rq::GameObject* copy = rq::Instantiate(source);
    LevelScript* level = copy ? copy->GetComponent<LevelScript>() : nullptr;
    if (!level) {
        problem = file + ": the level destroyed itself while it was built";
        return nullptr;
    }
    // Recorded before the checks that can still fail, because Abandon finds the level through this
    // id, also when a later step throws.
    _level = level->id();
    if (std::string missing = level->MissingPart(); !missing.empty()) {
        problem = file + ": " + missing;
        return nullptr;
    }
    // Published before the limits, the ball and the board are created, so code they run on
    // creation can already read both.
    GameStatic::ConstructLevelRect(level->GetRect());
    GameStatic::ConstructLevelScript(level);
    if (const rq::GameObject* bounds = TemplateFactory::LevelBounds()) {
        // The limits stand half a unit outside each end: a level 40 wide gets them at x = -0.5 and
        // x = 40.5.
        rq::Instantiate(bounds, rq::Vector3(-0.5f, 0, 0), rq::Quaternion::identity());
        rq::Instantiate(bounds, rq::Vector3(level->Width() + 0.5f, 0, 0), rq::Quaternion::identity());
    }
    const rq::Vector3 spawn = level->GetSpawnPoint();
    if (!SpawnPlayer(spawn)) {
        problem = "SingletonAssets/Game.TemplateFactory.json: _objPlayer: no ball template";
        return nullptr;
    }
    if (!level->IsBossFight())
        if (const rq::GameObject* board = TemplateFactory::LevelBoard())
            rq::Instantiate(board, spawn, rq::Quaternion::identity());
    return level;
}

rq::Vector2 LevelConstructor::GroundedSpawnPoint(rq::Vector2 pos) {
    // The ray starts one radius up, so a point lying right on the surface still finds it. With a
    // radius of 0.5 and ground at y = 2, a point at y = 2 casts from 2.5, hits at 2 and puts the
    // ball's centre at 2.5.
    const rq::Vector2 origin = pos + rq::Vector2(0, GameConstant::BallRadius);
    const rq::RaycastHit2D hit = rq::Physics2D::Raycast(origin, rq::Vector2::down());
    if (!hit) return pos;
    return hit.point + rq::Vector2(0, GameConstant::BallRadius);
}

rq::GameObject* LevelConstructor::SpawnPlayer(rq::Vector2 pos) {
    const rq::GameObject* ball = TemplateFactory::ObjPlayer();
    if (!ball) return nullptr;
    return rq::Instantiate(ball, GroundedSpawnPoint(pos), rq::Quaternion::identity());
}

}  // namespace Game

RQ_COMPONENT(Game::LevelConstructor, PFramework::CacheComponent)
