// Facts about the current level that many components look up directly. They live for the whole
// process and are overwritten by each new level.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/level/LevelResult.h"

namespace Game {

struct MapConfig;
class LevelScript;
class CameraZoomPoint;

class GameStatic {
public:
    [[nodiscard]] static const Game::MapConfig* MapConfig() { return _mapConfig; }
    [[nodiscard]] static rq::Rect LevelRect() { return _levelRect; }
    // None until a run has ended; the menu clears it when it goes.
    [[nodiscard]] static const std::optional<Game::LevelResult>& LevelResult() { return _levelResult; }
    // Null while no level exists (or after the game scene went).
    [[nodiscard]] static Game::LevelScript* LevelScript();
    // Zoom points add themselves when created and remove themselves when destroyed.
    [[nodiscard]] static std::vector<CameraZoomPoint*>& CameraZoomPoints() { return _cameraZoomPoints; }

    static void ConstructMapConfig(const Game::MapConfig* config) { _mapConfig = config; }
    static void ConstructLevelRect(rq::Rect rect) { _levelRect = rect; }
    static void ConstructLevelResult(std::optional<Game::LevelResult> result) { _levelResult = result; }
    static void ConstructLevelScript(Game::LevelScript* level);

private:
    static inline const Game::MapConfig* _mapConfig = nullptr;
    static inline rq::Rect _levelRect;
    static inline std::optional<Game::LevelResult> _levelResult;
    static inline rq::ObjectId _levelScript;
    static inline std::vector<CameraZoomPoint*> _cameraZoomPoints;
};

}  // namespace Game
