// Tells an enemy that it is pinched between two pieces of ground: for a second after each solid
// contact begins, a short ray across the enemy's middle counts the ground it crosses (also ground
// the enemy is already stuck inside); two or more is a pinch. Raised once: it then switches off.
#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/tween/Tween.h"
#include "framework/core/CacheComponent.h"

namespace rq {
class Collider2D;
}

namespace Game {

class EnemyCheckCrush : public PFramework::CacheComponent, public rq::ICollisionListener {
public:
    static constexpr float Length = 0.75f;
    static constexpr float Duration = 1;

    rq::Callback<> OnCrushed;

    void OnCollisionEnter2D(const rq::Collision2D& collision) override;
    [[nodiscard]] bool IsChecking() const { return _tween.IsActive(); }

    static void Reflect(rq::TypeBuilder<EnemyCheckCrush>&) {}

protected:
    void Awake() override;
    void OnDestroy() override { _tween.Kill(); }

private:
    void Check();

    rq::Tween _tween;
    rq::Ref<rq::Collider2D> collider_;
    std::vector<rq::RaycastHit2D> hits_;  // kept: the check runs every frame of its window
};

}  // namespace Game
