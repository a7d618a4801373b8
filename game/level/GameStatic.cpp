#include "game/level/GameStatic.h"

#include "game/level/LevelScript.h"

namespace Game {

// Kept as an id so a level destroyed with its scene reads as none rather than dangling.
LevelScript* GameStatic::LevelScript() {
    return static_cast<Game::LevelScript*>(rq::Object::Find(_levelScript));
}

void GameStatic::ConstructLevelScript(Game::LevelScript* level) {
    _levelScript = level ? level->id() : rq::ObjectId{};
}

}  // namespace Game
