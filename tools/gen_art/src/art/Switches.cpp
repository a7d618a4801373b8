// Switches and what they open: the pressure button (base and cap), the sliding door's two halves,
// the drawbridge planks and hinge, and the locked door. World page, kPpuWorld. The lever, keys,
// locks, halo and glow keep their drawings in Objects.cpp and Pickups.cpp.
#include <cmath>

#include "Art.h"
#include "Draw.h"

namespace rq::artgen {

namespace {

const Color kSteel = Hex(0x8d96a3), kSteelLight = Hex(0xc3cbd6), kHazard = Hex(0xffc828), kCapRed = Hex(0xf0453a);
const Color kWood = Hex(0xb8783a), kWoodDark = Hex(0x7a4a22);

void Rivet(Canvas& c, double x, double y, double r) {
    Path p;
    p.circle(x, y, r);
    DrawFlat(c, p, kSteelLight, 1.5, kInk());
}

// Yellow and dark diagonal stripes across a band (y down, as the canvas draws).
void HazardBand(Canvas& c, double x, double y, double w, double h) {
    Path band;
    band.rect(x, y, w, h);
    c.fill(band, kHazard);
    c.save();
    c.clip(band);
    for (double s = x - h; s < x + w + h; s += 20) {
        Path d;
        d.moveTo(s, y + h).lineTo(s + h, y).lineTo(s + h + 9, y).lineTo(s + 9, y + h).close();
        c.fill(d, kInk());
    }
    c.restore();
    c.stroke(band, 2.5, kInk());
}

// One half of the sliding door: a steel slab with a hazard band along its seam edge.
void DoorHalf(Canvas& c, int w, int h, bool seamAtBottom) {
    Path slab;
    slab.roundRect(4, 3, w - 8, h - 6, 6);
    DrawToon(c, slab, {Hex(0x7d8595), 3.5, {-1, 0, 0, 1}, 0.25f, 0.25f, 0.3f, 0.2f});
    const double bandY = seamAtBottom ? h - 3 - 26 : 3;
    c.save();
    c.clip(slab);
    HazardBand(c, 0, bandY, w, 26);
    c.restore();
    // Panel grooves and rivets.
    const double top = seamAtBottom ? 14 : 40, bottom = seamAtBottom ? h - 40 : h - 14;
    Path groove;
    groove.roundRect(14, top, w - 28, bottom - top, 4);
    c.stroke(groove, 2.5, WithAlpha(kInk(), 0.45f));
    for (double y = top + 12; y < bottom - 6; y += 56) {
        Rivet(c, 11, y, 3.2);
        Rivet(c, w - 11, y, 3.2);
    }
}

void Plank(Canvas& c, int w, int h) {
    Path b;
    b.rect(0, 3, w, h - 6);
    Toon t{kWood};
    t.outline = 0;
    t.gloss = 0.15f;
    t.noise = 0.06f;
    t.noiseScale = 3;
    DrawToon(c, b, t);
    Line(c, {{0, 3}, {double(w), 3}}, 3.5, kInk());
    Line(c, {{0, double(h - 3)}, {double(w), double(h - 3)}}, 3.5, kInk());
    // The joint between two boards (the sprite repeats) and a grain line.
    Line(c, {{1.5, 5}, {1.5, double(h - 5)}}, 2.5, WithAlpha(kWoodDark, 0.9f));
    Path g;
    g.moveTo(8, h * 0.45).quadTo(w * 0.5, h * 0.6, w - 8.0, h * 0.42);
    c.stroke(g, 1.6, WithAlpha(kWoodDark, 0.5f));
    Rivet(c, w * 0.5, h * 0.5, 3);
}

}  // namespace

void AddSwitches(Registry& reg, const nlohmann::json&) {
    // The button: a low steel plate (0.125 tall) drawn over the cap, which rises 0.27 above it
    // when up and sinks 0.125 when pressed.
    reg.add("switch_button_base", "world", 128, 16, [](Canvas& c) {
           Path b;
           b.roundRect(4, 2, 120, 13, 5);
           DrawToon(c, b, {kSteel, 3});
           Rivet(c, 14, 8.5, 3);
           Rivet(c, 114, 8.5, 3);
       }).pivot = {0.5, 0.0};
    reg.add("switch_button_cap", "world", 80, 38, [](Canvas& c) {
           Path cap;
           cap.moveTo(8, 38).lineTo(8, 18).quadTo(8, 4, 24, 4).lineTo(56, 4).quadTo(72, 4, 72, 18).lineTo(72, 38).close();
           DrawToon(c, cap, {kCapRed, 3.5});
       }).pivot = {0.5, 0.0};
    // Sliding door halves at their exact sizes (0.5 x 2.21 and 0.5 x 1.69).
    reg.add("door_slide_top", "world", 64, 283, [](Canvas& c) { DoorHalf(c, 64, 283, true); });
    reg.add("door_slide_bottom", "world", 64, 216, [](Canvas& c) { DoorHalf(c, 64, 216, false); });
    // Drawbridge: a 0.5-unit board that tiles along the half's length, and the hinge bolt.
    reg.add("drawbridge_plank", "world", 64, 38, [](Canvas& c) { Plank(c, 64, 38); });
    reg.add("drawbridge_hinge", "world", 40, 40, [](Canvas& c) {
        Path ring;
        ring.circle(20, 20, 15);
        DrawToon(c, ring, {Hex(0x6b7585), 3});
        Rivet(c, 20, 20, 5);
    });
    // The locked door, 1 x 3 units: planks behind two steel bands; the lock is drawn on top.
    reg.add("door_locked", "world", 128, 384, [](Canvas& c) {
        for (int i = 0; i < 3; ++i) {
            Path p;
            p.roundRect(8 + i * 38, 4, 36, 376, 6);
            Toon t{i == 1 ? Hex(0xc98a4b) : Hex(0xb87a3e)};
            t.outline = 3.5;
            t.gloss = 0.15f;
            t.noise = 0.05f;
            t.noiseScale = 3;
            DrawToon(c, p, t);
        }
        for (double y : {48.0, 336.0}) {
            Path band;
            band.rect(6, y - 11, 116, 22);
            DrawFlat(c, band, Hex(0x6b7585), 2.5, kInk());
            Rivet(c, 20, y, 4);
            Rivet(c, 64, y, 4);
            Rivet(c, 108, y, 4);
        }
        Path plate;
        plate.roundRect(30, 150, 68, 84, 12);
        DrawToon(c, plate, {Hex(0x6b7585), 3});
    }).pivot = {0.5, 0.0};
}

}  // namespace rq::artgen
