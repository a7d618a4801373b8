// Anti-aliased vector rasteriser: paths flattened to polygons, filled with exact horizontal
// coverage over 16 sub-scanlines per pixel row, painted with solid colours or gradients and
// composited source-over into a premultiplied float canvas.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace rq::artgen {

constexpr double kPi = 3.14159265358979323846;

struct Vec2 {
    double x = 0, y = 0;
};
inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, double s) { return {a.x * s, a.y * s}; }

// Straight (not premultiplied) colour, components 0..1 in sRGB space.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;
};
[[nodiscard]] Color Hex(uint32_t rgb, float alpha = 1.0f);
[[nodiscard]] Color Mix(Color a, Color b, float t);
[[nodiscard]] Color Shade(Color c, float amount);  // amount < 0 darkens towards black, > 0 lightens
[[nodiscard]] Color WithAlpha(Color c, float alpha);

// 2D affine transform: x' = a*x + c*y + e, y' = b*x + d*y + f.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    [[nodiscard]] Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    [[nodiscard]] Affine operator*(const Affine& o) const;  // this after o
    [[nodiscard]] Affine inverse() const;
    [[nodiscard]] double scale() const;  // geometric mean scale, for flattening tolerance
    static Affine Translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Affine Scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine Rotate(double radians);
};

// A path of contours made of lines and Bézier curves; curves are kept as control points and
// flattened when the path is drawn, so that the tolerance follows the drawing scale.
class Path {
public:
    Path& moveTo(double x, double y);
    Path& lineTo(double x, double y);
    Path& quadTo(double cx, double cy, double x, double y);
    Path& cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
    Path& close();

    Path& circle(double cx, double cy, double r) { return ellipse(cx, cy, r, r); }
    Path& ellipse(double cx, double cy, double rx, double ry);
    Path& rect(double x, double y, double w, double h);
    Path& roundRect(double x, double y, double w, double h, double r);
    Path& polygon(const std::vector<Vec2>& pts);
    // Regular star with n points between inner and outer radius, first point straight up.
    Path& star(double cx, double cy, double rOuter, double rInner, int n, double rotation = 0);

    struct Contour {
        std::vector<Vec2> pts;
        bool closed = false;
    };
    // Flattened contours in device space under t, with the given tolerance in device pixels.
    [[nodiscard]] std::vector<Contour> flatten(const Affine& t, double tolerance = 0.05) const;
    [[nodiscard]] bool empty() const { return cmds_.empty(); }
    // Bounding box of all points and control points in local units: min x, min y, max x, max y.
    [[nodiscard]] std::array<double, 4> bounds() const;

private:
    enum class Op : uint8_t { Move, Line, Quad, Cubic, Close };
    struct Cmd {
        Op op;
        std::array<Vec2, 3> p;
    };
    std::vector<Cmd> cmds_;
    Vec2 start_{}, cur_{};
};

struct GradientStop {
    float t;
    Color color;
};

// What a shape is filled with. Gradient geometry is in the path's local coordinates.
struct Paint {
    enum class Kind : uint8_t { Solid, Linear, Radial };
    Kind kind = Kind::Solid;
    Color color{};
    std::vector<GradientStop> stops;
    Vec2 p0{}, p1{};     // linear: from p0 (t=0) to p1 (t=1); radial: centre p0
    double radius = 1;   // radial: t=1 at this distance
    double radiusY = 0;  // radial: vertical radius if > 0 (elliptical gradient)
    // Value-noise texture multiplied into the colour: brightness += (noise - 0.5) * noiseAmount.
    float noiseAmount = 0;
    double noiseScale = 8;    // feature size in local units
    double noisePeriod = 0;   // > 0: noise tiles with this period (local units) in x and y
    uint32_t noiseSeed = 1;

    static Paint Solid(Color c);
    static Paint Linear(Vec2 p0, Vec2 p1, std::vector<GradientStop> stops);
    static Paint Linear(Vec2 p0, Vec2 p1, Color c0, Color c1) { return Linear(p0, p1, {{0, c0}, {1, c1}}); }
    static Paint Radial(Vec2 centre, double radius, std::vector<GradientStop> stops);
    static Paint Radial(Vec2 centre, double radius, Color c0, Color c1) { return Radial(centre, radius, {{0, c0}, {1, c1}}); }
    Paint& noise(float amount, double scale, uint32_t seed = 1, double period = 0);

