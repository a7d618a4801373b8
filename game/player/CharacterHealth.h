// Health of the ball, enemies and bosses. Damage is softened to nothing while the character is
// invulnerable; reaching 0 raises OnDie (again on every further hit at 0).
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "framework/core/CacheComponent.h"
#include "game/player/IHealth.h"

namespace Game {

class CharacterInvulnerable;

class CharacterHealth : public PFramework::CacheComponent, public IHealth {
public:
    rq::Callback<> OnDie;
    // (old, new) health.
    rq::Callback<int, int> OnHealthChanged;
    // (effective damage, dir) on every damage call, also when nothing was taken.
    rq::Callback<int, rq::Vector2> OnDamaged;

    void Construct(int maxHealth);
    void Damage(int damage, rq::Vector2 dir) override;
    void RestoreFullHealth();
    void Die();

    [[nodiscard]] int Health() const { return _health; }
    [[nodiscard]] int MaxHealth() const { return _maxHealth; }

    static void Reflect(rq::TypeBuilder<CharacterHealth>& t);

protected:
    void Awake() override;

private:
    rq::Ref<CharacterInvulnerable> _characterInvulnerable;
    int _maxHealth = 0;
    int _health = 0;
};

}  // namespace Game
