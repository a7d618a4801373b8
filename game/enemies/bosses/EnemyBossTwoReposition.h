// The hop upright after the roll: the boss stops dead, jumps in place back onto its feet (its
// centre at StandPosY) while it turns the rest of its roll back to upright, and the landing is felt.
// A hop cut short by a hit still plays out, so the kinematic boss never hangs in the air; the boss
// ignores its completion then.
#pragma once

#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "framework/core/audio/AudioConfig.h"
#include "game/enemies/bosses/EnemyBossState.h"

namespace Game {

class EnemyRenderer;

class EnemyBossTwoReposition : public EnemyBossState {
public:
    // The height the boss's centre lands at: a body of radius 1 on a floor at y 1.
    static constexpr float StandPosY = 2;

    void Init() override;
    void OnStart() override;

    // The roll's angle reduced to one turn, keeping its sign: the hop unwinds at most one turn.
    [[nodiscard]] static float ReducedAngle(float degrees);
    [[nodiscard]] float Duration() const { return _jumpDuration; }

    static void Reflect(rq::TypeBuilder<EnemyBossTwoReposition>& t);

protected:
    void OnDestroy() override { _sequence.Kill(); }

private:
    void Landed();

    float _jumpDuration = 1;
    float _jumpPower = 1;
    rq::Ease _jumpEase = rq::Ease::Linear;
    PFramework::AudioConfig _sfxLand;
    rq::Sequence _sequence;
    rq::Ref<rq::Rigidbody2D> _rigidbody;
    rq::Ref<EnemyRenderer> _enemyRenderer;
};

}  // namespace Game
