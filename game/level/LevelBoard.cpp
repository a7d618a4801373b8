/*
 * Writes the current level's number, counted from one, into a text found below the board, inactive
 * children included, once as the board wakes.
 */
#include "game/level/LevelBoard.h"

#include "engine/core/GameObject.h"
#include "engine/render/TextRenderer.h"
#include "game/data/DataMain.h"

namespace Game {

std::string LevelBoard::TextFor(int levelIndex) { return "Level " + std::to_string(levelIndex + 1); }

void LevelBoard::Awake() {
    if (auto* text = CacheObject()->GetComponentInChildren<rq::TextRenderer>(true))
        text->SetText(TextFor(DataMain::LevelIndex()));
}

}  // namespace Game

RQ_COMPONENT(Game::LevelBoard, PFramework::CacheComponent)
