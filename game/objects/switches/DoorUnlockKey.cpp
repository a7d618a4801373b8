/*
 * Links a key to its door in two stages. Awake hands the key's sprites to the door's DoorUnlock
 * for colouring and finds the lock to fly to. The first overlap with the player then disables the
 * component, stops the idle look and flies the key to the lock while it spins, and on arrival the
 * key vanishes and the door is told to unlock.
 */
#include "game/objects/switches/DoorUnlockKey.h"

#include "engine/core/Failure.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/audio/AudioManager.h"
#include "framework/ui/AutoSequence.h"
#include "game/data/AudioFactory.h"
#include "game/objects/switches/DoorUnlock.h"

namespace Game {

void DoorUnlockKey::Reflect(rq::TypeBuilder<DoorUnlockKey>& t) {
    t.Field("_door", &DoorUnlockKey::_door)
        .Field("_tfLock", &DoorUnlockKey::_tfLock)
        .Field("_moveSpeed", &DoorUnlockKey::_moveSpeed)
        .Field("_rotateSpeed", &DoorUnlockKey::_rotateSpeed);
}

namespace {
rq::SpriteRenderer* SpriteOfChild(rq::Transform* t, int i) {
    // A missing child gives null, which AttachKey accepts because the painting code checks each
    // sprite.
    return i < t->childCount() ? t->GetChild(i)->gameObject()->GetComponentInChildren<rq::SpriteRenderer>(true) : nullptr;
}
}  // namespace

void DoorUnlockKey::Awake() {
    DoorUnlockDoor* door = _door.get();
    if (!door) {
        rq::Log::ContentError(CacheObject()->name() + ": Game.DoorUnlockKey: _door: names no Game.DoorUnlockDoor");
        return;
    }
    if (auto* look = door->GetComponent<DoorUnlock>()) {
        rq::Transform* t = CacheTransform();
        // The order of the children matters: 0 is the key, 1 the halo and 2 the glow.
        look->AttachKey(SpriteOfChild(t, 0), SpriteOfChild(t, 1), SpriteOfChild(t, 2));
    }
    // The lock defaults to the door's "Lock" child.
    if (!_tfLock)
        if (rq::Transform* lock = door->transform()->Find("Lock")) _tfLock = lock->gameObject();
}

void DoorUnlockKey::OnOverlapEnter(PlayerScript*) {
    DoorUnlockDoor* door = _door.get();
    if (!enabled() || !door) return;
    // Acts as a latch: the check above turns away further overlaps, so the flight starts only
    // once.
    SetEnabled(false);
    rq::Transform* self = CacheTransform();
    if (self->childCount() > 0) {
        rq::Transform* idle = self->GetChild(0);
        // The idle animation is killed before the child is centred, since otherwise it could move
        // the child off centre again during the flight.
        if (auto* a = idle->gameObject()->GetComponent<PFramework::AutoSequence>()) a->Kill();
        idle->SetLocalPosition(rq::Vector3::zero());
    }
    // Hides halo and glow for the flight; the bound also covers keys with fewer children.
    for (int i = 1; i <= 2 && i < self->childCount(); ++i) self->GetChild(i)->gameObject()->SetActive(false);

    // A door 6 units away at speed 3 gives 2 s.
    const float t = _moveSpeed > 0 ? rq::Vector3::Distance(self->position(), door->Position()) / _moveSpeed : 0;
    rq::GameObject* lock = _tfLock.get();
    const rq::Vector3 target = lock ? lock->transform()->position() : door->Position();
    rq::Vector3 spin = self->localEulerAngles();
    // The turn grows with the flight time: 2 s at 360 degrees per second adds 720. FastBeyond360
    // below is needed for such a spin to run its full turns rather than take the shortest way.
    spin.z += t * _rotateSpeed;
    // The door may be destroyed while the key is in flight, so the callback holds a reference it
    // can test instead of a raw pointer.
    rq::Ref<DoorUnlockDoor> doorRef = door;
    _sequence = rq::Sequence::Create();
    _sequence.Append(rq::Tweens::Move(self, target, t).SetEase(rq::Ease::Linear))
        .Join(rq::Tweens::LocalRotate(self, spin, t, rq::RotateMode::FastBeyond360).SetEase(rq::Ease::Linear))
        .AppendCallback([this, doorRef] {
            CacheObject()->SetActive(false);
            PFramework::AudioManager::Play(AudioFactory::SfxKeyUnlock(), false);
            if (DoorUnlockDoor* d = doorRef.get()) d->Unlock();
        })
        .SetLink(this);
}

}  // namespace Game

RQ_COMPONENT(Game::DoorUnlockKey, PFramework::CacheComponent)
