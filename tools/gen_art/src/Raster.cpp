/*
 * A software vector renderer: paths are flattened to polylines in device pixels, turned into
 * per-pixel coverage, and painted into a premultiplied float image. Canvas fill, erase, clip and
 * stroke share this route and the scratch_ buffer, where only the rectangle reported by the last
 * rasterisation is meaningful. Strokes are first turned into many overlapping polygons that are
 * filled as one shape. Paint is evaluated in the user space of the current transform, so gradients
 * and noise move with the shape. Noise is computed from explicit seeds, which keeps pictures
 * repeatable.
 */
#include "Raster.h"

#include <algorithm>
#include <cmath>

namespace rq::artgen {

// ---------------------------------------------------------------------------------------------
// Colours and transforms

Color Hex(uint32_t rgb, float alpha) {
    // Takes red from the top byte of the 24 bits: 0xff8000 gives about (1, 0.5, 0).
    return {float((rgb >> 16) & 0xff) / 255.0f, float((rgb >> 8) & 0xff) / 255.0f, float(rgb & 0xff) / 255.0f, alpha};
}

// Blends straight, not premultiplied, components; t is not clamped, so values outside 0 to 1
// extrapolate.
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Negative amounts move towards a dark violet and positive ones towards white. The targets carry
// c.a, so alpha is kept. For example, 0.2 with amount 0.25 becomes 0.2 + 0.8 * 0.25 = 0.4.
Color Shade(Color c, float amount) {
    if (amount < 0) return Mix(c, Color{0.05f, 0.03f, 0.08f, c.a}, -amount);
    return Mix(c, Color{1, 1, 1, c.a}, amount);
}

Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

// The right-hand transform is applied first. Canvas relies on this when it appends new operations
// to t_.
Affine Affine::operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d, a * o.e + c * o.f + e,
            b * o.e + d * o.f + f};
}

Affine Affine::inverse() const {
    double det = a * d - b * c;
    // A transform that flattens the plane has no inverse, so a default Affine is returned in place
    // of a division by nearly zero.
    if (std::fabs(det) < 1e-12) return {};
    double id = 1.0 / det;
    Affine r{d * id, -b * id, -c * id, a * id, 0, 0};
    // The translation is chosen so that the inverse takes (e, f) back to the origin.
    r.e = -(r.a * e + r.c * f);
    r.f = -(r.b * e + r.d * f);
    return r;
}

// The square root of the area factor, a single average for uneven scaling: factors 4 and 1 give 2.
double Affine::scale() const { return std::sqrt(std::fabs(a * d - b * c)); }

// Positive angles turn the x axis towards the y axis, which looks clockwise with y down.
Affine Affine::Rotate(double r) {
    double cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
}

// ---------------------------------------------------------------------------------------------
// Paths

Path& Path::moveTo(double x, double y) {
    cmds_.push_back({Op::Move, {Vec2{x, y}}});
    start_ = cur_ = {x, y};
    return *this;
}
Path& Path::lineTo(double x, double y) {
    cmds_.push_back({Op::Line, {Vec2{x, y}}});
    cur_ = {x, y};
    return *this;
}
Path& Path::quadTo(double cx, double cy, double x, double y) {
    cmds_.push_back({Op::Quad, {Vec2{cx, cy}, Vec2{x, y}}});
    cur_ = {x, y};
    return *this;
}
Path& Path::cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    cmds_.push_back({Op::Cubic, {Vec2{c1x, c1y}, Vec2{c2x, c2y}, Vec2{x, y}}});
    cur_ = {x, y};
    return *this;
}
Path& Path::close() {
    cmds_.push_back({Op::Close, {}});
    // As the pen returns to the start, a later curve without a moveTo continues from there.
    cur_ = start_;
    return *this;
}

