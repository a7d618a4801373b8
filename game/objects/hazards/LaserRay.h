// One laser beam: every frame a ray from the object along its up axis finds the first blocking
// collider within MaxDistance; the beam sprite stretches to it and the impact marker sits on it.
// A beam that reaches the ball kills it at once.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsTypes.h"
#include "framework/core/CacheComponent.h"

namespace Game {

class LaserRay : public PFramework::CacheComponent {
public:
    static constexpr float MaxDistance = 10.0f;
    static constexpr int KillDamage = 9999;

    // The last cast's hit (empty when the beam ran its full length).
    [[nodiscard]] const rq::RaycastHit2D& Hit() const { return _hit; }
    // The beam's current length in world units.
    [[nodiscard]] float Length() const;

    static void Reflect(rq::TypeBuilder<LaserRay>& t);

protected:
    void Awake() override;
    void Update() override;

private:
    rq::Ref<rq::GameObject> _tfRay;
    rq::Ref<rq::GameObject> _tfBeam;
    rq::LayerMask _lmBlock;
    rq::RaycastHit2D _hit;
    float _raySpriteHeight = 1;
};

}  // namespace Game
