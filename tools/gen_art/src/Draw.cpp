/*
 * Builds the shared look of the sprites from plain canvas fills, strokes and clips. Layers are
 * painted back to front: an outline is stroked at twice its width and the fill then hides the
 * inner half, so the order of the calls decides what is seen. Details that must stay inside a
 * shape are drawn under a clip between save and restore. The curve helpers only build paths and
 * leave the painting to the caller.
 */
#include "Draw.h"

#include <algorithm>
#include <cmath>

namespace rq::artgen {

Color Ink(Color base) { return Mix(Shade(base, -0.72f), kInk(), 0.45f); }

void DrawToon(Canvas& c, const Path& p, const Toon& t) {
    auto b = p.bounds();
    double x0 = b[0], y0 = b[1], w = b[2] - b[0], h = b[3] - b[1];
    Color ink = t.ink.r < 0 ? Ink(t.base) : t.ink;
    if (t.outline > 0) c.stroke(p, t.outline * 2, ink);
    Paint body = Paint::Linear({x0, y0}, {x0, y0 + h},
                               {{0, Shade(t.base, t.light)}, {0.55f, t.base}, {1, Shade(t.base, -t.dark)}});
    if (t.noise > 0) body.noise(t.noise, t.noiseScale, 7);
    c.fill(p, body);
    if (t.rim > 0 || t.gloss > 0) {
        // The clip keeps the rim and gloss off the outline already drawn. The restore below must
        // match this save, or later drawing would stay clipped to this shape.
        c.save();
        c.clip(p);
        if (t.rim > 0) {
            // The stroke is centred on the edge and the clip hides its outer half. A 100 x 50
            // shape gets a stroke of 6, of which 3 show.
            double rw = std::max(1.5, std::min(w, h) * 0.12);
            c.stroke(p, rw, WithAlpha(Shade(t.base, -0.35f), t.rim));
        }
        if (t.gloss > 0) {
            double gx = x0 + w * 0.5, gy = y0 + h * t.glossY;
            Path g;
            // The highlight sits left of centre by 6% of the width: on a shape 100 wide its centre
            // is at 44, and the default glossW gives it a half-width of 30.
            g.ellipse(gx - w * 0.06, gy, w * t.glossW * 0.5, h * t.glossH * 0.5);
            c.fill(g, Paint::Linear({gx, gy - h * t.glossH * 0.5}, {gx, gy + h * t.glossH * 0.5},
                                    {{0, Color{1, 1, 1, t.gloss}}, {1, Color{1, 1, 1, 0}}}));
        }
        c.restore();
    }
}

void DrawFlat(Canvas& c, const Path& p, Color fill, double outline, Color ink) {
    if (outline > 0) c.stroke(p, outline * 2, ink);
    c.fill(p, fill);
}

void DropShadow(Canvas& c, const Path& p, double dx, double dy, double blur, float alpha, Color col) {
    // The shadow is drawn on a canvas of its own so that the blur touches nothing already on c.
    // Copying the matrix first puts the offset in the path's local units.
    Canvas tmp(c.w, c.h);
    tmp.setMatrix(c.matrix());
    tmp.translate(dx, dy);
    tmp.fill(p, col);
    if (blur > 0.5) tmp.blur(blur);
    c.draw(tmp, 0, 0, alpha);
}

void Glow(Canvas& c, double cx, double cy, double r, Color col, float alpha) {
    Path p;
    p.circle(cx, cy, r);
    c.fill(p, Paint::Radial({cx, cy}, r,
                            {{0, WithAlpha(col, alpha)}, {0.35f, WithAlpha(col, alpha * 0.55f)}, {1, WithAlpha(col, 0)}}));
}

void Eye(Canvas& c, double cx, double cy, double rx, double ry, double px, double py, double outline, Color pupil) {
    Path e;
    e.ellipse(cx, cy, rx, ry);
    c.stroke(e, outline * 2, kInk());
    c.fill(e, Paint::Linear({cx, cy - ry}, {cx, cy + ry}, Hex(0xffffff), Hex(0xdfe4f0)));
    double pr = std::min(rx, ry) * 0.62;
    // px and py run from -1 to 1. With rx = ry = 10 the pupil radius is 6.2 and px = 1 moves it by
    // 5.04, so its edge reaches 11.24, past the white. The clip to the eye below cuts that off.
    double pcx = cx + px * (rx - pr * 0.8), pcy = cy + py * (ry - pr * 0.8);
    Path pp;
    pp.ellipse(pcx, pcy, pr, pr * 1.08);
    c.save();
    c.clip(e);
    c.fill(pp, Paint::Radial({pcx, pcy + pr * 0.3}, pr * 1.1, Shade(pupil, 0.25f), pupil));
    Path hl;
    hl.circle(pcx - pr * 0.35, pcy - pr * 0.4, pr * 0.34);
    c.fill(hl, Hex(0xffffff));
    Path hl2;
    hl2.circle(pcx + pr * 0.35, pcy + pr * 0.35, pr * 0.14);
    c.fill(hl2, Hex(0xffffff, 0.8f));
    c.restore();
}

void Line(Canvas& c, std::initializer_list<Vec2> pts, double width, Color col) {
    Path p;
    bool first = true;
    for (const Vec2& v : pts) {
        if (first) p.moveTo(v.x, v.y);
        else p.lineTo(v.x, v.y);
        first = false;
    }
    c.stroke(p, width, col);
}

Path SmoothBlob(const std::vector<Vec2>& pts, double tension) {
    Path p;
    size_t n = pts.size();
    // Fewer than three points enclose no area, so the path comes back empty.
    if (n < 3) return p;
    p.moveTo(pts[0].x, pts[0].y);
    for (size_t i = 0; i < n; ++i) {
        // Neighbours wrap round the ends of the list. Adding n before subtracting 1 keeps the
        // unsigned index from going below zero at i = 0.
        Vec2 p0 = pts[(i + n - 1) % n], p1 = pts[i], p2 = pts[(i + 1) % n], p3 = pts[(i + 2) % n];
        // Each handle is a sixth of the vector between a point's two neighbours, scaled by
        // tension: neighbours 12 apart give a handle of 2. A tension of 0 gives straight sides.
        double k = tension / 6.0;
        p.cubicTo(p1.x + (p2.x - p0.x) * k, p1.y + (p2.y - p0.y) * k, p2.x - (p3.x - p1.x) * k,
                  p2.y - (p3.y - p1.y) * k, p2.x, p2.y);
    }
    return p.close();
}

Path SmoothCurve(const std::vector<Vec2>& pts) {
    Path p;
    size_t n = pts.size();
    if (n < 2) return p;
    p.moveTo(pts[0].x, pts[0].y);
    for (size_t i = 0; i + 1 < n; ++i) {
        // An open curve has no neighbour beyond its ends, so the end point stands in for it. With
        // two points this gives a straight line.
        Vec2 p0 = pts[i == 0 ? 0 : i - 1], p1 = pts[i], p2 = pts[i + 1], p3 = pts[std::min(n - 1, i + 2)];
        p.cubicTo(p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                  p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
    return p;
}

}  // namespace rq::artgen
