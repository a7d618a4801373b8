// Builds the level of the current index when the game scene loads: the map's background, the
// level, its two side limits, the ball and the level board; at the end of that first frame it
// announces the level (Level_Construct) and its start point (Level_Checkpoint).
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "framework/core/CacheComponent.h"

namespace rq {
class GameObject;
}

namespace Game {

struct MapConfig;
class LevelScript;

class LevelConstructor : public PFramework::CacheComponent {
public:
    [[nodiscard]] LevelScript* SpawnLevel();
    rq::GameObject* SpawnPlayer(rq::Vector2 pos);

    // The map of a level index: levels come in runs of `levelsPerMap`, and the maps repeat.
    [[nodiscard]] static int MapIndexOf(int levelIndex, int levelsPerMap, int mapCount);
    // Where the ball stands when spawned at `pos`: on the first collider below, else at `pos`.
    [[nodiscard]] static rq::Vector2 GroundedSpawnPoint(rq::Vector2 pos);

    [[nodiscard]] LevelScript* Level() const;

    static void Reflect(rq::TypeBuilder<LevelConstructor>&) {}

protected:
    void Awake() override;
    void Start() override;

private:
    rq::Routine Construct();

    rq::ObjectId _level;
};

}  // namespace Game
