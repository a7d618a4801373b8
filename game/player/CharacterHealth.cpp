/*
 * Keeps a health value and announces what happens to it through callbacks. Damage stores the new
 * value before raising OnDamaged, OnHealthChanged and OnDie in that order, so listeners read the
 * updated health. Die skips both the invulnerability check and the change event.
 */
#include "game/player/CharacterHealth.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/player/CharacterInvulnerable.h"

namespace Game {

void CharacterHealth::Reflect(rq::TypeBuilder<CharacterHealth>& t) {
    t.Field("_maxHealth", &CharacterHealth::_maxHealth).Field("_health", &CharacterHealth::_health);
}

void CharacterHealth::Awake() { _characterInvulnerable = GetComponent<CharacterInvulnerable>(); }

void CharacterHealth::Construct(int maxHealth) { _maxHealth = _health = maxHealth; }

void CharacterHealth::Damage(int damage, rq::Vector2 dir) {
    if (_characterInvulnerable && _characterInvulnerable->IsInvulnerable()) damage = 0;
    const int old = _health;
    // Health 2 with damage 5 stops at 0. The inner max keeps the upper bound from falling below
    // the lower one, which std::clamp does not allow.
    _health = std::clamp(old - damage, 0, std::max(_maxHealth, 0));
    OnDamaged.Invoke(damage, dir);
    if (_health != old) OnHealthChanged.Invoke(old, _health);
    if (_health <= 0) OnDie.Invoke();
}

void CharacterHealth::RestoreFullHealth() {
    _health = _maxHealth;
    OnHealthChanged.Invoke(_maxHealth, _maxHealth);
}

void CharacterHealth::Die() {
    _health = 0;
    OnDie.Invoke();
}

}  // namespace Game

RQ_COMPONENT(Game::CharacterHealth, PFramework::CacheComponent)