Path& Path::ellipse(double cx, double cy, double rx, double ry) {
    // Four cubic arcs; the constant puts the midpoint of each arc exactly on the ellipse.
    const double k = 0.5522847498;
    moveTo(cx + rx, cy);
    cubicTo(cx + rx, cy + ry * k, cx + rx * k, cy + ry, cx, cy + ry);
    cubicTo(cx - rx * k, cy + ry, cx - rx, cy + ry * k, cx - rx, cy);
    cubicTo(cx - rx, cy - ry * k, cx - rx * k, cy - ry, cx, cy - ry);
    cubicTo(cx + rx * k, cy - ry, cx + rx, cy - ry * k, cx + rx, cy);
    return close();
}

Path& Path::rect(double x, double y, double w, double h) {
    moveTo(x, y);
    lineTo(x + w, y);
    lineTo(x + w, y + h);
    lineTo(x, y + h);
    return close();
}

Path& Path::roundRect(double x, double y, double w, double h, double r) {
    // Limits the radius to half the shorter side so that corners cannot overlap: a 10 x 4 box with
    // r = 5 uses 2.
    r = std::min({r, w / 2, h / 2});
    if (r <= 0) return rect(x, y, w, h);
    const double k = 0.5522847498 * r;
    moveTo(x + r, y);
    lineTo(x + w - r, y);
    cubicTo(x + w - r + k, y, x + w, y + r - k, x + w, y + r);
    lineTo(x + w, y + h - r);
    cubicTo(x + w, y + h - r + k, x + w - r + k, y + h, x + w - r, y + h);
    lineTo(x + r, y + h);
    cubicTo(x + r - k, y + h, x, y + h - r + k, x, y + h - r);
    lineTo(x, y + r);
    cubicTo(x, y + r - k, x + r - k, y, x + r, y);
    return close();
}

Path& Path::polygon(const std::vector<Vec2>& pts) {
    if (pts.empty()) return *this;
    moveTo(pts[0].x, pts[0].y);
    for (size_t i = 1; i < pts.size(); ++i) lineTo(pts[i].x, pts[i].y);
    return close();
}

Path& Path::star(double cx, double cy, double rOuter, double rInner, int n, double rotation) {
    std::vector<Vec2> pts;
    for (int i = 0; i < n * 2; ++i) {
        // Subtracting a quarter turn puts the first outer point at the top with y down. For n = 5
        // the points alternate between the radii every 36 degrees.
        double a = rotation - kPi / 2 + kPi * i / n;
        double r = (i % 2 == 0) ? rOuter : rInner;
        pts.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
    }
    return polygon(pts);
}

// Uses control points, so the box encloses the curves but can be larger than them. A quadratic
// from (0, 0) through control (5, 10) to (10, 0) reports a height of 10 although it peaks at 5. No
// transform is applied.
std::array<double, 4> Path::bounds() const {
    std::array<double, 4> b{1e30, 1e30, -1e30, -1e30};
    for (const Cmd& c : cmds_) {
        int n = c.op == Op::Close ? 0 : c.op == Op::Quad ? 2 : c.op == Op::Cubic ? 3 : 1;
        for (int i = 0; i < n; ++i) {
            b[0] = std::min(b[0], c.p[size_t(i)].x);
            b[1] = std::min(b[1], c.p[size_t(i)].y);
            b[2] = std::max(b[2], c.p[size_t(i)].x);
            b[3] = std::max(b[3], c.p[size_t(i)].y);
        }
    }
    // With no points the limits are still inverted, so an empty path reports a zero box.
    if (b[0] > b[2]) b = {0, 0, 0, 0};
    return b;
}

