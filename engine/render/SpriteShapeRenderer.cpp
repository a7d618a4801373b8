/*
 * Turns a closed outline into triangles and draws those in view. A change of points or profile
 * only sets dirty_; the next draw or geometry query rebuilds. The outline is triangulated, the
 * triangles are cut along a tile grid to make the fill, and edges that face up enough get a band
 * of quads. Each builder appends to its own position, uv and index buffers and records every piece
 * as a part with bounds. Parts stay in buffer order, which lets DrawParts merge visible neighbours
 * into one call. Colours are applied at draw time, so a tint change costs no rebuild.
 */
#include "engine/render/SpriteShapeRenderer.h"

#include <algorithm>
#include <cmath>

RQ_RECORD(rq::SpriteShapeProfile, rq::Asset)
RQ_COMPONENT(rq::SpriteShapeRenderer, rq::Renderer)

namespace rq {

void SpriteShapeProfile::Reflect(TypeBuilder<SpriteShapeProfile>& t) {
    t.Field("_fillSprite", &SpriteShapeProfile::_fillSprite)
        .Field("_fillColor", &SpriteShapeProfile::_fillColor)
        .Field("_fillTileSize", &SpriteShapeProfile::_fillTileSize)
        .Field("_edgeSprite", &SpriteShapeProfile::_edgeSprite)
        .Field("_edgeColor", &SpriteShapeProfile::_edgeColor)
        .Field("_edgeHeight", &SpriteShapeProfile::_edgeHeight)
        .Field("_edgeOutside", &SpriteShapeProfile::_edgeOutside)
        .Field("_edgeMaxAngle", &SpriteShapeProfile::_edgeMaxAngle);
}

void SpriteShapeRenderer::Reflect(TypeBuilder<SpriteShapeRenderer>& t) {
    t.Field("_points", &SpriteShapeRenderer::_points)
        .Field("_profile", &SpriteShapeRenderer::_profile)
        .Field("_color", &SpriteShapeRenderer::_color);
}

namespace {

// Shoelace sum, positive for a counter-clockwise outline with y up: the unit square (0,0), (1,0),
// (1,1), (0,1) gives 1. j trails i and starts at the last point, so the closing edge counts too.
float SignedArea(const std::vector<Vector2>& p) {
    float a = 0;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += p[j].x * p[i].y - p[i].x * p[j].y;
    return a * 0.5f;
}

// Twice the signed area of the triangle o, a, b: positive when b lies to the left of the line from
// o to a.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Expects a counter-clockwise triangle. A point on a side counts as inside, so an ear that another
// vertex touches is refused.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Clips a convex polygon to the box [x0, x1] x [y0, y1] (Sutherland-Hodgman, one side at a time).
// Neighbouring pieces must meet without a crack, so a cut point depends only on the edge and the
// line, never on which way round the edge is walked, and the box's sides are given exactly (the
// same floats a neighbour's box uses).
void ClipToBox(std::vector<Vector2>& poly, float x0, float x1, float y0, float y1, std::vector<Vector2>& tmp) {
    // Keeps the inside corners and adds a cut point wherever an edge changes sides. cut runs only
    // when one end is inside and the other is not, so the ends differ along that axis and its
    // division is never by zero.
    auto clip = [&](auto inside, auto cut) {
        tmp.clear();
        for (size_t i = 0; i < poly.size(); ++i) {
            Vector2 a = poly[i], b = poly[(i + 1) % poly.size()];
            bool ia = inside(a), ib = inside(b);
            if (ia) tmp.push_back(a);
            if (ia != ib) tmp.push_back(cut(a, b));
        }
        poly.swap(tmp);
    };
    auto ordered = [](Vector2& a, Vector2& b) {
        if (b.x < a.x || (b.x == a.x && b.y < a.y)) std::swap(a, b);
    };
    auto atX = [&](float x) {
        return [x, ordered](Vector2 a, Vector2 b) {
            ordered(a, b);
            float t = (x - a.x) / (b.x - a.x);
            return Vector2{x, a.y + (b.y - a.y) * t};
        };
    };
    auto atY = [&](float y) {
        return [y, ordered](Vector2 a, Vector2 b) {
            ordered(a, b);
            float t = (y - a.y) / (b.y - a.y);
            return Vector2{a.x + (b.x - a.x) * t, y};
        };
    };
    clip([&](Vector2 p) { return p.x >= x0; }, atX(x0));
    if (!poly.empty()) clip([&](Vector2 p) { return p.x <= x1; }, atX(x1));
    if (!poly.empty()) clip([&](Vector2 p) { return p.y >= y0; }, atY(y0));
    if (!poly.empty()) clip([&](Vector2 p) { return p.y <= y1; }, atY(y1));
}

}  // namespace

// Gives at most n - 2 triangles, and none for fewer than three points. A clockwise outline is
// walked backwards, so the corner tests below can assume counter-clockwise order while the indices
// still refer to the caller's points.
std::vector<int> Triangulate(const std::vector<Vector2>& poly) {
    std::vector<int> out;
    size_t n = poly.size();
    if (n < 3) return out;
    std::vector<int> idx(n);
    bool ccw = SignedArea(poly) > 0;
    for (size_t i = 0; i < n; ++i) idx[i] = ccw ? int(i) : int(n - 1 - i);
    // Ear clipping on a counter-clockwise copy of the indices; gives up on a degenerate outline.
    for (size_t guard = 0; idx.size() > 3 && guard < n * n; ++guard) {
        // A pass either removes one corner or ends the loop, so the guard is only an upper bound.
        bool clipped = false;
        for (size_t i = 0; i < idx.size(); ++i) {
            int a = idx[(i + idx.size() - 1) % idx.size()], b = idx[i], c = idx[(i + 1) % idx.size()];
            // A reflex or straight corner cannot be an ear. It stays in the list and may become
            // one once a neighbour is gone.
            if (Cross(poly[size_t(a)], poly[size_t(b)], poly[size_t(c)]) <= 0) continue;
            bool ear = true;
            for (int k : idx)
                if (k != a && k != b && k != c && InTriangle(poly[size_t(k)], poly[size_t(a)], poly[size_t(b)], poly[size_t(c)])) {
                    ear = false;
                    break;
                }
            if (!ear) continue;
            out.insert(out.end(), {a, b, c});
            idx.erase(idx.begin() + std::ptrdiff_t(i));
            clipped = true;
            break;
        }
        if (!clipped) break;
    }
    // Three corners are left when clipping ran to its end. After giving up there are more, and
    // that rest stays unfilled.
    if (idx.size() == 3) out.insert(out.end(), {idx[0], idx[1], idx[2]});
    return out;
}

// The indices refer to fillVertices(), not to the outline's points. Both references are to the
// live buffers, whose contents the next rebuild replaces.
const std::vector<int>& SpriteShapeRenderer::fillTriangles() {
    if (dirty_) Rebuild();
    return fillIdx_;
}
const std::vector<Vector2>& SpriteShapeRenderer::fillVertices() {
    if (dirty_) Rebuild();
    return fillPos_;
}

void SpriteShapeRenderer::Rebuild() {
    // The flag and the buffers are cleared before the size test, so an outline with too few points
    // draws nothing and is not tried again every frame.
    dirty_ = false;
    fillPos_.clear(), fillUV_.clear(), fillIdx_.clear(), edgePos_.clear(), edgeUV_.clear(), edgeIdx_.clear();
    fillParts_.clear(), edgeParts_.clear();
    if (_points.size() < 3) return;
    static SpriteShapeProfile plain;  // no profile: a white fill, no edge
    const SpriteShapeProfile& prof = _profile ? *_profile : plain;
    BuildFill(prof, _points);
    BuildEdge(prof, _points);
}

void SpriteShapeRenderer::BuildFill(const SpriteShapeProfile& prof, const std::vector<Vector2>& poly) {
    polyTriangles_ = Triangulate(poly);
    const Sprite* s = prof._fillSprite.get();
    if (!s) s = SpriteAtlas::White();
    fillTex_ = s->texture;
    Rect uv = s->uvRect();
    // The huge tile means no repeats: a flat fill is cut only where the grid crosses the local
    // axes, and its uv is pinned to the middle of the white sprite. A real tile is at least 0.05,
    // which avoids a division by zero and bounds the number of cells.
    float tile = prof._fillSprite.get() ? std::max(prof._fillTileSize, 0.05f) : 1e6f;
    // Each triangle is cut along the tile grid, so a tile's texture repeats without wrap addressing.
    std::vector<Vector2> piece, tmp;
    for (size_t t = 0; t + 2 < polyTriangles_.size(); t += 3) {
        Vector2 a = poly[size_t(polyTriangles_[t])], b = poly[size_t(polyTriangles_[t + 1])], c = poly[size_t(polyTriangles_[t + 2])];
        float x0 = std::min({a.x, b.x, c.x}), x1 = std::max({a.x, b.x, c.x});
        float y0 = std::min({a.y, b.y, c.y}), y1 = std::max({a.y, b.y, c.y});
        // Tile k spans [k * tile, (k + 1) * tile]: computed from the index, a side is the same
        // float for the two tiles that share it (a running sum drifts, and the seam shows).
        for (int ky = int(std::floor(y0 / tile)); float(ky) * tile < y1; ++ky)
            for (int kx = int(std::floor(x0 / tile)); float(kx) * tile < x1; ++kx) {
                // The grid starts at the local origin, not at the triangle, so the pattern runs on
                // from one triangle to the next. With a tile of 2, a triangle from x = 1 to 5
                // visits kx 0, 1 and 2.
                const float tx = float(kx) * tile, ty = float(ky) * tile;
                piece = {a, b, c};
                ClipToBox(piece, tx, float(kx + 1) * tile, ty, float(ky + 1) * tile, tmp);
                // The triangle's box also covers tiles that the triangle itself misses or barely
                // touches.
                if (piece.size() < 3) continue;
                // Pieces share no vertices: a point on a tile border needs the sprite's right end
                // in one tile and its left end in the next.
                int base = int(fillPos_.size());
                for (Vector2 p : piece) {
                    fillPos_.push_back(p);
                    float fu = tile < 1e5f ? (p.x - tx) / tile : 0.5f, fv = tile < 1e5f ? (p.y - ty) / tile : 0.5f;
                    // v runs downwards while y runs up, so the bottom of a tile (fv = 0) takes
                    // uv.yMax().
                    fillUV_.push_back({uv.x + fu * uv.width, uv.yMax() - fv * uv.height});
                }
                const int i0 = int(fillIdx_.size());
                // A clipped triangle is still convex, so it can fan out from its first corner:
                // five corners give 0-1-2, 0-2-3 and 0-3-4.
                for (size_t k = 1; k + 1 < piece.size(); ++k) fillIdx_.insert(fillIdx_.end(), {base, base + int(k), base + int(k) + 1});
                AddPart(fillParts_, fillPos_, base, i0, int(fillIdx_.size()));
            }
    }
}

void SpriteShapeRenderer::BuildEdge(const SpriteShapeProfile& prof, const std::vector<Vector2>& poly) {
    const Sprite* s = prof._edgeSprite.get();
    if (!s || prof._edgeHeight <= 0) return;
    edgeTex_ = s->texture;
    Rect uv = s->uvRect();
    size_t n = poly.size();
    float sign = SignedArea(poly) > 0 ? 1.0f : -1.0f;
    // The angle test becomes a compare of the unit normal's y with a cosine: 50 degrees gives
    // about 0.643, and 180 gives -1, which any direction passes.
    float minUp = std::cos(prof._edgeMaxAngle * Mathf::Deg2Rad);
    std::vector<Vector2> normals(n);
    std::vector<bool> banded(n);
    for (size_t i = 0; i < n; ++i) {
        Vector2 d = (poly[(i + 1) % n] - poly[i]).normalized();
        normals[i] = Vector2{d.y, -d.x} * sign;  // outward
        // Two equal points in a row make an edge without direction. Leaving it out also keeps the
        // divisions by len below away from zero. The small slack lets edges exactly at the limit
        // pass despite rounding.
        banded[i] = d.sqrMagnitude() > 0 && normals[i].y >= minUp - 1e-4f;
    }
    // With a height of 0.5 and an outside share of 0.35, the band reaches 0.175 out and 0.325 in.
    float h = prof._edgeHeight, out = h * prof._edgeOutside, in = h - out;
    // Length of one repeat that keeps the sprite's proportions: 128 by 64 pixels on a band 0.5
    // high gives 1 unit.
    float tileLen = h * s->rect.width / std::max(s->rect.height, 1.0f);
    for (size_t i = 0; i < n; ++i) {
        if (!banded[i]) continue;
        size_t prev = (i + n - 1) % n, next = (i + 1) % n;
        // Joined neighbours share a mitred normal so the band has no gaps or overlaps at bends.
        auto joint = [&](size_t other) {
            if (!banded[other]) return normals[i];
            Vector2 m = (normals[i] + normals[other]).normalized();
            // Dividing by the cosine of half the bend keeps the band's height along both edges: a
            // right-angle bend has c near 0.707 and a normal about 1.414 long. The floor of 0.3
            // caps the length at about 3.33, so sharp corners grow no long spikes.
            float c = std::max(Vector2::Dot(m, normals[i]), 0.3f);
            return m * (1.0f / c);
        };
        Vector2 n0 = joint(prev), n1 = joint(next);
        Vector2 a = poly[i], b = poly[next];
        float len = Vector2::Distance(a, b);
        // The slack stops rounding from adding a sliver: a length of 3.00001 with a repeat of 1
        // gives 3 pieces, not 4.
        int pieces = std::max(1, int(std::ceil(len / tileLen - 1e-4f)));
        for (int k = 0; k < pieces; ++k) {
            float t0 = float(k) * tileLen / len, t1 = std::min(1.0f, float(k + 1) * tileLen / len);
            Vector2 p0 = Vector2::LerpUnclamped(a, b, t0), p1 = Vector2::LerpUnclamped(a, b, t1);
            Vector2 m0 = Vector2::LerpUnclamped(n0, n1, t0), m1 = Vector2::LerpUnclamped(n0, n1, t1);
            // A short last piece shows only its share of the sprite instead of squeezing it: with
            // a length of 2.5 and a repeat of 1, the third piece takes half the width.
            float uEnd = uv.x + uv.width * ((t1 - t0) * len / tileLen);
            int base = int(edgePos_.size());
            // Inner then outer point at the start, then the same at the end. The uvs and indices
            // below rely on this order, with the sprite's top row on the outside.
            edgePos_.insert(edgePos_.end(), {p0 - m0 * in, p0 + m0 * out, p1 - m1 * in, p1 + m1 * out});
            edgeUV_.insert(edgeUV_.end(), {{uv.x, uv.yMax()}, {uv.x, uv.y}, {uEnd, uv.yMax()}, {uEnd, uv.y}});
            const int i0 = int(edgeIdx_.size());
            edgeIdx_.insert(edgeIdx_.end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
            AddPart(edgeParts_, edgePos_, base, i0, int(edgeIdx_.size()));
        }
    }
}

// Takes every vertex from v0 to the end of pos as the part's own, so it must be called right after
// a piece is appended and before the next one, with at least one vertex added.
void SpriteShapeRenderer::AddPart(std::vector<Part>& parts, const std::vector<Vector2>& pos, int v0, int i0,
                                  int indexEnd) {
    float x0 = pos[size_t(v0)].x, x1 = x0, y0 = pos[size_t(v0)].y, y1 = y0;
    for (size_t i = size_t(v0); i < pos.size(); ++i)
        x0 = std::min(x0, pos[i].x), x1 = std::max(x1, pos[i].x), y0 = std::min(y0, pos[i].y), y1 = std::max(y1, pos[i].y);
    parts.push_back(Part{Rect::MinMax(x0, y0, x1, y1), v0, int(pos.size()) - v0, i0, indexEnd - i0});
}

void SpriteShapeRenderer::DrawParts(DrawList& list, const Texture* texture, const std::vector<Vector2>& pos,
                                    const std::vector<Vector2>& uv, const std::vector<int>& idx,
                                    const std::vector<Part>& parts, Color tint) {
    const Rect view = list.LocalView();
    // A part that only touches the side of the view has no area in it and is skipped.
    auto seen = [&view](const Part& p) {
        return !(p.bounds.xMax() <= view.xMin() || p.bounds.xMin() >= view.xMax() || p.bounds.yMax() <= view.yMin() ||
                 p.bounds.yMin() >= view.yMax());
    };
    // Neighbouring visible parts lie next to each other in the buffers and go as one call.
    for (size_t i = 0; i < parts.size();) {
        if (!seen(parts[i])) {
            ++i;
            continue;
        }
        size_t j = i + 1;
        while (j < parts.size() && seen(parts[j])) ++j;
        const Part &first = parts[i], &last = parts[j - 1];
        // The pointers start at the run's first part, but the index values still count from the
        // start of the whole buffer, which is why first.v0 goes along.
        list.Geometry(texture, pos.data() + first.v0, uv.data() + first.v0, nullptr, last.v0 + last.vn - first.v0,
                      idx.data() + first.i0, last.i0 + last.in - first.i0, tint, first.v0);
        i = j;
    }
}

void SpriteShapeRenderer::Draw(RenderContext& ctx) {
    if (_color.a <= 0) return;
    if (dirty_) Rebuild();
    if (fillIdx_.empty() && edgeIdx_.empty()) return;
    BeginDraw(ctx);
    static SpriteShapeProfile plain;
    const SpriteShapeProfile& prof = _profile ? *_profile : plain;
    Color tint = _color * MaterialTint();
    // The fill goes first, so the inner share of the band lies over its rim.
    DrawParts(ctx.list, fillTex_, fillPos_, fillUV_, fillIdx_, fillParts_, tint * prof._fillColor);
    DrawParts(ctx.list, edgeTex_, edgePos_, edgeUV_, edgeIdx_, edgeParts_, tint * prof._edgeColor);
}

}  // namespace rq
