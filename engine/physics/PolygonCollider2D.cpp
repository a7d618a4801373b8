/*
 * Turns authored outlines into Box2D fixtures, either hollow chains or convex solids as UsesChains
 * decides. The setters change _paths and call Rebuild; BuildShapes folds _points into _paths,
 * moves each outline into the body's frame, cleans it and adds its fixtures. An outline that can't
 * be used is reported and skipped, and the others are still built. ContainsPoint reads the built
 * fixtures and not _paths, so it answers for the last build.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/B2Convert.h"
#include "engine/physics/PhysicsGuard.h"
#include "engine/physics/PolygonMath.h"
#include "engine/physics/Rigidbody2D.h"

namespace rq {

void PolygonCollider2D::Reflect(TypeBuilder<PolygonCollider2D>& t) {
    t.Field("_points", &PolygonCollider2D::_points).Field("_paths", &PolygonCollider2D::_paths);
}

// Puts the _points outline in front, so it becomes path 0 and the others move up by one. Clearing
// the moved-from vector makes a second call do nothing.
void PolygonCollider2D::MergePoints() {
    if (_points.empty()) return;
    _paths.insert(_paths.begin(), std::move(_points));
    _points.clear();
}

void PolygonCollider2D::SetPath(int i, std::vector<Vector2> points) {
    MergePoints();
    if (i < 0) return;
    // Growing leaves empty paths in the gap: with one path, index 3 gives four, and BuildShapes
    // reports and skips paths 1 and 2.
    if (static_cast<size_t>(i) >= _paths.size()) _paths.resize(static_cast<size_t>(i) + 1);
    _paths[static_cast<size_t>(i)] = std::move(points);
    Rebuild();
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> outline) {
    // A leftover _points would be merged in front of the new outline at the next build.
    _points.clear();
    _paths.assign(1, std::move(outline));
    Rebuild();
}

void PolygonCollider2D::CreatePrimitive(int sides, Vector2 scale, Vector2 center) {
    std::vector<Vector2> pts;
    sides = std::max(sides, 3);
    for (int i = 0; i < sides; ++i) {
        // Starts at the top and turns counter-clockwise at radius 0.5 times scale: four sides at
        // scale 1 give (0, 0.5), (-0.5, 0), (0, -0.5), (0.5, 0) around center.
        float a = Mathf::PI * 2 * static_cast<float>(i) / static_cast<float>(sides) + Mathf::PI * 0.5f;
        pts.push_back(center + Vector2{std::cos(a) * 0.5f * scale.x, std::sin(a) * 0.5f * scale.y});
    }
    SetPoints(std::move(pts));
}

// Solid bodies need mass and triggers need area; everything else gets the smooth outline.
bool PolygonCollider2D::UsesChains() const {
    if (isTrigger()) return false;
    Rigidbody2D* rb = attachedRigidbody();
    return !rb || rb->bodyType() != RigidbodyType2D::Dynamic;
}

void PolygonCollider2D::BuildShapes(b2Body* body, const ShapeFrame& frame, b2FixtureDef& def) {
    MergePoints();
    bool chains = UsesChains();
    for (size_t k = 0; k < _paths.size(); ++k) {
        const auto& path = _paths[k];
        // Authored by hand as "_points" (the first path) or as "_paths".
        const std::string field = k == 0 ? "_points" : "_paths[" + std::to_string(k) + "]";
        std::vector<Vector2> pts;
        pts.reserve(path.size());
        for (Vector2 p : path) {
            Vector2 w = frame.Apply(offset() + p);
            if (PhysicsGuard::Usable(p) && PhysicsGuard::Usable(w)) pts.push_back(w);
        }
        pts = PolygonMath::Clean(pts);
        if (pts.size() < 3) {
            ReportShape(field, "fewer than three usable points (distinct, finite, within " +
                                   std::to_string(int(PhysicsGuard::kMaxCoordinate)) + " m, not all on a line)");
            continue;
        }
        if (chains) {
            std::vector<b2Vec2> v(pts.size());
            for (size_t i = 0; i < pts.size(); ++i) v[i] = ToB2(pts[i]);
            b2ChainShape loop;
            loop.CreateLoop(v.data(), static_cast<int32>(v.size()));
            // def.shape points at a local, so the fixture has to be added before loop goes out of
            // scope.
            def.shape = &loop;
            AddFixture(body, def);
            continue;
        }
        for (const auto& piece : PolygonMath::ConvexPieces(pts, b2_maxPolygonVertices)) {
            // An outline that crosses or touches itself can leave pieces Box2D would refuse.
            if (!PolygonMath::IsSolidPiece(piece, b2_maxPolygonVertices)) {
                ReportShape(field, "the outline crosses or touches itself");
                continue;
            }
            b2Vec2 v[b2_maxPolygonVertices];
            for (size_t i = 0; i < piece.size(); ++i) v[i] = ToB2(piece[i]);
            b2PolygonShape poly;
            poly.Set(v, static_cast<int32>(piece.size()));
            def.shape = &poly;
            AddFixture(body, def);
        }
    }
}

bool PolygonCollider2D::ContainsPoint(Vector2 world) const {
    if (fixtures().empty()) return false;
    if (!UsesChains()) return Collider2D::ContainsPoint(world);
    // The chains are hollow: test the outlines (even-odd rule) in the body's frame.
    for (const b2Fixture* f : fixtures()) {
        // The cast relies on the fixtures having been built while UsesChains gave the same answer;
        // SetBodyType rebuilds after a type change.
        const auto* chain = static_cast<const b2ChainShape*>(f->GetShape());
        b2Vec2 p = f->GetBody()->GetLocalPoint(ToB2(world));
        bool inside = false;
        // A loop repeats its first vertex at the end.
        for (int i = 0; i + 1 < chain->m_count; ++i) {
            const b2Vec2& a = chain->m_vertices[i];
            const b2Vec2& b = chain->m_vertices[i + 1];
            // Toggles for each edge crossed by a ray towards +x. Comparing with > on both ends
            // counts a shared corner once and skips level edges, so the division never sees zero.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
        // Paths are tested one by one, so an outline inside another makes no hole.
        if (inside) return true;
    }
    return false;
}

}  // namespace rq

RQ_COMPONENT(rq::PolygonCollider2D, rq::Collider2D)