    [[nodiscard]] Color at(Vec2 local) const;
};

enum class FillRule : uint8_t { NonZero, EvenOdd };

// Premultiplied RGBA float pixels.
struct Image {
    int w = 0, h = 0;
    std::vector<float> px;  // 4 floats per pixel

    Image() = default;
    Image(int width, int height) : w(width), h(height), px(std::size_t(width) * height * 4, 0.0f) {}
    [[nodiscard]] float* at(int x, int y) { return &px[(std::size_t(y) * w + x) * 4]; }
    [[nodiscard]] const float* at(int x, int y) const { return &px[(std::size_t(y) * w + x) * 4]; }
    [[nodiscard]] Color get(int x, int y) const;  // straight colour
    void clear(Color c = {0, 0, 0, 0});
    void blur(double radius);  // three box passes, approximately Gaussian
    // Source-over composite of src at offset (dx, dy), times opacity.
    void draw(const Image& src, int dx, int dy, float opacity = 1.0f);
    // Bilinear-filtered resample (box-averaged when shrinking), for previews.
    [[nodiscard]] Image resized(int nw, int nh) const;
    void tint(Color c);  // replace colour, keep alpha (times c.a)
};

// Computes the coverage (0..1) of a set of polygons over a w x h grid.
// Coverage is exact horizontally and sampled on 16 sub-scanlines vertically.
void RasterizeCoverage(const std::vector<Path::Contour>& contours, FillRule rule, int w, int h,
                       std::vector<float>& coverage, int& x0, int& y0, int& x1, int& y1);

// A drawing surface with a transform stack and an optional clip mask.
class Canvas : public Image {
public:
    Canvas(int width, int height);

    void save();
    void restore();
    void translate(double x, double y);
    void scale(double sx, double sy);
    void scale(double s) { scale(s, s); }
    void rotate(double radians);
    void transform(const Affine& m);
    [[nodiscard]] const Affine& matrix() const { return t_; }
    void setMatrix(const Affine& m) { t_ = m; }

    void fill(const Path& path, const Paint& paint, FillRule rule = FillRule::NonZero, float opacity = 1.0f);
    void fill(const Path& path, Color c) { fill(path, Paint::Solid(c)); }
    // Stroke of the given width (local units) with round joins and caps.
    void stroke(const Path& path, double width, const Paint& paint, float opacity = 1.0f);
    void stroke(const Path& path, double width, Color c) { stroke(path, width, Paint::Solid(c)); }
    // Intersects the clip with the path's coverage until the matching restore().
    void clip(const Path& path, FillRule rule = FillRule::NonZero);
    // Erases (destination-out) where the path covers.
    void erase(const Path& path, float opacity = 1.0f);

    // Paints a coverage mask (device pixels, size w*h) with paint through the clip.
    void paintCoverage(const std::vector<float>& cov, int x0, int y0, int x1, int y1, const Paint& paint,
                       float opacity, bool eraseMode = false);

    // Stroke outline polygons (device space) for a path: quads per segment plus round joins.
    [[nodiscard]] std::vector<Path::Contour> strokeContours(const Path& path, double width) const;

private:
    struct State {
        Affine t;
        std::vector<float> clip;  // empty: no clip
    };
    Affine t_{};
    std::vector<float> clip_;
    std::vector<State> stack_;
    std::vector<float> scratch_;
};

// Periodic value noise in 0..1 (fbm of 3 octaves); period 0 means not periodic.
[[nodiscard]] float ValueNoise(double x, double y, uint32_t seed, double period = 0);

// Small deterministic PRNG (splitmix64).
class Rng {
public:
    explicit Rng(uint64_t seed) : s_(seed) {}
    uint64_t next();
    double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    int rangeInt(int lo, int hi) { return lo + int(next() % uint64_t(hi - lo + 1)); }

private:
    uint64_t s_;
};

}  // namespace rq::artgen
