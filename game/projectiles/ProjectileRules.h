// What every shot shares, straight or lobbed: what it flies through, where the level ends for it,
// and how it goes back to its pool.
#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Collider2D.h"
#include "framework/core/CacheComponent.h"
#include "framework/core/utils/EffectPool.h"

namespace Game {

class ObjectDamageable;

namespace ProjectileRules {

// Cannons (its own and any other) and water let a shot through. So does anything with health
// while the shot can hurt: that is its damageable's to hit, and the hit destroys the shot (the
// damageable hears the same contact, maybe after the shot, which must still be active then).
[[nodiscard]] bool LetsThrough(const rq::Collider2D* other, const ObjectDamageable* damageable);
// At or past the level rectangle's top or bottom; its sides do not count.
[[nodiscard]] bool OutOfLevel(rq::Vector3 position);
// Deactivates the shot (its pool hands it out again) and shows `fx` where it was.
void Destruct(PFramework::CacheComponent& shot, PFramework::EffectPool& fx);

}  // namespace ProjectileRules
}  // namespace Game
