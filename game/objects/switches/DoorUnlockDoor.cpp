/*
 * Unlock records the alpha of each sprite under the door, then one tween scales them all from full
 * to nothing and finally deactivates the object. The active tween and the inactive object both
 * serve as the guard against a second start.
 */
#include "game/objects/switches/DoorUnlockDoor.h"

#include "engine/core/GameObject.h"

namespace Game {

void DoorUnlockDoor::Unlock() {
    if (_tween.IsActive() || !CacheObject()->activeInHierarchy()) return;
    faded_.clear();
    for (rq::SpriteRenderer* r : CacheObject()->GetComponentsInChildren<rq::SpriteRenderer>())
        faded_.push_back({r, r->GetColor().a});
    _tween = rq::Tween::Virtual(1.0f, 0.0f, FadeDuration,
                                [this](float k) {
                                    for (const Faded& f : faded_) {
                                        // The reference is checked on each update because a sprite
                                        // may be destroyed during the fade.
                                        if (rq::SpriteRenderer* r = f.renderer.get()) {
                                            rq::Color c = r->GetColor();
                                            c.a = f.alpha * k;
                                            r->SetColor(c);
                                        }
                                    }
                                })
                 .SetEase(rq::Ease::Linear)
                 .SetLink(this)
                 .OnComplete([this] { CacheObject()->SetActive(false); });
}

}  // namespace Game

RQ_COMPONENT(Game::DoorUnlockDoor, PFramework::CacheComponent)