// Transforms the points before subdividing, so tol is a distance in device pixels and enlarged
// shapes get more segments. Contours with fewer than two points are dropped.
std::vector<Path::Contour> Path::flatten(const Affine& t, double tol) const {
    std::vector<Contour> out;
    Vec2 cur{}, start{};
    auto begin = [&](Vec2 p) {
        // Reuses a trailing contour that was emptied because it held only a lone point.
        if (out.empty() || !out.back().pts.empty()) out.push_back({});
        out.back().pts.push_back(t.apply(p));
    };
    auto ensure = [&]() {
        // A path that draws before any moveTo starts at the origin.
        if (out.empty()) begin(cur);
    };
    for (const Cmd& c : cmds_) {
        switch (c.op) {
            case Op::Move:
                if (!out.empty() && out.back().pts.size() < 2) out.back().pts.clear();
                cur = start = c.p[0];
                begin(cur);
                break;
            case Op::Line:
                ensure();
                out.back().pts.push_back(t.apply(c.p[0]));
                cur = c.p[0];
                break;
            case Op::Quad: {
                ensure();
                Vec2 p0 = t.apply(cur), p1 = t.apply(c.p[0]), p2 = t.apply(c.p[1]);
                Vec2 dd = p0 - p1 * 2 + p2;
                double dev = std::sqrt(dd.x * dd.x + dd.y * dd.y);
                // Chord error shrinks with the square of the segment count, hence the square root.
                // A deviation of 16 with tol 0.25 gives sqrt(64) * 0.75 = 6 segments.
                int n = std::clamp(int(std::ceil(std::sqrt(dev / tol) * 0.75)), 1, 256);
                for (int i = 1; i <= n; ++i) {
                    double u = double(i) / n, v = 1 - u;
                    out.back().pts.push_back(p0 * (v * v) + p1 * (2 * u * v) + p2 * (u * u));
                }
                cur = c.p[1];
                break;
            }
            case Op::Cubic: {
                ensure();
                Vec2 p0 = t.apply(cur), p1 = t.apply(c.p[0]), p2 = t.apply(c.p[1]), p3 = t.apply(c.p[2]);
                Vec2 d1 = p0 - p1 * 2 + p2, d2 = p1 - p2 * 2 + p3;
                // The bend of a cubic varies linearly between these two differences, so the larger
                // one bounds it along the whole curve.
                double dev = std::max(std::sqrt(d1.x * d1.x + d1.y * d1.y), std::sqrt(d2.x * d2.x + d2.y * d2.y));
                int n = std::clamp(int(std::ceil(std::sqrt(dev / tol) * 1.0)), 1, 256);
                for (int i = 1; i <= n; ++i) {
                    double u = double(i) / n, v = 1 - u;
                    out.back().pts.push_back(p0 * (v * v * v) + p1 * (3 * u * v * v) + p2 * (3 * u * u * v) +
                                             p3 * (u * u * u));
                }
                cur = c.p[2];
                break;
            }
            case Op::Close:
                if (!out.empty() && !out.back().pts.empty()) {
                    out.back().closed = true;
                    cur = start;
                    // A drawing command after close starts a new contour at the start point.
                    out.push_back({});
                    out.back().pts.push_back(t.apply(start));
                }
                break;
        }
    }
    // Drop contours that are a lone point.
    std::vector<Contour> kept;
    for (auto& c : out)
        if (c.pts.size() >= 2) kept.push_back(std::move(c));
    return kept;
}

// ---------------------------------------------------------------------------------------------
// Noise

