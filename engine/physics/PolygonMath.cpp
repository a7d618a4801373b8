/*
 * Prepares outlines for Box2D: Clean welds and straightens them, ConvexPieces cuts them into
 * triangles and joins those again, and IsSolidPiece screens a finished piece. The functions keep
 * no state between calls. Winding ties them together: the turn tests read a positive Cross as a
 * left turn, so they hold only for counter-clockwise outlines, and ConvexPieces runs Clean first
 * to get one.
 */
#include "engine/physics/PolygonMath.h"

#include <algorithm>
#include <cmath>

namespace rq::PolygonMath {

namespace {
// Box2D welds points closer than half its linear slop; stay well clear of that.
constexpr float kWeld = 0.005f;
// Smaller pieces are dropped: Box2D needs a positive area to find a centre.
constexpr float kMinArea = 1e-5f;

// Twice the signed area of triangle (o, a, b): positive when b lies left of the line from o to a.
// For (0, 0), (1, 0), (0, 1) it is 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Needs a counter-clockwise triangle; a point on an edge counts as inside.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// A corner in line with its neighbours counts as not convex, so a join that leaves a straight
// corner is refused as well.
bool IsConvex(const std::vector<Vector2>& poly) {
    size_t n = poly.size();
    for (size_t i = 0; i < n; ++i)
        if (Cross(poly[i], poly[(i + 1) % n], poly[(i + 2) % n]) <= 1e-7f) return false;
    return true;
}

// Merges two convex counter-clockwise polygons sharing the edge (u, v) (u->v in `a`, v->u in `b`).
std::vector<Vector2> Join(const std::vector<Vector2>& a, const std::vector<Vector2>& b, size_t ia, size_t ib) {
    // Triangles (0, 1, 2) and (0, 2, 3) share the edge 2 to 0, so ia is 2 and ib is 0: a gives 0,
    // 1, 2 and b adds 3. The result has na + nb - 2 corners.
    std::vector<Vector2> out;
    size_t na = a.size(), nb = b.size();
    // Walk a from v round to u, then b from u (exclusive) to v (exclusive).
    for (size_t k = 0; k < na; ++k) out.push_back(a[(ia + 1 + k) % na]);
    for (size_t k = 1; k + 1 < nb; ++k) out.push_back(b[(ib + 1 + k) % nb]);
    return out;
}
}  // namespace

float SignedArea(const std::vector<Vector2>& poly) {
    float a = 0;
    for (size_t i = 0, n = poly.size(); i < n; ++i) {
        Vector2 p = poly[i], q = poly[(i + 1) % n];
        a += p.x * q.y - q.x * p.y;
    }
    return a * 0.5f;
}

bool Contains(const std::vector<Vector2>& poly, Vector2 p) {
    bool inside = false;
    for (size_t i = 0, n = poly.size(), j = n - 1; i < n; j = i++) {
        Vector2 a = poly[i], b = poly[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

std::vector<Vector2> Clean(const std::vector<Vector2>& poly) {
    std::vector<Vector2> out = poly;
    // Dropping a collinear point can bring two others together (the tip of a thin spike), so
    // welding and straightening repeat until neither changes anything.
    bool changed = true;
    // Each repeat follows a pass that removed at least one point, so the loop ends.
    while (changed) {
        changed = false;
        std::vector<Vector2> welded;
        welded.reserve(out.size());
        for (Vector2 p : out)
            if (welded.empty() || (p - welded.back()).sqrMagnitude() > kWeld * kWeld) welded.push_back(p);
        while (welded.size() > 1 && (welded.front() - welded.back()).sqrMagnitude() <= kWeld * kWeld) welded.pop_back();
        changed = welded.size() != out.size();
        out = std::move(welded);
        for (size_t i = 0; i < out.size() && out.size() >= 3; ++i) {
            size_t n = out.size();
            Vector2 a = out[(i + n - 1) % n], b = out[i], c = out[(i + 1) % n];
            float len = (c - a).magnitude();
            // Cross over len is the distance of b from the line a-c, so b goes when it is within
            // 1e-4 of it. The test on len comes first because a and c can coincide at a spike,
            // which would divide by zero.
            if (len < 1e-6f || std::fabs(Cross(a, b, c)) / len < 1e-4f) {
                out.erase(out.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
            }
        }
        if (out.size() < 3) break;
    }
    if (SignedArea(out) < 0) std::reverse(out.begin(), out.end());
    return out;
}

bool IsSolidPiece(const std::vector<Vector2>& piece, int maxVertices) {
    const size_t n = piece.size();
    if (n < 3 || static_cast<int>(n) > maxVertices) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!std::isfinite(piece[i].x) || !std::isfinite(piece[i].y)) return false;
        // All pairs are compared, not only neighbours, because Box2D welds across the whole piece.
        for (size_t j = i + 1; j < n; ++j)
            if ((piece[i] - piece[j]).sqrMagnitude() <= kWeld * kWeld) return false;
    }
    return IsConvex(piece) && SignedArea(piece) >= kMinArea;
}

std::vector<std::vector<Vector2>> ConvexPieces(const std::vector<Vector2>& input, int maxVertices) {
    std::vector<Vector2> poly = Clean(input);
    std::vector<std::vector<Vector2>> pieces;
    if (poly.size() < 3) return pieces;
    if (IsConvex(poly) && static_cast<int>(poly.size()) <= maxVertices) {
        pieces.push_back(poly);
        return pieces;
    }
    // Ear clipping.
    std::vector<size_t> idx(poly.size());
    // idx lists the corners still uncut, as positions in poly; clipping an ear drops its tip from
    // idx and leaves poly alone.
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
    size_t guard = 0;
    while (idx.size() > 3 && guard++ < 10000) {
        size_t n = idx.size();
        bool clipped = false;
        for (size_t i = 0; i < n; ++i) {
            Vector2 a = poly[idx[(i + n - 1) % n]], b = poly[idx[i]], c = poly[idx[(i + 1) % n]];
            if (Cross(a, b, c) <= 1e-7f) continue;
            bool ear = true;
            for (size_t k = 0; k < n && ear; ++k) {
                size_t v = idx[k];
                if (v == idx[(i + n - 1) % n] || v == idx[i] || v == idx[(i + 1) % n]) continue;
                // A remaining corner inside or on the triangle means the cut a-c could cross the
                // outline.
                if (InTriangle(poly[v], a, b, c)) ear = false;
            }
            if (!ear) continue;
            pieces.push_back({a, b, c});
            idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // not a simple polygon: keep what was found
    }
    if (idx.size() == 3) pieces.push_back({poly[idx[0]], poly[idx[1]], poly[idx[2]]});
    // Merge neighbours while the union stays convex and small enough (fewer, larger pieces).
    bool merged = true;
    while (merged) {
        merged = false;
        for (size_t p = 0; p < pieces.size() && !merged; ++p)
            for (size_t q = p + 1; q < pieces.size() && !merged; ++q) {
                const auto& A = pieces[p];
                const auto& B = pieces[q];
                for (size_t ia = 0; ia < A.size() && !merged; ++ia)
                    for (size_t ib = 0; ib < B.size() && !merged; ++ib) {
                        // Both pieces run counter-clockwise, so a shared edge appears in opposite
                        // directions. Exact comparison works because corners are copied from poly
                        // and not recomputed.
                        if (A[ia] != B[(ib + 1) % B.size()] || A[(ia + 1) % A.size()] != B[ib]) continue;
                        auto joined = Join(A, B, ia, ib);
                        if (static_cast<int>(joined.size()) > maxVertices || !IsConvex(joined)) continue;
                        pieces[p] = std::move(joined);
                        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(q));
                        merged = true;
                    }
            }
    }
    // For example, a triangle with legs of 0.004 has an area of 0.000008 and is dropped.
    std::erase_if(pieces, [](const auto& pc) { return std::fabs(SignedArea(pc)) < kMinArea; });
    return pieces;
}

}  // namespace rq::PolygonMath
