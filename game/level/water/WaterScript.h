// A volume of water: a rectangle of authored size that is a trigger with buoyancy and a hard floor
// along its bottom. Bodies entering it are told through IWaterCollidable (and may drown); it wears
// the current map's water look and surface effect, sized to the rectangle.
//
// Object layout: the root carries a static body (so the children's colliders report to this
// component) and this component; child 0 holds the trigger box and the buoyancy effector, child 1
// the floor edge; the map's look and effect are created as children 2 and 3.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsTypes.h"
#include "framework/core/CacheComponent.h"
#include "game/player/IWaterCollidable.h"

namespace Game {

class WaterScript : public PFramework::CacheComponent, public IWaterVolume, public rq::ICollisionListener {
public:
    // The trigger's top sits this far below the drawn top of the water.
    static constexpr float ColliderOffsetY = -0.25f;
    // The surface effect keeps this far in from each side.
    static constexpr float ParticleHorizontalPadding = 0.15f;

    [[nodiscard]] float SurfaceY() const override { return _surfaceY; }
    [[nodiscard]] rq::Vector2 Size() const { return _size; }
    [[nodiscard]] rq::Vector2 Pivot() const { return _pivot; }

    // Lays the trigger, floor, buoyancy, look and effect out for the current size and pivot.
    void UpdateWater();
    // `rect` in this object's frame (x, y its bottom-left corner).
    void UpdateCollider(rq::Rect rect);
    void UpdateRenderer(rq::Rect rect);
    // The water's rectangle in its own frame: `_size` around `_size * (0.5 - _pivot)`.
    [[nodiscard]] rq::Rect LocalRect() const;

    void OnTriggerEnter2D(rq::Collider2D* other) override;
    void OnTriggerExit2D(rq::Collider2D* other) override;

    static void Reflect(rq::TypeBuilder<WaterScript>& t);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    // One body in the water; it may touch the trigger with several colliders at once.
    struct Inside {
        IWaterCollidable* target;
        rq::Ref<rq::Component> owner;  // the component behind `target`, to notice it went
        int colliders;
    };
    void CreateLook();

    rq::Vector2 _size{1, 1};
    rq::Vector2 _pivot{0, 0};
    float _surfaceY = 0;

    std::vector<Inside> inside_;
    // The surface effect's authored height and rate, which each layout starts from.
    float effectBaseY_ = 0;
    float effectBaseRate_ = 1;
};

}  // namespace Game
