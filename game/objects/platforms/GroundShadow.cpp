/*
 * Casts a single ray down at start and moves the object to the hit point, keeping its own z; a
 * miss deactivates the object.
 */
#include "game/objects/platforms/GroundShadow.h"

#include "engine/physics/Physics2D.h"
#include "game/data/GameConfig.h"
#include "game/objects/platforms/DropBlock.h"

namespace Game {

void GroundShadow::Start() {
    rq::RaycastHit2D hit =
        rq::Physics2D::Raycast(Position(), rq::Vector2::down(), DropBlock::RayDistance, GameConfig::LayerMaskPlatform());
    if (!hit) {
        CacheObject()->SetActive(false);
        return;
    }
    SetPosition(rq::Vector3(hit.point.x, hit.point.y, Position().z));
}

}  // namespace Game

RQ_COMPONENT(Game::GroundShadow, PFramework::CacheComponent)
