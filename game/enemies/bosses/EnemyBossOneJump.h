// The attack: a row of rolling jumps across the arena, one full turn per jump, each landing felt.
// The travel direction turns at the arena's margins and carries over to the next attack. The jumps
// are kinematic moves stepped with physics, so the boss shoves the ball like any moving body.
#pragma once

#include <vector>

#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "framework/core/audio/AudioConfig.h"
#include "game/enemies/bosses/EnemyBossState.h"

namespace Game {

class EnemyRenderer;

class EnemyBossOneJump : public EnemyBossState {
public:
    // The height the boss's centre lands at.
    static constexpr float PosY = 2;
    // How close to the arena's edges (0 and the view's width) a jump may land.
    static constexpr float Margin = 0.5f;

    void Init() override;
    void OnStart() override;

    // Where the jumps of one attack from `x` land (x only), with the direction left for the next
    // attack in `sign`: the rule OnStart follows. Fills `out`, which keeps its memory between attacks.
    struct Target {
        float x;
        float angle;  // the absolute roll after this jump, degrees
    };
    static void Plan(float x, float& sign, float distance, int count, std::vector<Target>& out);

    [[nodiscard]] float Sign() const { return _sign; }
    [[nodiscard]] float Distance() const { return _jumpDistance; }
    [[nodiscard]] int Count() const { return _jumpCount; }
    // From the start of the attack to its OnComplete.
    [[nodiscard]] float Duration() const { return _delay + _jumpCount * (_jumpDuration + _jumpDelay); }

    static void Reflect(rq::TypeBuilder<EnemyBossOneJump>& t);

protected:
    void OnDestroy() override { _sequence.Kill(); }

private:
    void TakeOff();
    void Landed();

    float _delay = 0.3f;
    float _jumpDistance = 2.5f;
    float _jumpDuration = 0.9f;
    float _jumpPower = 3;
    int _jumpCount = 3;
    rq::Ease _jumpEase = rq::Ease::Linear;
    float _jumpDelay = 0.3f;
    PFramework::AudioConfig _sfxJump;
    rq::Ref<rq::Rigidbody2D> _rigidbody;
    rq::Ref<EnemyRenderer> _enemyRenderer;
    float _sign = -1;
    rq::Sequence _sequence;
    std::vector<Target> _targets;
};

}  // namespace Game
