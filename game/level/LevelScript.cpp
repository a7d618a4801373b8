#include "game/level/LevelScript.h"

#include "engine/core/GameObject.h"
#include "game/data/GameConstant.h"
#include "game/level/CheckpointScript.h"

namespace Game {

void LevelScript::Reflect(rq::TypeBuilder<LevelScript>& t) {
    t.Field("_width", &LevelScript::_width)
        .Field("_extendHeight", &LevelScript::_extendHeight)
        .Field("_isBoss", &LevelScript::_isBoss);
}

void LevelScript::Awake() { ConstructCheckpoints(); }

rq::Vector3 LevelScript::GetSpawnPoint() {
    if (_checkpoints.empty()) return Position();
    return _checkpoints[0]->Position();
}

rq::Rect LevelScript::GetRect() const {
    return {0.0f, 0.0f, _width, GameConstant::GameViewSize.y + _extendHeight};
}

void LevelScript::ConstructCheckpoints() {
    _checkpoints.clear();
    // Inactive ones count too: the start point deactivates itself and must stay element 0.
    CacheObject()->GetComponentsInChildren(_checkpoints, true);
    for (size_t i = 0; i < _checkpoints.size(); ++i) _checkpoints[i]->Construct(static_cast<int>(i));
}

}  // namespace Game

RQ_COMPONENT(Game::LevelScript, PFramework::CacheComponent)
