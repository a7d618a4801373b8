/*
 * Ties a boss's health to its contact rule. Awake fills the health from the game's configuration
 * and subscribes to its events, and OnDestroy undoes the subscriptions. A touch of the ball is
 * settled by the current status, which decides whether the boss or the ball loses health; a hit on
 * the boss comes back through the damage event and goes out on the bus as the health left.
 */
#include "game/enemies/bosses/EnemyBoss.h"

#include "engine/core/Failure.h"
#include "engine/core/GameObject.h"
#include "framework/core/Messenger.h"
#include "game/data/EffectFactory.h"
#include "game/data/GameConfig.h"
#include "game/player/CharacterHealth.h"
#include "game/player/PlayerScript.h"

namespace Game {

void EnemyBoss::Reflect(rq::TypeBuilder<EnemyBoss>& t) {
    t.Field("_characterHealth", &EnemyBoss::_characterHealth).Field("_status", &EnemyBoss::_status);
}

CharacterHealth* EnemyBoss::Health() const { return _characterHealth.get(); }

void EnemyBoss::Awake() {
    // Read the death effect with the level, not on the frame the boss falls.
    (void)EffectFactory::FxEnemyDie();
    if (!_characterHealth) _characterHealth = GetComponent<CharacterHealth>();
    CharacterHealth* health = _characterHealth.get();
    if (!health) {
        rq::Log::ContentError(CacheObject()->name() + ": Game.EnemyBoss: _characterHealth: no Game.CharacterHealth on the boss");
        return;
    }
    health->Construct(GameConfig::EnemyBossHealth());
    // The handlers are virtual, so a derived boss's overrides are what these subscriptions call.
    // OnDestroy has to name the same object and methods to remove them.
    health->OnDamaged.Add(this, &EnemyBoss::CharacterHealth_OnDamaged);
    health->OnDie.Add(this, &EnemyBoss::CharacterHealth_OnDie);
}

void EnemyBoss::OnDestroy() {
    if (CharacterHealth* health = _characterHealth.get()) {
        health->OnDamaged.Remove(this, &EnemyBoss::CharacterHealth_OnDamaged);
        health->OnDie.Remove(this, &EnemyBoss::CharacterHealth_OnDie);
    }
}

void EnemyBoss::OnContactEnter(PlayerScript* player) {
    if (!enabled() || !player) return;
    rq::Vector3 from = Position(), to = player->transform()->position();
    // Points from the boss to the ball in the plane, at unit length; depth is ignored.
    rq::Vector2 dir = rq::Vector2{to.x - from.x, to.y - from.y}.normalized();
    IHealth* ball = player->Health();
    switch (_status) {
        case Status::Vulnerable:
            // The case is already chosen here, so a status change caused by this hit does not
            // alter what the ball gets: zero damage, with the direction away from the boss.
            if (CharacterHealth* health = _characterHealth.get()) health->Damage(1, rq::Vector2{0, 0});
            if (ball) ball->Damage(0, dir);
            break;
        case Status::Invulnerable:
            if (ball) ball->Damage(0, dir);
            break;
        case Status::Damage:
            // No angle test: landing on top of a dangerous boss hurts as much as running into it.
            if (ball) ball->Damage(1, dir);
            break;
    }
}

void EnemyBoss::CharacterHealth_OnDamaged(int, rq::Vector2) {
    if (CharacterHealth* health = _characterHealth.get())
        PFramework::Messenger::Broadcast(PFramework::GameEvent::Boss_Health, health->Health());
}

}  // namespace Game

RQ_COMPONENT(Game::EnemyBoss, PFramework::CacheComponent)
