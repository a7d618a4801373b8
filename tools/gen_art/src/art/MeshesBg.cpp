// Level decoration drawn for the procedural-mesh objects: the gear that rolls along a track. World
// page, kPpuWorld. The gear turns in the game, so it carries no gloss or top light that would turn
// with it.
#include <cmath>

#include "Art.h"
#include "Draw.h"

namespace rq::artgen {

namespace {

// A cog outline: flat-topped teeth with sloped flanks around a rim.
Path Cog(double cx, double cy, double rOut, double rIn, int teeth) {
    std::vector<Vec2> pts;
    const double step = 2 * kPi / teeth;
    for (int i = 0; i < teeth; ++i) {
        double a = step * i;
        for (auto [f, r] : {std::pair{0.0, rIn}, {0.12, rOut}, {0.42, rOut}, {0.54, rIn}})
            pts.push_back({cx + std::cos(a + step * f) * r, cy + std::sin(a + step * f) * r});
    }
    Path p;
    return p.polygon(pts);
}

void GearWheel(Canvas& c) {
    const double cx = 64, cy = 64;
    Toon body{Hex(0xd9a441)};
    body.outline = 4;
    body.light = 0;
    body.dark = 0;
    body.gloss = 0;
    body.rim = 0.3f;
    body.noise = 0.04f;
    DrawToon(c, Cog(cx, cy, 58, 47, 12), body);
    Path web;
    web.circle(cx, cy, 36);
    c.fill(web, Hex(0xb8832c));
    c.stroke(web, 2.5, WithAlpha(kInk(), 0.45f));
    for (int i = 0; i < 5; ++i) {
        double a = 2 * kPi * i / 5 + 0.3;
        Path hole;
        hole.circle(cx + std::cos(a) * 23, cy + std::sin(a) * 23, 7);
        c.fill(hole, Hex(0x6e4a17));
        c.stroke(hole, 2, WithAlpha(kInk(), 0.5f));
    }
    Path hub;
    hub.circle(cx, cy, 12);
    Toon h{Hex(0xa9b4c2)};
    h.outline = 3;
    h.gloss = 0;
    h.light = 0;
    h.dark = 0;
    DrawToon(c, hub, h);
    Path axle;
    axle.circle(cx, cy, 4.5);
    c.fill(axle, Hex(0x4b5563));
}

}  // namespace

void AddMeshesBg(Registry& reg, const nlohmann::json& /*data*/) {
    reg.add("gear", "world", 128, 128, [](Canvas& c) { GearWheel(c); });
}

}  // namespace rq::artgen
