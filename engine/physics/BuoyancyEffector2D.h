// Water on a trigger collider: bodies inside float up in proportion to how deep they are, are
// slowed by the liquid and pushed by its flow. The surface is `_surfaceLevel` above the object's
// position (in its scaled frame).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/physics/PhysicsTypes.h"

namespace rq {

class BuoyancyEffector2D : public Component, public ICollisionListener {
public:
    [[nodiscard]] float surfaceLevel() const { return _surfaceLevel; }
    void SetSurfaceLevel(float y) { _surfaceLevel = y; }
    [[nodiscard]] float density() const { return _density; }
    void SetDensity(float d) { _density = d; }
    // World y of the surface.
    [[nodiscard]] float SurfaceY() const;
    // Share of the collider's bounds below the surface, 0..1.
    [[nodiscard]] float Submerged(const Collider2D* c) const;
    [[nodiscard]] int count() const { return static_cast<int>(inside_.size()); }

    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;
    static void Reflect(TypeBuilder<BuoyancyEffector2D>& t);

protected:
    void FixedUpdate() override;
    void OnDisable() override { inside_.clear(); }

private:
    void Apply(Collider2D* c, float dt);
    float _surfaceLevel = 0;
    float _density = 1;
    float _linearDrag = 1;
    float _angularDrag = 1;
    float _flowAngle = 0;  // degrees, 0 = to the right
    float _flowMagnitude = 0;
    std::vector<Ref<Collider2D>> inside_;
};

}  // namespace rq
