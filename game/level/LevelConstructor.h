// Builds the level of the current index when the game scene loads: the map's background, the
// level, its two side limits, the ball and the level board; at the end of that first frame it
// announces the level (Level_Construct) and its start point (Level_Checkpoint). A level that
// cannot be built, or lacks its start, finish or ground, is reported as a content error and the
// game goes back to the menu with a notice instead of playing an empty world.
#pragma once

#include <string>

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
    // What the player reads in the menu after a level could not be played.
    static constexpr const char* NoticeBrokenLevel = "This level could not be loaded.";

    // The built level, or null with `problem` saying why it cannot be played (the level's file first).
    [[nodiscard]] LevelScript* SpawnLevel(std::string& problem);
    rq::GameObject* SpawnPlayer(rq::Vector2 pos);

    // The map of a level index: levels come in runs of `levelsPerMap`, and the maps repeat.
    // -1 without maps; every level is on the first map when `levelsPerMap` is not positive.
    [[nodiscard]] static int MapIndexOf(int levelIndex, int levelsPerMap, int mapCount);
    // The configured map of a level, null when the configuration has none.
    [[nodiscard]] static const MapConfig* MapOf(int levelIndex);
    // Where the ball stands when spawned at `pos`: on the first collider below, else at `pos`.
    [[nodiscard]] static rq::Vector2 GroundedSpawnPoint(rq::Vector2 pos);

    [[nodiscard]] LevelScript* Level() const;

    static void Reflect(rq::TypeBuilder<LevelConstructor>&) {}

protected:
    void Awake() override;
    void Start() override;

private:
    rq::Routine Construct();
    LevelScript* BuildLevel(std::string& problem);
    // Reports why the level cannot be played and takes down what was built of it.
    void Abandon(const std::string& problem);

    rq::ObjectId _level;
};

}  // namespace Game
