#include "game/objects/ItemCollectable.h"

#include "engine/core/GameObject.h"

namespace Game {

void ItemCollectable::Reflect(rq::TypeBuilder<ItemCollectable>& t) { t.Field("_fxCollect", &ItemCollectable::_fxCollect); }

void ItemCollectable::OnOverlapEnter(PlayerScript* player) {
    // An inactive item may still be told about an overlap that began in the step it went away.
    if (!isActiveAndEnabled()) return;
    OnCollected(player);
}

void ItemCollectable::OnCollected(PlayerScript*) {
    CacheObject()->SetActive(false);
    if (const rq::GameObject* fx = _fxCollect) rq::Instantiate(fx, Position(), rq::Quaternion::identity());
}

}  // namespace Game

RQ_COMPONENT(Game::ItemCollectable, PFramework::CacheComponent)
