// The third boss's attack: a scripted row of snowballs lobbed back across the arena from where its
// jumps left it. Each shot winds up with the throw animation and leaves SpawnBulletDelay later, from
// over the boss's head, arcing onto the floor line a set distance away; a marker on the floor shows
// where it will come down. Shots come from a pool and keep flying when the boss moves on.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/core/audio/AudioConfig.h"
#include "framework/core/audio/BasePool.h"
#include "framework/core/utils/EffectPool.h"
#include "game/enemies/bosses/EnemyBossState.h"

namespace Game {

class BulletJump;
class EnemyRenderer;

class EnemyBossThreeAttack : public EnemyBossState {
public:
    // From the throw animation's start to the shot leaving.
    static constexpr float SpawnBulletDelay = 0.2f;
    // Shots leave this far over the boss's centre (its head) and land on this height.
    static constexpr float SpawnHeight = 1;
    static constexpr float LandY = 1.5f;

    // One shot of the script.
    class Bullet {
    public:
        Bullet() = default;
        Bullet(float delay, float power, float distanceX, float duration)
            : _delay(delay), _power(power), _distanceX(distanceX), _duration(duration) {}
        [[nodiscard]] float Delay() const { return _delay; }          // wait before this shot
        [[nodiscard]] float Power() const { return _power; }          // arc height
        [[nodiscard]] float DistanceX() const { return _distanceX; }  // landing point from the boss
        [[nodiscard]] float Duration() const { return _duration; }    // flight time

        static void Reflect(rq::TypeBuilder<Bullet>& t);

    private:
        float _delay = 0;
        float _power = 2;
        float _distanceX = 3;
        float _duration = 1;
    };

    void Init() override;
    void OnStart() override;
    void OnStop() override { _sequence.Kill(); }

    // Where a shot from a boss at `bossX` lands: back across the arena from the side it stands on.
    [[nodiscard]] static rq::Vector2 Target(float bossX, const Bullet& b);
    // From the start of the attack to its OnComplete.
    [[nodiscard]] float Duration() const;
    [[nodiscard]] const std::vector<Bullet>& Bullets() const { return _attackBullets; }
    [[nodiscard]] const PFramework::BasePool<BulletJump>* Pool() const { return _pool.get(); }

    static void Reflect(rq::TypeBuilder<EnemyBossThreeAttack>& t);

protected:
    void OnDestroy() override { _sequence.Kill(); }

private:
    void Throw();
    void Fire(const Bullet& b);

    rq::Ref<rq::GameObject> _objBulletTemplate;
    float _attackDelay = 0.2f;
    std::vector<Bullet> _attackBullets;
    float _attackEndDelay = 1;
    // The rig's throw (the renderer's own attack animation is the jumps' roll).
    std::string _strAnimAttack = "attack";
    // Shown on the floor under each landing point as the shot leaves (optional).
    rq::Ref<rq::GameObject> _objFxTargetTemplate;
    PFramework::AudioConfig _sfxThrow;
    std::unique_ptr<PFramework::BasePool<BulletJump>> _pool;
    PFramework::EffectPool _targets;
    rq::Sequence _sequence;
    rq::Ref<EnemyRenderer> _enemyRenderer;
};

}  // namespace Game
