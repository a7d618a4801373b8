// The house style on top of the rasteriser: thick dark outlines, soft top-lit gradients, an inner
// rim shade, a glossy highlight and soft drop shadows. Every family draws through these.
#pragma once

#include "Raster.h"

namespace rq::artgen {

// The shared outline ink (a deep plum, softer than black) and outline colour for a base colour.
inline Color kInk() { return Hex(0x2a1b3d); }
[[nodiscard]] Color Ink(Color base);

struct Toon {
    Color base;
    double outline = 4;        // outline width outside the shape, local units; 0 = none
    Color ink{-1, 0, 0, 1};    // r < 0: derived from base with Ink()
    float light = 0.22f;       // top lightening of the body gradient
    float dark = 0.22f;        // bottom darkening
    float rim = 0.35f;         // inner rim shade opacity (0 = none)
    float gloss = 0.5f;        // highlight opacity (0 = none)
    double glossY = 0.22;      // gloss centre, fraction of the height from the top
    double glossW = 0.6;       // gloss width, fraction of the width
    double glossH = 0.28;      // gloss height, fraction of the height
    float noise = 0;           // texture
    double noiseScale = 6;
};

// Outline, body, rim shade and gloss of a closed path.
void DrawToon(Canvas& c, const Path& p, const Toon& t);
// Fill plus outline only (no shading), for small parts and flat details.
void DrawFlat(Canvas& c, const Path& p, Color fill, double outline, Color ink);
// A soft shadow of the path, offset by (dx, dy) local units and blurred by blur device pixels.
void DropShadow(Canvas& c, const Path& p, double dx, double dy, double blur, float alpha, Color col = {0, 0, 0, 1});
// Radial glow disc fading to transparent.
void Glow(Canvas& c, double cx, double cy, double r, Color col, float alpha = 1);
// A cartoon eye: white with outline, pupil offset by (px, py) fractions of the radius, catch light.
void Eye(Canvas& c, double cx, double cy, double rx, double ry, double px, double py, double outline,
         Color pupil = {0.1f, 0.07f, 0.15f, 1});
// Polyline through points (not closed), stroked with round caps.
void Line(Canvas& c, std::initializer_list<Vec2> pts, double width, Color col);
// Smooth closed blob through points (Catmull-Rom turned into cubic Béziers).
[[nodiscard]] Path SmoothBlob(const std::vector<Vec2>& pts, double tension = 1.0);
// Open smooth curve through points.
[[nodiscard]] Path SmoothCurve(const std::vector<Vec2>& pts);

}  // namespace rq::artgen
