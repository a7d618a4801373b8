// The volley: after a short wind-up the boss works through its script of shots and pauses, each
// shot a snap of its claw and, SpawnBulletDelay later, a straight bullet fired from where it stands
// back across the arena. Then a last pause, and the boss is done.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/core/audio/AudioConfig.h"
#include "framework/core/audio/BasePool.h"
#include "game/enemies/bosses/EnemyBossState.h"

namespace Game {

class BulletLinear;
class EnemyRenderer;

class EnemyBossTwoAttack : public EnemyBossState {
public:
    // From the claw's snap to the bullet leaving it.
    static constexpr float SpawnBulletDelay = 0.2f;

    void Init() override;
    void OnStart() override;
    void OnStop() override { _sequence.Kill(); }

    // The direction a shot leaves in from `x`: back across the arena, towards the side it came from.
    [[nodiscard]] static rq::Vector3 FireDirection(float x);
    // From the start of the volley to its OnComplete.
    [[nodiscard]] float Duration() const;
    [[nodiscard]] const PFramework::BasePool<BulletLinear>* Pool() const { return _pool.get(); }

    static void Reflect(rq::TypeBuilder<EnemyBossTwoAttack>& t);

protected:
    void OnDestroy() override { _sequence.Kill(); }

private:
    void Snap();
    void Fire();

    rq::Ref<rq::GameObject> _objBulletTemplate;
    float _attackDelay = 0.2f;
    // Each value of 0 or less is a shot, each positive one a pause of that many seconds.
    std::vector<float> _attackValues;
    float _attackEndDelay = 1;
    PFramework::AudioConfig _sfxShot;
    std::unique_ptr<PFramework::BasePool<BulletLinear>> _pool;
    rq::Sequence _sequence;
    rq::Ref<EnemyRenderer> _enemyRenderer;
};

}  // namespace Game
