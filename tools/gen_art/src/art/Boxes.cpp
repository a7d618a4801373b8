// Boxes and bridges: the treadmill block the ball spins on (BoxPushBackward). World page, kPpuWorld.
#include <cmath>

#include "Art.h"
#include "Draw.h"

namespace rq::artgen {

namespace {

// A steel frame holding a rubber belt over two rollers, chevrons showing which way the belt runs.
void Treadmill(Canvas& c, double w, double h) {
    Path frame;
    frame.roundRect(4, 4, w - 8, h - 8, h * 0.3);
    Toon t{Hex(0x5d6878)};
    t.outline = 3.5;
    t.gloss = 0.25f;
    DrawToon(c, frame, t);
    Path belt;
    belt.roundRect(10, 10, w - 20, h * 0.36, h * 0.16);
    DrawFlat(c, belt, Hex(0x2b2b36), 2, kInk());
    c.save();
    c.clip(belt);
    for (double x = 18; x < w - 14; x += 20) {
        Path chevron;
        chevron.moveTo(x + 6, 13).lineTo(x, 10 + h * 0.18).lineTo(x + 6, 7 + h * 0.36);
        c.stroke(chevron, 3, Hex(0xffc93a, 0.9f));
    }
    c.restore();
    for (double cx : {h * 0.42, w - h * 0.42}) {
        Path roller;
        roller.circle(cx, h * 0.66, h * 0.17);
        DrawFlat(c, roller, Hex(0xb8c2cf), 2.5, kInk());
        Path hub;
        hub.circle(cx, h * 0.66, h * 0.05);
        c.fill(hub, kInk());
    }
}

}  // namespace

void AddBoxes(Registry& reg, const nlohmann::json&) {
    reg.add("box_treadmill", "world", 192, 64, [](Canvas& c) { Treadmill(c, 192, 64); });
}

}  // namespace rq::artgen
