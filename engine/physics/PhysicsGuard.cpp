/*
 * Tests numbers against a magnitude limit before they reach Box2D, and logs rejected ones as
 * content errors under the object's full path and component type. A vector passes only if each of
 * its parts does.
 */
#include "engine/physics/PhysicsGuard.h"

#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/Failure.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace rq::PhysicsGuard {

bool Usable(float v, float limit) { return std::isfinite(v) && std::fabs(v) <= limit; }
bool Usable(Vector2 v, float limit) { return Usable(v.x, limit) && Usable(v.y, limit); }
bool Usable(Vector3 v, float limit) { return Usable(v.x, limit) && Usable(v.y, limit) && Usable(v.z, limit); }

namespace {
std::string ObjectPath(const GameObject* g) {
    std::string path = g->name();
    // Walks up from the parent and prepends each name, so B under root A gives "A/B".
    for (const Transform* t = g->transform()->parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
    return path;
}
}  // namespace

void Report(const Component* c, const std::string& field, const std::string& what) {
    const TypeInfo* type = TypeRegistry::Get().DynamicOf(c);
    Log::ContentError(ObjectPath(c->gameObject()) + ": " + (type ? type->name : std::string("component")) + ": " +
                      field + ": " + what);
}

}  // namespace rq::PhysicsGuard
