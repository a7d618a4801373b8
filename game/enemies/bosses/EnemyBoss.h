// What every boss shares: its health (one count for all bosses), the rule for a touch of the ball,
// which the boss's own state machine steers through the contact status, and the announcement of
// every hit on the bus (the health bar and the level's finish listen).
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "framework/core/CacheComponent.h"
#include "game/player/IPlayerCollidable.h"

namespace Game {

class CharacterHealth;

class EnemyBoss : public PFramework::CacheComponent, public IPlayerCollidable {
public:
    enum class Status : int {
        Vulnerable = 0,    // a touch hurts the boss
        Invulnerable = 1,  // a touch hurts nobody
        Damage = 2,        // a touch hurts the ball
    };

    void OnContactEnter(PlayerScript* player) override;
    void OnContactExit(PlayerScript*) override {}
    void OnOverlapEnter(PlayerScript*) override {}
    void OnOverlapExit(PlayerScript*) override {}

    [[nodiscard]] Status CurrentStatus() const { return _status; }
    [[nodiscard]] CharacterHealth* Health() const;

    static void Reflect(rq::TypeBuilder<EnemyBoss>& t);

protected:
    // Derived bosses run these first from their own overrides.
    void Awake() override;
    void OnDestroy() override;

    virtual void CharacterHealth_OnDie() {}
    // Sends Boss_Health with the health left after this hit.
    virtual void CharacterHealth_OnDamaged(int damage, rq::Vector2 dir);

    void SetStatus(Status s) { _status = s; }

private:
    rq::Ref<CharacterHealth> _characterHealth;
    Status _status = Status::Damage;
};

}  // namespace Game

RQ_ENUM_NAMES(Game::EnemyBoss::Status, {"Vulnerable", Game::EnemyBoss::Status::Vulnerable},
              {"Invulnerable", Game::EnemyBoss::Status::Invulnerable}, {"Damage", Game::EnemyBoss::Status::Damage})
