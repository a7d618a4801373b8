// A body caught between a moving platform (a kinematic mover: lift, door, plank) and something on
// its other side is killed outright. Box2D would otherwise push it into the ground, or through it,
// and the player would fall out of the level for no reason he could see.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "framework/core/CacheComponent.h"

namespace rq {
class Rigidbody2D;
}

namespace Game {

class IHealth;

class CharacterSqueeze : public PFramework::CacheComponent {
public:
    // Two contacts this far apart in direction (cosine) press from opposite sides.
    static constexpr float OpposingCos = -0.5f;
    // Overlap both contacts together must reach, in units: the solver keeps resting contacts
    // within a few thousandths, and a mover passing a body by stays far below this.
    static constexpr float SqueezeDepth = 0.1f;

    [[nodiscard]] bool Squeezed() const { return _squeezed; }
    // Pressed from opposite sides, at least one of them a mover, deeper than the solver leaves it.
    [[nodiscard]] static bool IsSqueezed(const rq::Rigidbody2D& body);

    static void Reflect(rq::TypeBuilder<CharacterSqueeze>& t);

protected:
    void Awake() override;
    void OnEnable() override { _squeezed = false; }
    void FixedUpdate() override;

private:
    rq::Ref<rq::Rigidbody2D> _rigidbody;
    IHealth* _health = nullptr;
    int _damage = 999;
    bool _squeezed = false;
};

}  // namespace Game
