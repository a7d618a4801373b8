/*
 * Gathers the level's checkpoints as it wakes, and from them and the authored sizes answers where
 * the ball starts, what area the level covers and what it lacks. GetSpawnPoint and MissingPart
 * read the list ConstructCheckpoints fills, so ask them only after Awake.
 */
#include "game/level/LevelScript.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/data/GameConfig.h"
#include "game/data/GameConstant.h"
#include "game/level/CheckpointScript.h"
#include "game/level/Finish.h"
#include "game/level/FinishAnimation.h"

namespace Game {

void LevelScript::Reflect(rq::TypeBuilder<LevelScript>& t) {
    t.Field("_width", &LevelScript::_width)
        .Field("_extendHeight", &LevelScript::_extendHeight)
        .Field("_isBoss", &LevelScript::_isBoss)
        .Field("_isPlaceholder", &LevelScript::_isPlaceholder);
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
    // A repeated call starts from an empty list and numbers the checkpoints from 0 again.
    _checkpoints.clear();
    // Inactive ones count too: the start point deactivates itself and must stay element 0.
    CacheObject()->GetComponentsInChildren(_checkpoints, true);
    for (size_t i = 0; i < _checkpoints.size(); ++i) _checkpoints[i]->Construct(static_cast<int>(i));
}

// Stops at the first part found lacking, so a level without checkpoint and finish reports just the
// checkpoint.
std::string LevelScript::MissingPart() const {
    if (_checkpoints.empty()) return "no start checkpoint (Level/Checkpoint)";
    if (!gameObject()->GetComponentInChildren<Finish>(true)) return "no finish (Level/Finish)";
    rq::LayerMask ground = GameConfig::LayerMaskGround();
    // An empty mask would match no layer and fail every level, so the layer named Ground stands in
    // for it.
    if (ground.value == 0) ground = rq::LayerMask::GetMask({"Ground"});
    // Colliders are built as the level wakes, so an outline Box2D could not take has no shapes.
    const bool built = rq::Physics2D::World() != nullptr;
    // Triggers do not count, as the ball would fall through them. Without a physics world no
    // shapes can be expected, so an enabled solid collider on a ground layer is enough.
    for (const rq::Collider2D* c : gameObject()->GetComponentsInChildren<rq::Collider2D>())
        if (c->enabled() && !c->isTrigger() && ground.Contains(c->gameObject()->layer()) && (!built || !c->fixtures().empty()))
            return {};
    return "no ground (a solid collider on a ground layer)";
}

}  // namespace Game

RQ_COMPONENT(Game::LevelScript, PFramework::CacheComponent)
