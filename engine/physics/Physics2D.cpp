/*
 * Loads the physics settings, owns the installed PhysicsWorld and answers point, circle and ray
 * queries against it. Without a world, queries come back empty and the settings accessors use a
 * fallback object kept here. Queries run as Box2D callbacks that pass each fixture through
 * Accepts, then turn fixtures into colliders, since one collider can own several. Ray queries
 * first look for colliders around the origin and only then cast.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Failure.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsGuard.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace rq {

// --- settings ------------------------------------------------------------------------------------

PhysicsSettings::PhysicsSettings() { std::fill(std::begin(matrix), std::end(matrix), 0xFFFFFFFFu); }

// Row a, bit b holds the answer. A layer outside 0 to 31 collides with everything.
bool PhysicsSettings::LayersCollide(int a, int b) const {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return true;
    return (matrix[a] >> static_cast<unsigned>(b)) & 1u;
}

// Writes both halves to keep the matrix symmetric: switching off 2 and 5 clears bit 5 of row 2 and
// bit 2 of row 5. With one half alone, LayersCollide would depend on the order of its arguments.
void PhysicsSettings::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return;
    auto bit = [](int l) { return 1u << static_cast<unsigned>(l); };
    if (collide) {
        matrix[a] |= bit(b);
        matrix[b] |= bit(a);
    } else {
        matrix[a] &= ~bit(b);
        matrix[b] &= ~bit(a);
    }
}

// A bad entry is reported and keeps its default, so the game still starts.
PhysicsSettings PhysicsSettings::Load() {
    PhysicsSettings s;
    const std::string rel = "ProjectSettings/Physics.json";
    // A missing settings file is no error; the defaults are returned without a report.
    if (Assets::Resolve(rel).empty()) return s;
    Json j;
    try {
        j = ContentLoader::ParseFile(rel);
    } catch (const ContentError& e) {
        Log::ContentError(std::string(e.what()) + "; the default physics settings are used");
        return s;
    }
    auto fail = [&](const std::string& path, const std::string& what) { Log::ContentError(rel + ": " + path + ": " + what); };
    if (!j.is_object()) {
        fail("$", "expected an object");
        return s;
    }
    if (j.contains("gravity")) {
        const Json& g = j["gravity"];
        // The limit holds per axis, and one bad axis rejects the pair: [0, -2000] leaves the whole
        // default gravity in place.
        auto axis = [](const Json& v) { return v.is_number() && std::fabs(v.get<double>()) <= 1000.0; };
        if (!g.is_array() || g.size() != 2 || !axis(g[0]) || !axis(g[1]))
            fail("gravity", "expected [x, y], each a number within 1000");
        else
            s.gravity = {g[0].get<float>(), g[1].get<float>()};
    }
    if (j.contains("queriesHitTriggers")) {
        if (!j["queriesHitTriggers"].is_boolean()) fail("queriesHitTriggers", "expected true or false");
        else s.queriesHitTriggers = j["queriesHitTriggers"].get<bool>();
    }
    auto layerOf = [&](const Json& name, const std::string& path) {
        // A value that is not a string takes the same path as an unknown name: -1 and a report.
        int l = name.is_string() ? Layers::NameToLayer(name.get<std::string>()) : -1;
        if (l < 0) fail(path, "unknown layer " + name.dump());
        return l;
    };
    if (j.contains("ignore")) {
        const Json& ig = j["ignore"];
        if (!ig.is_object()) {
            fail("ignore", "expected an object of layer name -> list of layer names");
            return s;
        }
        for (auto& [name, list] : ig.items()) {
            std::string path = "ignore." + name;
            int a = layerOf(Json(name), path);
            if (a < 0) continue;
            if (!list.is_array()) {
                fail(path, "expected a list of layer names");
                continue;
            }
            for (const Json& other : list) {
                // "*" turns off all 32 layers for this one, itself included. Entries only ever
                // clear bits, so their order and repeats make no difference.
                if (other.is_string() && other.get<std::string>() == "*") {
                    for (int b = 0; b < 32; ++b) s.SetLayersCollide(a, b, false);
                } else if (int b = layerOf(other, path); b >= 0) {
                    s.SetLayersCollide(a, b, false);
                }
            }
        }
    }
    return s;
}

// --- installation --------------------------------------------------------------------------------

namespace {
std::unique_ptr<PhysicsWorld> g_world;
Engine* g_engine = nullptr;
}  // namespace

PhysicsWorld& Physics2D::Install(Engine& engine, const PhysicsSettings& settings) {
    // Keeps to one world at a time: the old one leaves its engine and is destroyed before the new
    // one is made.
    Uninstall();
    g_world = std::make_unique<PhysicsWorld>(settings);
    g_engine = &engine;
    engine.AddSystem(g_world.get(), 100);
    return *g_world;
}

void Physics2D::Uninstall() {
    if (!g_world) return;
    // The engine was given a raw pointer, so the system must be removed before the world is freed.
    // Comparing with Current() first avoids calling into an engine that is no longer the current
    // one.
    if (g_engine && Engine::Current() == g_engine) g_engine->RemoveSystem(g_world.get());
    g_world.reset();
    g_engine = nullptr;
}

namespace {
// Holds what is set while there is no world. Install uses the settings passed to it and does not
// take these over.
PhysicsSettings& FallbackSettings() {
    static PhysicsSettings s;
    return s;
}
PhysicsSettings& Settings() {
    PhysicsWorld* w = Physics2D::World();
    return w ? w->settings() : FallbackSettings();
}
}  // namespace

Vector2 Physics2D::gravity() { return Settings().gravity; }
void Physics2D::SetGravity(Vector2 g) {
    // b2World has its own copy of gravity, so with a world the change goes through PhysicsWorld
    // rather than straight into the settings.
    if (PhysicsWorld* w = World()) w->SetGravity(g);
    else FallbackSettings().gravity = g;
}
bool Physics2D::queriesHitTriggers() { return Settings().queriesHitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool hit) { Settings().queriesHitTriggers = hit; }
bool Physics2D::GetIgnoreLayerCollision(int a, int b) { return !Settings().LayersCollide(a, b); }
void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    // The matrix stores "collides", hence the negation. The loops below visit every fixture in the
    // world, so the cost of each call grows with the scene.
    Settings().SetLayersCollide(a, b, !ignore);
    // Existing contacts of those layers are re-examined at the next step.
    if (PhysicsWorld* w = World())
        for (b2Body* body = w->world()->GetBodyList(); body; body = body->GetNext())
            for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

// --- queries -------------------------------------------------------------------------------------

namespace {

// Decides for all queries: the fixture must belong to a collider whose object's layer is in the
// mask, and sensors count only while queriesHitTriggers is on. The layer is read from the object
// at query time.
bool Accepts(const b2Fixture* f, LayerMask mask) {
    Collider2D* c = ColliderOf(f);
    if (!c || !mask.Contains(c->gameObject()->layer())) return false;
    return !f->IsSensor() || Physics2D::queriesHitTriggers();
}

// Colliders containing a point, which Box2D's ray cast never reports.
template <class Fn>
void ForEachContaining(b2World* world, Vector2 p, LayerMask mask, Fn&& fn) {
    struct Query final : b2QueryCallback {
        Vector2 p;
        LayerMask mask;
        Fn* fn;
        Collider2D* last = nullptr;
        bool ReportFixture(b2Fixture* f) override {
            if (!Accepts(f, mask)) return true;
            Collider2D* c = ColliderOf(f);
            // Remembers only the latest match, so a collider whose fixtures are not reported in a
            // row can come up again. Callers that collect results must remove repeats themselves.
            if (c == last) return true;
            // Box2D's TestPoint is false for every chain, so the collider answers for its own
            // outline; an EdgeCollider2D says no, as it encloses nothing.
            bool inside = f->GetType() == b2Shape::e_chain ? c->ContainsPoint(p) : f->TestPoint(ToB2(p));
            if (!inside) return true;
            last = c;
            // The callback's result steers the search: false stops it at this collider, true goes
            // on.
            return (*fn)(c);
        }
    } q;
    q.p = p;
    q.mask = mask;
    q.fn = &fn;
    b2AABB box;
    // This box, 0.0002 wide, only picks candidates; the exact test is in ReportFixture.
    box.lowerBound = ToB2(p - Vector2{1e-4f, 1e-4f});
    box.upperBound = ToB2(p + Vector2{1e-4f, 1e-4f});
    world->QueryAABB(&q, box);
}

// No surface is crossed when the ray starts inside, so the hit point is the origin and the normal
// points back against the ray.
RaycastHit2D InsideHit(Collider2D* c, Vector2 origin, Vector2 dir) {
    RaycastHit2D h;
    h.collider = c;
    h.point = h.centroid = origin;
    h.normal = -dir;
    return h;
}

// Works in two modes: the nearest hit goes to best, or with all set, each accepted hit goes to
// out, which must then be non-null. The returned number tells Box2D how to go on: -1 ignores the
// fixture, 1 keeps the full ray, and a fraction shortens it.
struct RayCollector final : b2RayCastCallback {
    LayerMask mask;
    bool all = false;
    Vector2 origin, dir;
    float length = 0;
    RaycastHit2D best;
    std::vector<RaycastHit2D>* out = nullptr;
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        if (!Accepts(f, mask)) return -1;
        RaycastHit2D h;
        h.collider = ColliderOf(f);
        h.point = h.centroid = FromB2(point);
        h.normal = FromB2(normal);
        h.fraction = fraction;
        // Fractions run along the whole ray, so 0.25 of a ray of length 8 is a distance of 2. This
        // relies on length matching the ends given to RayCast.
        h.distance = fraction * length;
        if (all) {
            out->push_back(h);
            return 1;
        }
        best = h;
        return fraction;  // clip: only nearer hits from here on
    }
};

// Box2D asserts on a ray whose ends coincide in float, which a tiny positive length (1e-30) gives.
bool Measurable(Vector2 origin, Vector2 dir, float distance) {
    // Written as a negation so that NaN is refused too.
    if (!(distance > 0)) return false;
    // Subtracts after rounding to see what Box2D will see: from x = 1000, a step of 1e-30 lands on
    // 1000 again and the length is 0.
    b2Vec2 r = ToB2(origin + dir * distance) - ToB2(origin);
    return r.LengthSquared() > 0.0f;
}

}  // namespace

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask) {
    PhysicsWorld* w = World();
    Vector2 dir = direction.normalized();
    // Box2D asserts on a ray it cannot measure; a query from nowhere finds nothing.
    if (!w || dir.sqrMagnitude() == 0 || !(distance >= 0) || !PhysicsGuard::Usable(origin)) return {};
    // Turns an infinite distance into a finite end point, which the multiplication by dir needs.
    distance = std::min(distance, 4 * PhysicsGuard::kMaxCoordinate);
    RaycastHit2D inside;
    // A collider around the origin beats anything further along the ray. The first one found ends
    // the search, so among several the choice follows Box2D's order.
    ForEachContaining(w->world(), origin, mask, [&](Collider2D* c) {
        inside = InsideHit(c, origin, dir);
        return false;
    });
    if (inside) return inside;
    // A distance of zero is allowed and gets this far: it tests the origin alone.
    if (!Measurable(origin, dir, distance)) return {};
    RayCollector rc;
    rc.mask = mask;
    rc.origin = origin;
    rc.dir = dir;
    rc.length = distance;
    w->world()->RayCast(&rc, ToB2(origin), ToB2(origin + dir * distance));
    return rc.best;
}

int Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, LayerMask mask,
                          std::vector<RaycastHit2D>& out) {
    // Cleared before the checks, so a refused query does not leave the caller with old hits.
    out.clear();
    PhysicsWorld* w = World();
    Vector2 dir = direction.normalized();
    if (!w || dir.sqrMagnitude() == 0 || !(distance >= 0) || !PhysicsGuard::Usable(origin)) return 0;
    distance = std::min(distance, 4 * PhysicsGuard::kMaxCoordinate);
    ForEachContaining(w->world(), origin, mask, [&](Collider2D* c) {
        out.push_back(InsideHit(c, origin, dir));
        return true;
    });
    if (Measurable(origin, dir, distance)) {
        RayCollector rc;
        rc.mask = mask;
        rc.all = true;
        rc.origin = origin;
        rc.dir = dir;
        rc.length = distance;
        rc.out = &out;
        w->world()->RayCast(&rc, ToB2(origin), ToB2(origin + dir * distance));
    }
    // Stable, so at equal distance the hits around the origin, added first, stay ahead of those
    // from the cast.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
    // One hit per collider (a split polygon reports each piece it crosses): keep the nearest.
    size_t n = 0;
    // Compacts in place: the first n entries are the hits kept so far. Since the list is sorted,
    // the first hit of a collider is its nearest; A at 2, B at 3, A at 5 becomes A at 2, B at 3.
    for (size_t i = 0; i < out.size(); ++i) {
        bool seen = false;
        for (size_t k = 0; k < n && !seen; ++k) seen = out[k].collider.id() == out[i].collider.id();
        if (!seen) out[n++] = out[i];
    }
    out.resize(n);
    return static_cast<int>(n);
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, LayerMask mask) {
    std::vector<RaycastHit2D> out;
    RaycastAll(origin, direction, distance, mask, out);
    return out;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, LayerMask mask) {
    PhysicsWorld* w = World();
    if (!w || !PhysicsGuard::Usable(point)) return nullptr;
    Collider2D* found = nullptr;
    ForEachContaining(w->world(), point, mask, [&](Collider2D* c) {
        found = c;
        return false;
    });
    return found;
}

int Physics2D::OverlapCircle(Vector2 center, float radius, LayerMask mask, std::vector<Collider2D*>& out) {
    out.clear();
    PhysicsWorld* w = World();
    // A radius of zero passes, while a negative or NaN one gives no results.
    if (!w || !PhysicsGuard::Usable(center) || !(radius >= 0) || !PhysicsGuard::Usable(radius)) return 0;
    struct Query final : b2QueryCallback {
        b2CircleShape circle;
        b2Transform xf;
        LayerMask mask;
        std::vector<Collider2D*>* out;
        bool ReportFixture(b2Fixture* f) override {
            if (!Accepts(f, mask)) return true;
            Collider2D* c = ColliderOf(f);
            if (std::find(out->begin(), out->end(), c) != out->end()) return true;
            const b2Shape* s = f->GetShape();
            // A chain has one child per edge, so each must be tested; one overlap is enough to add
            // the collider.
            for (int i = 0; i < s->GetChildCount(); ++i)
                if (b2TestOverlap(&circle, 0, s, i, xf, f->GetBody()->GetTransform())) {
                    out->push_back(c);
                    break;
                }
            // Covers a circle wholly inside a hollow outline: with radius 0.1 in the middle of a
            // 10 wide loop it touches no edge, yet its centre is contained. The second search
            // avoids adding a collider the loop above has just added.
            if (f->GetType() == b2Shape::e_chain && c->ContainsPoint(FromB2(xf.p)) &&
                std::find(out->begin(), out->end(), c) == out->end())
                out->push_back(c);
            return true;
        }
    } q;
    q.circle.m_radius = radius;
    // The circle shape stays centred on its own origin; this transform puts it at the query
    // centre.
    q.xf.Set(ToB2(center), 0);
    q.mask = mask;
    q.out = &out;
    b2AABB box;
    box.lowerBound = ToB2(center - Vector2{radius, radius});
    box.upperBound = ToB2(center + Vector2{radius, radius});
    w->world()->QueryAABB(&q, box);
    return static_cast<int>(out.size());
}

// Tests the collider reference at the time of the call, so the empty result of a ray that met
// nothing is false.
RaycastHit2D::operator bool() const { return collider.get() != nullptr; }

// Null has two causes: the hit has no collider, or its collider has no attached body.
Rigidbody2D* RaycastHit2D::rigidbody() const {
    Collider2D* c = collider.get();
    return c ? c->attachedRigidbody() : nullptr;
}
Transform* RaycastHit2D::transform() const {
    Collider2D* c = collider.get();
    return c ? c->transform() : nullptr;
}

}  // namespace rq