namespace {

uint32_t Hash(int x, int y, uint32_t seed) {
    // Unsigned arithmetic wraps by definition, so negative coordinates hash the same way on every
    // platform with 32-bit int.
    uint32_t h = uint32_t(x) * 0x8da6b343u ^ uint32_t(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

float Lattice(int x, int y, uint32_t seed, int period) {
    if (period > 0) {
        // The second modulo handles negative coordinates: with period 4, -1 becomes 3.
        x = ((x % period) + period) % period;
        y = ((y % period) + period) % period;
    }
    // 24 bits fit a float exactly, and the result spans 0 to 1 inclusive.
    return float(Hash(x, y, seed) & 0xffffff) / float(0xffffff);
}

// The slope is zero at both ends, which hides creases along the lattice lines.
float Smooth(float t) { return t * t * (3 - 2 * t); }

float Octave(double x, double y, uint32_t seed, int period) {
    // Floor rather than a cast keeps fractions positive: -0.3 lies in cell -1 at 0.7.
    double fx = std::floor(x), fy = std::floor(y);
    int ix = int(fx), iy = int(fy);
    float tx = Smooth(float(x - fx)), ty = Smooth(float(y - fy));
    float a = Lattice(ix, iy, seed, period), b = Lattice(ix + 1, iy, seed, period);
    float c = Lattice(ix, iy + 1, seed, period), d = Lattice(ix + 1, iy + 1, seed, period);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

}  // namespace

float ValueNoise(double x, double y, uint32_t seed, double period) {
    // The lattice can repeat only after whole cells, so a fractional period is rounded; 0 means no
    // repetition.
    int p = period > 0 ? std::max(1, int(std::lround(period))) : 0;
    float sum = 0, amp = 0.5f, norm = 0;
    for (int o = 0; o < 3; ++o) {
        sum += Octave(x, y, seed + uint32_t(o) * 101u, p) * amp;
        norm += amp;
        x *= 2;
        y *= 2;
        // Doubling the period along with the coordinates makes the three octaves repeat over the
        // same distance.
        p *= 2;
        amp *= 0.5f;
    }
    // The weights 0.5, 0.25 and 0.125 sum to 0.875; dividing by that brings the range back to 0 to
    // 1.
    return sum / norm;
}

uint64_t Rng::next() {
    // This is the SplitMix64 step: the state advances by a fixed odd constant and the lines below
    // scramble a copy, so equal states produce equal sequences.
    uint64_t z = (s_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// ---------------------------------------------------------------------------------------------
// Paint

Paint Paint::Solid(Color c) {
    Paint p;
    p.color = c;
    return p;
}
Paint Paint::Linear(Vec2 p0, Vec2 p1, std::vector<GradientStop> stops) {
    Paint p;
    p.kind = Kind::Linear;
    p.p0 = p0;
    p.p1 = p1;
    p.stops = std::move(stops);
    return p;
}
Paint Paint::Radial(Vec2 centre, double radius, std::vector<GradientStop> stops) {
    Paint p;
    p.kind = Kind::Radial;
    p.p0 = centre;
    p.radius = radius;
    p.stops = std::move(stops);
    return p;
}
Paint& Paint::noise(float amount, double scale, uint32_t seed, double period) {
    noiseAmount = amount;
    noiseScale = scale;
    noiseSeed = seed;
    noisePeriod = period;
    return *this;
}

Color Paint::at(Vec2 q) const {
    Color c = color;
    if (kind != Kind::Solid && !stops.empty()) {
        double t = 0;
        if (kind == Kind::Linear) {
            Vec2 d = p1 - p0;
            double len2 = d.x * d.x + d.y * d.y;
            // Projects the point onto the line from p0 to p1: with (0, 0) and (10, 0), the point
            // (4, 7) gives 0.4. A zero-length line falls back to 0.
            t = len2 > 0 ? ((q.x - p0.x) * d.x + (q.y - p0.y) * d.y) / len2 : 0;
        } else {
            // Without a positive radiusY the gradient is circular.
            double ry = radiusY > 0 ? radiusY : radius;
            double dx = (q.x - p0.x) / radius, dy = (q.y - p0.y) / ry;
            t = std::sqrt(dx * dx + dy * dy);
        }
        float ft = float(std::clamp(t, 0.0, 1.0));
        // Positions beyond the end stops hold the end colours, which also guarantees that the
        // search below finds a pair. Stops must be sorted by t.
        if (ft <= stops.front().t) {
            c = stops.front().color;
        } else if (ft >= stops.back().t) {
            c = stops.back().color;
        } else {
            size_t i = 1;
            while (i < stops.size() && stops[i].t < ft) ++i;
            const GradientStop& a = stops[i - 1];
            const GradientStop& b = stops[i];
            float u = b.t > a.t ? (ft - a.t) / (b.t - a.t) : 0;
            // Interpolate premultiplied so that a fade to transparent keeps its hue.
            float pa = a.color.a + (b.color.a - a.color.a) * u;
            auto ch = [&](float ca, float cb) {
                // Halfway from opaque red to transparent black, v and pa are both 0.5, so red
                // stays 1 instead of darkening to 0.5.
                float v = ca * a.color.a + (cb * b.color.a - ca * a.color.a) * u;
                return pa > 1e-6f ? v / pa : ca + (cb - ca) * u;
            };
            c = {ch(a.color.r, b.color.r), ch(a.color.g, b.color.g), ch(a.color.b, b.color.b), pa};
        }
    }
    if (noiseAmount != 0) {
        // Converts the period from user units to lattice cells: 64 with scale 8 gives 8 cells.
        double per = noisePeriod > 0 ? noisePeriod / noiseScale : 0;
        float n = ValueNoise(q.x / noiseScale, q.y / noiseScale, noiseSeed, per) - 0.5f;
        // The offset lies within plus or minus noiseAmount. Adding it equally to the three
        // channels varies brightness and leaves alpha alone.
        float k = n * noiseAmount * 2;
        c.r = std::clamp(c.r + k, 0.0f, 1.0f);
        c.g = std::clamp(c.g + k, 0.0f, 1.0f);
        c.b = std::clamp(c.b + k, 0.0f, 1.0f);
    }
    return c;
}

// ---------------------------------------------------------------------------------------------
// Coverage

void RasterizeCoverage(const std::vector<Path::Contour>& contours, FillRule rule, int w, int h,
                       std::vector<float>& cov, int& x0, int& y0, int& x1, int& y1) {
    // Coverage is sampled on 16 lines per pixel row but measured exactly along x. Results are
    // valid only inside the returned rectangle; elsewhere cov keeps values from earlier calls.
    constexpr int kSub = 16;
    struct Edge {
        double ytop, ybot, xtop, dxdy;
        int dir;
    };
    std::vector<Edge> edges;
    double minx = 1e30, miny = 1e30, maxx = -1e30, maxy = -1e30;
    for (const auto& c : contours) {
        size_t n = c.pts.size();
        for (size_t i = 0; i < n; ++i) {
            // The wrap-around closes open contours too, as filling needs closed outlines.
            Vec2 a = c.pts[i], b = c.pts[(i + 1) % n];
            minx = std::min(minx, a.x);
            maxx = std::max(maxx, a.x);
            miny = std::min(miny, a.y);
            maxy = std::max(maxy, a.y);
            // A horizontal edge cannot cross a sample line, though its points still count for the
            // bounds.
            if (a.y == b.y) continue;
            Edge e;
            // The direction must be recorded before the swap, because the winding count needs it.
            e.dir = a.y < b.y ? 1 : -1;
            if (a.y > b.y) std::swap(a, b);
            e.ytop = a.y;
            e.ybot = b.y;
            e.xtop = a.x;
            e.dxdy = (b.x - a.x) / (b.y - a.y);
            edges.push_back(e);
        }
    }
    x0 = std::max(0, int(std::floor(minx)));
    y0 = std::max(0, int(std::floor(miny)));
    x1 = std::min(w, int(std::ceil(maxx)) + 1);
    y1 = std::min(h, int(std::ceil(maxy)) + 1);
    if (cov.size() < size_t(w) * h) cov.resize(size_t(w) * h);
    if (edges.empty() || x0 >= x1 || y0 >= y1) {
        // An empty rectangle makes the callers' loops do nothing.
        x1 = x0;
        y1 = y0;
        return;
    }
    // The sweep adds edges with one forward-moving index, which requires ascending ytop.
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) {
        if (a.ytop != b.ytop) return a.ytop < b.ytop;
        if (a.xtop != b.xtop) return a.xtop < b.xtop;
        return a.dxdy < b.dxdy;
    });
    const int span = x1 - x0;
    // Spare cells at the end take the writes of spans that finish exactly at the right border.
    std::vector<float> row(size_t(span) + 2), diff(size_t(span) + 2);
    std::vector<size_t> active;
    std::vector<std::pair<double, int>> xs;
    size_t nextEdge = 0;
    const float wsub = 1.0f / kSub;
    for (int y = y0; y < y1; ++y) {
        std::fill(row.begin(), row.end(), 0.0f);
        std::fill(diff.begin(), diff.end(), 0.0f);
        for (int s = 0; s < kSub; ++s) {
            // Samples the middle of a sub-row: the first line of row 3 is at 3.03125.
            double sy = y + (s + 0.5) / kSub;
            while (nextEdge < edges.size() && edges[nextEdge].ytop <= sy) active.push_back(nextEdge++);
            xs.clear();
            for (size_t k = 0; k < active.size();) {
                const Edge& e = edges[active[k]];
                if (e.ybot <= sy) {
                    // Fills the gap with the last entry and leaves k in place so that entry is
                    // checked next. This loses the order, one reason the crossings are sorted
                    // afterwards.
                    active[k] = active.back();
                    active.pop_back();
                    continue;
                }
                if (e.ytop <= sy) xs.push_back({e.xtop + (sy - e.ytop) * e.dxdy, e.dir});
                ++k;
            }
            if (xs.size() < 2) continue;
            std::sort(xs.begin(), xs.end());
            int wind = 0;
            for (size_t k = 0; k + 1 < xs.size(); ++k) {
                wind += xs[k].second;
                bool inside = rule == FillRule::NonZero ? wind != 0 : (wind & 1) != 0;
                if (!inside) continue;
                double xa = std::clamp(xs[k].first - x0, 0.0, double(span));
                double xb = std::clamp(xs[k + 1].first - x0, 0.0, double(span));
                if (xb <= xa) continue;
                // A span from 2.25 to 5.5 gives pixel 2 a share of 0.75 and pixel 5 a share of
                // 0.5. Pixels 3 and 4 are covered through diff, which marks +1 at 3 and -1 at 5,
                // all weighted by 1/16.
                int ia = int(xa), ib = int(xb);
                if (ia == ib) {
                    row[ia] += float(xb - xa) * wsub;
                } else {
                    row[ia] += float(ia + 1 - xa) * wsub;
                    diff[ia + 1] += wsub;
                    diff[ib] -= wsub;
                    row[ib] += float(xb - ib) * wsub;
                }
            }
        }
        float run = 0;
        float* out = &cov[size_t(y) * w + x0];
        for (int x = 0; x < span; ++x) {
            // The running sum turns the diff marks into full coverage, so long spans cost no more
            // to record than short ones.
            run += diff[x];
            out[x] = std::min(1.0f, row[x] + run);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Canvas

Canvas::Canvas(int width, int height) : Image(width, height) {}

// Copies the whole clip mask along with the transform, so saving is costly on a large clipped
// canvas.
void Canvas::save() { stack_.push_back({t_, clip_}); }
void Canvas::restore() {
    // An unmatched restore does nothing.
    if (stack_.empty()) return;
    t_ = stack_.back().t;
    clip_ = std::move(stack_.back().clip);
    stack_.pop_back();
}
// New operations apply in the local space set up so far: after translate(10, 0) and scale(2, 2),
// the point (1, 1) lands at (12, 2).
void Canvas::translate(double x, double y) { t_ = t_ * Affine::Translate(x, y); }
void Canvas::scale(double sx, double sy) { t_ = t_ * Affine::Scale(sx, sy); }
void Canvas::rotate(double r) { t_ = t_ * Affine::Rotate(r); }
void Canvas::transform(const Affine& m) { t_ = t_ * m; }

void Canvas::paintCoverage(const std::vector<float>& cov, int x0, int y0, int x1, int y1, const Paint& paint,
                           float opacity, bool eraseMode) {
    const Affine inv = t_.inverse();
    // A plain colour does not depend on position, so the inverse mapping per pixel can be skipped.
    const bool solid = paint.kind == Paint::Kind::Solid && paint.noiseAmount == 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            size_t i = size_t(y) * w + x;
            float c = cov[i];
            // An empty mask means unclipped, not fully clipped.
            if (!clip_.empty()) c *= clip_[i];
            if (c <= 0) continue;
            float* d = &px[i * 4];
            if (eraseMode) {
                // Scaling the four premultiplied channels together lowers opacity without changing
                // the remaining colour.
                float k = 1 - c * opacity;
                for (int ch = 0; ch < 4; ++ch) d[ch] *= k;
                continue;
            }
            Color col = solid ? paint.color : paint.at(inv.apply({x + 0.5, y + 0.5}));
            float a = col.a * c * opacity;
            if (a <= 0) continue;
            float k = 1 - a;
            d[0] = col.r * a + d[0] * k;
            d[1] = col.g * a + d[1] * k;
            d[2] = col.b * a + d[2] * k;
            d[3] = a + d[3] * k;
        }
    }
}

void Canvas::fill(const Path& path, const Paint& paint, FillRule rule, float opacity) {
    int x0, y0, x1, y1;
    RasterizeCoverage(path.flatten(t_), rule, w, h, scratch_, x0, y0, x1, y1);
    paintCoverage(scratch_, x0, y0, x1, y1, paint, opacity);
}

void Canvas::erase(const Path& path, float opacity) {
    int x0, y0, x1, y1;
    RasterizeCoverage(path.flatten(t_), FillRule::NonZero, w, h, scratch_, x0, y0, x1, y1);
    // The Paint is a placeholder; its colour is not used in erase mode.
    paintCoverage(scratch_, x0, y0, x1, y1, Paint{}, opacity, true);
}

// Clips can only shrink, since the new mask is multiplied by the old one. Going back to a wider
// area takes restore().
void Canvas::clip(const Path& path, FillRule rule) {
    int x0, y0, x1, y1;
    RasterizeCoverage(path.flatten(t_), rule, w, h, scratch_, x0, y0, x1, y1);
    // Starts from zero because scratch_ holds leftovers outside the rectangle.
    std::vector<float> mask(size_t(w) * h, 0.0f);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) mask[size_t(y) * w + x] = scratch_[size_t(y) * w + x];
    if (!clip_.empty())
        for (size_t i = 0; i < mask.size(); ++i) mask[i] *= clip_[i];
    clip_ = std::move(mask);
}

namespace {

// Positive when the outline turns from x towards y: the unit square (0, 0), (1, 0), (1, 1), (0, 1)
// gives +1.
double SignedArea(const std::vector<Vec2>& p) {
    double s = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2& a = p[i];
        const Vec2& b = p[(i + 1) % p.size()];
        s += a.x * b.y - b.x * a.y;
    }
    return s * 0.5;
}

// Gives the polygon positive winding. Pieces of opposite winding would cancel under the non-zero
// rule and leave holes where they overlap. Pieces with practically no area are dropped.
void AddPositive(std::vector<Path::Contour>& out, std::vector<Vec2> pts) {
    double area = SignedArea(pts);
    if (std::fabs(area) < 1e-9) return;
    if (area < 0) std::reverse(pts.begin(), pts.end());
    out.push_back({std::move(pts), true});
}

void AddDisc(std::vector<Path::Contour>& out, Vec2 c, double r) {
    // Chooses enough sides to keep the flat edges within 0.08 pixels of the true circle: radius 10
    // gives 25 sides.
    int n = int(std::ceil(kPi / std::acos(std::max(-1.0, 1.0 - 0.08 / std::max(r, 0.1)))));
    n = std::clamp(n, 8, 160);
    std::vector<Vec2> pts(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        double a = 2 * kPi * i / n;
        pts[size_t(i)] = {c.x + std::cos(a) * r, c.y + std::sin(a) * r};
    }
    out.push_back({std::move(pts), true});  // counter-clockwise in y-down is positive here
}

}  // namespace

// Builds the stroke as a pile of simple pieces: a rectangle per segment plus discs or thin
// triangles at the points. The pieces overlap freely and rely on non-zero filling to count as one
// shape.
std::vector<Path::Contour> Canvas::strokeContours(const Path& path, double width) const {
    std::vector<Path::Contour> out;
    // The points are already in device pixels, so the width is scaled to match; uneven scaling
    // still gives an even thickness.
    const double hw = width * 0.5 * t_.scale();
    for (const auto& c : path.flatten(t_, 0.08)) {
        std::vector<Vec2> p;
        // Drops repeated points, because a zero-length segment would make normal() divide by zero.
        for (const Vec2& v : c.pts)
            if (p.empty() || std::hypot(v.x - p.back().x, v.y - p.back().y) > 1e-6) p.push_back(v);
        // The closing segment would have zero length if the last point repeats the first.
        if (c.closed && p.size() > 2 && std::hypot(p[0].x - p.back().x, p[0].y - p.back().y) < 1e-6) p.pop_back();
        if (p.empty()) continue;
        // A line drawn to its own starting point becomes a round dot.
        if (p.size() == 1) {
            AddDisc(out, p[0], hw);
            continue;
        }
        size_t n = p.size();
        size_t segs = c.closed ? n : n - 1;
        auto normal = [&](size_t i) {
            Vec2 a = p[i], b = p[(i + 1) % n];
            double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
            return Vec2{-dy / l * hw, dx / l * hw};
        };
        for (size_t i = 0; i < segs; ++i) {
            Vec2 a = p[i], b = p[(i + 1) % n], nn = normal(i);
            AddPositive(out, {a + nn, b + nn, b - nn, a - nn});
        }
        for (size_t i = 0; i < n; ++i) {
            // Open ends get a disc, which acts as a round cap.
            bool endpoint = !c.closed && (i == 0 || i == n - 1);
            if (endpoint) {
                AddDisc(out, p[i], hw);
                continue;
            }
            Vec2 n0 = normal((i + n - 1) % n), n1 = normal(i);
            // Both normals have length hw, so dividing by its square leaves the cosine of the
            // turn. Below 0.99, a turn of about 8 degrees, the joint gets a disc.
            double cosang = (n0.x * n1.x + n0.y * n1.y) / (hw * hw);
            if (cosang < 0.99) {
                AddDisc(out, p[i], hw);
            } else {
                // On gentle turns a thin triangle on either side closes the small wedge, with far
                // fewer edges than a disc.
                AddPositive(out, {p[i], p[i] + n0, p[i] + n1});
                AddPositive(out, {p[i], p[i] - n0, p[i] - n1});
            }
        }
    }
    // Discs come out with the orientation AddPositive uses; make sure by normalising all.
    for (auto& c : out)
        if (SignedArea(c.pts) < 0) std::reverse(c.pts.begin(), c.pts.end());
    return out;
}

void Canvas::stroke(const Path& path, double width, const Paint& paint, float opacity) {
    int x0, y0, x1, y1;
    // Rasterising the pieces together gives one coverage value per pixel, so a translucent stroke
    // does not darken where they overlap.
    RasterizeCoverage(strokeContours(path, width), FillRule::NonZero, w, h, scratch_, x0, y0, x1, y1);
    paintCoverage(scratch_, x0, y0, x1, y1, paint, opacity);
}

}  // namespace rq::artgen
