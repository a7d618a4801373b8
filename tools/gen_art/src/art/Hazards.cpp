// Hazards and helpful machines: the saw's arm and ceiling mount, the crusher's ceiling housing,
// the laser gun's hub, the fan (housing, rotor, air streak). World page, kPpuWorld. The blade,
// crusher head, laser emitter and beam, spring and spikes are drawn in Objects.cpp.
#include <cmath>

#include "Art.h"
#include "Draw.h"

namespace rq::artgen {

namespace {

const Color kMetal = Hex(0x8d96a3), kMetalDark = Hex(0x5d6273), kWarn = Hex(0xffc828), kFanBlue = Hex(0x3aa0e8);

void Rivet(Canvas& c, double x, double y, double r) {
    Path b;
    b.circle(x, y, r);
    DrawFlat(c, b, Hex(0xd8dee6), 1.8, kInk());
}

// The saw's arm: a steel bar that tiles vertically (the template sizes it to the arm's length).
void SawArm(Canvas& c) {
    Path bar;
    bar.rect(6, -2, 12, 36);
    c.fill(bar, Paint::Linear({6, 0}, {18, 0}, {{0, Hex(0x6b7585)}, {0.4f, Hex(0xdfe5ec)}, {1, Hex(0x6b7585)}}));
    Line(c, {{6, -2}, {6, 34}}, 3, kInk());
    Line(c, {{18, -2}, {18, 34}}, 3, kInk());
    Rivet(c, 12, 16, 3);
}

// The ceiling mount the saw swings from: a bolted plate with a round hub at the pivot.
void SawPivot(Canvas& c) {
    Path plate;
    plate.roundRect(6, 4, 84, 22, 6);
    DrawToon(c, plate, {kMetalDark, 3.5});
    Rivet(c, 16, 15, 4);
    Rivet(c, 80, 15, 4);
    Path hub;
    hub.circle(48, 40, 18);
    DrawToon(c, hub, {kWarn, 3.5});
    Path dot;
    dot.circle(48, 40, 6);
    c.fill(dot, kInk());
}

// The crusher's ceiling housing: a frame with warning stripes the chain hangs from.
void CrusherHousing(Canvas& c) {
    Path frame;
    frame.roundRect(6, 6, 180, 44, 10);
    DrawToon(c, frame, {kMetal, 4.5});
    Path band;
    band.rect(16, 16, 160, 16);
    c.save();
    c.clip(band);
    c.fill(band, kWarn);
    for (int i = 0; i < 12; ++i) {
        Path st;
        st.moveTo(i * 18 + 6, 32).lineTo(i * 18 + 16, 16).lineTo(i * 18 + 24, 16).lineTo(i * 18 + 14, 32).close();
        c.fill(st, kInk());
    }
    c.restore();
    c.stroke(band, 2.5, WithAlpha(kInk(), 0.6f));
    Rivet(c, 12, 42, 3.5);
    Rivet(c, 180, 42, 3.5);
}

// The fan's housing seen from the side: a squat box with a grille on top, open to the air.
void FanBase(Canvas& c) {
    Path body;
    body.roundRect(8, 26, 160, 34, 8);
    Toon t{kFanBlue};
    t.outline = 4;
    DrawToon(c, body, t);
    Path grille;
    grille.roundRect(14, 14, 148, 14, 5);
    DrawToon(c, grille, {kMetal, 3.5});
    for (int i = 0; i < 9; ++i) Line(c, {{26.0 + i * 15, 16}, {26.0 + i * 15, 26}}, 3, WithAlpha(kInk(), 0.7f));
    Path vent;
    vent.roundRect(64, 36, 48, 14, 6);
    DrawFlat(c, vent, Shade(kFanBlue, -0.25f), 2.5, kInk());
    Rivet(c, 22, 44, 4);
    Rivet(c, 154, 44, 4);
}

// The fan's rotor seen edge-on; the template swings its x scale through -1 and back to spin it.
void FanRotor(Canvas& c) {
    for (double dir : {-1.0, 1.0}) {
        Path blade;
        double x1 = 88 + dir * 70;
        blade.moveTo(88, 9).quadTo(88 + dir * 40, 0, x1, 8).quadTo(88 + dir * 40, 22, 88, 17).close();
        DrawFlat(c, blade, dir < 0 ? Hex(0xeef2f7) : Hex(0xc5ced9), 3, kInk());
    }
    Path hub;
    hub.roundRect(78, 4, 20, 16, 5);
    DrawToon(c, hub, {kWarn, 3});
}

// The laser gun's hub: a round steel housing with a glowing core, the emitters bolted around it.
void LaserHub(Canvas& c) {
    Path body;
    body.circle(36, 36, 28);
    Toon t{Hex(0x4a4f5e)};
    t.outline = 4;
    DrawToon(c, body, t);
    Path ring;
    ring.circle(36, 36, 17);
    DrawFlat(c, ring, kMetal, 3, kInk());
    Glow(c, 36, 36, 14, Hex(0xff3a4a), 0.8f);
    Path core;
    core.circle(36, 36, 8);
    c.fill(core, Paint::Radial({34, 34}, 9, Hex(0xffffff), Hex(0xff2a3a)));
    c.stroke(core, 2, kInk());
}

// A soft white streak of rising air; tinted and faded by the fan's particles.
void AirStreak(Canvas& c) {
    Path s;
    s.roundRect(6, 4, 12, 56, 6);
    c.fill(s, Paint::Linear({0, 4}, {0, 60}, {{0, Hex(0xffffff, 0)}, {0.35f, Hex(0xffffff, 0.9f)}, {1, Hex(0xffffff, 0)}}));
}

}  // namespace

void AddHazards(Registry& reg, const nlohmann::json&) {
    reg.add("saw_arm", "world", 24, 32, [](Canvas& c) { SawArm(c); }).pivot = {0.5, 1.0};
    reg.add("saw_pivot", "world", 96, 64, [](Canvas& c) { SawPivot(c); }).pivot = {0.5, 0.375};
    reg.add("crusher_housing", "world", 192, 56, [](Canvas& c) { CrusherHousing(c); }).pivot = {0.5, 0.0};
    reg.add("fan_base", "world", 176, 64, [](Canvas& c) { FanBase(c); }).pivot = {0.5, 0.0};
    reg.add("fan_rotor", "world", 176, 24, [](Canvas& c) { FanRotor(c); }).pivot = {0.5, 0.0};
    reg.add("laser_hub", "world", 72, 72, [](Canvas& c) { LaserHub(c); });
    reg.add("fan_streak", "world", 24, 64, [](Canvas& c) { AirStreak(c); });
}

}  // namespace rq::artgen
