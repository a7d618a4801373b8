/*
 * Turns the value list into one looping tween sequence that fires pooled bullets. Awake builds the
 * pool, Start builds the sequence from it, and the sequence's callbacks then run Recoil and Fire.
 * Without a pool or any values no sequence is made and the cannon stays idle.
 */
#include "game/projectiles/WallCannon.h"

#include "engine/core/Failure.h"
#include "framework/core/audio/AudioManager.h"
#include "framework/ui/AutoSequence.h"
#include "game/data/AudioFactory.h"
#include "game/projectiles/BulletLinear.h"

namespace Game {

void WallCannon::Reflect(rq::TypeBuilder<WallCannon>& t) {
    t.Field("_objBulletTemplate", &WallCannon::_objBulletTemplate)
        .Field("_values", &WallCannon::_values)
        .Field("_spawnOffset", &WallCannon::_spawnOffset)
        .Field("_shootDelay", &WallCannon::_shootDelay)
        .Field("_autoSequence", &WallCannon::_autoSequence);
}

void WallCannon::Awake() {
    const rq::GameObject* bullet = _objBulletTemplate.get();
    if (bullet && !bullet->GetComponent<BulletLinear>()) {
        rq::Log::ContentError(gameObject()->name() + ": Game.WallCannon: _objBulletTemplate: " + bullet->name() +
                              " has no Game.BulletLinear; the cannon does not fire");
        bullet = nullptr;
    }
    // Its shots live under it and go with it; one is ready before the first shot.
    if (bullet) _bulletPool = std::make_unique<PFramework::BasePool<BulletLinear>>(bullet, CacheObject(), 1);
    if (!_autoSequence) _autoSequence = GetComponentInChildren<PFramework::AutoSequence>(true);
}

void WallCannon::Start() {
    if (!_bulletPool || _values.empty()) return;
    _sequence = rq::Sequence::Create();
    for (float v : _values) {
        // With values 1, 0, 0.5 the recoil starts 1 s into the run, the bullet leaves at 1.2 s,
        // and the run ends at 1.7 s, which is also what LoopDuration returns.
        if (v > 0) {
            _sequence.AppendInterval(v);
            continue;
        }
        _sequence.AppendCallback([this] { Recoil(); });
        _sequence.AppendInterval(AnimationDelay);
        _sequence.AppendCallback([this] { Fire(); });
    }
    // Stepped with physics, so a shot leaves on the same step in every run.
    _sequence.SetLoops(-1).SetAutoKill(false).SetDelay(_shootDelay).SetUpdate(rq::UpdateType::Fixed).SetLink(this);
    _sequence.Restart();
}

// The callbacks hold a bare `this`, so the sequence must not outlive the cannon.
void WallCannon::OnDestroy() { _sequence.Kill(); }

float WallCannon::LoopDuration() const {
    float total = 0;
    // Has to match the intervals Start appends: a shot takes AnimationDelay. `_shootDelay` is not
    // part of the sum.
    for (float v : _values) total += v > 0 ? v : AnimationDelay;
    return total;
}

rq::Vector3 WallCannon::Muzzle() { return CacheTransform()->TransformPoint(_spawnOffset); }

void WallCannon::Recoil() {
    if (auto* a = _autoSequence.get()) a->Restart();
}

void WallCannon::Fire() {
    BulletLinear* bullet = _bulletPool->GetItem();
    // No bullet from the pool skips this shot and its sound, but the pattern runs on.
    if (!bullet) return;
    bullet->Construct(Muzzle(), CacheTransform()->up());
    PFramework::AudioManager::Play(AudioFactory::SfxCannonShot(), false);
}

}  // namespace Game

RQ_COMPONENT(Game::WallCannon, PFramework::CacheComponent)
