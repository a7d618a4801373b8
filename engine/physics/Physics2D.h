// The physics layer's public face: world settings, queries and installation.
//
//   rq::Engine engine;
//   rq::Physics2D::Install(engine);            // tests; the app does it through the physics plugin
//   auto hit = rq::Physics2D::Raycast(origin, Vector2::down(), 2.0f, groundMask);
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsTypes.h"

namespace rq {

class Engine;
class PhysicsWorld;

// From ProjectSettings/Physics.json:
//   { "gravity": [0, -9.81], "queriesHitTriggers": false,
//     "ignore": { "UI": ["*"], "Item": ["Item", "Ground"] } }
// Every pair of layers collides unless "ignore" lists it (either way round; "*" means every layer).
struct PhysicsSettings {
    Vector2 gravity{0, -9.81f};
    bool queriesHitTriggers = false;
    int velocityIterations = 8;
    int positionIterations = 3;
    uint32_t matrix[32];

    PhysicsSettings();
    [[nodiscard]] bool LayersCollide(int a, int b) const;
    void SetLayersCollide(int a, int b, bool collide);
    // Reads the project file; a missing file keeps the defaults, a bad entry is reported as a
    // content error and keeps its default.
    static PhysicsSettings Load();
};

namespace Physics2D {
// Every layer except "Ignore Raycast".
inline constexpr uint32_t DefaultRaycastLayers = ~(1u << 2);

// Creates the world and adds the stepping system to the engine (order 100). Replaces an earlier world.
PhysicsWorld& Install(Engine& engine, const PhysicsSettings& settings = PhysicsSettings::Load());
void Uninstall();
// The installed world, or null (components then wait for one).
[[nodiscard]] PhysicsWorld* World();

[[nodiscard]] Vector2 gravity();
void SetGravity(Vector2 g);
[[nodiscard]] bool queriesHitTriggers();
void SetQueriesHitTriggers(bool hit);
[[nodiscard]] bool GetIgnoreLayerCollision(int a, int b);
void IgnoreLayerCollision(int a, int b, bool ignore = true);

// The closest hit along the ray; a collider containing the origin is a hit at distance 0.
[[nodiscard]] RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = 1e4f,
                                   LayerMask mask = LayerMask(DefaultRaycastLayers));
// Every hit, nearest first. Fills `out` (cleared first) and returns the count; keeps its capacity.
int RaycastAll(Vector2 origin, Vector2 direction, float distance, LayerMask mask, std::vector<RaycastHit2D>& out);
[[nodiscard]] std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = 1e4f,
                                                   LayerMask mask = LayerMask(DefaultRaycastLayers));
[[nodiscard]] Collider2D* OverlapPoint(Vector2 point, LayerMask mask = LayerMask(DefaultRaycastLayers));
// Colliders within `radius` of `center` (filled into `out`, cleared first).
int OverlapCircle(Vector2 center, float radius, LayerMask mask, std::vector<Collider2D*>& out);
}  // namespace Physics2D

}  // namespace rq
