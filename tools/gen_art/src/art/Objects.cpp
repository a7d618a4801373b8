// Level objects: checkpoint, finish gate, spring, lever, finish doors, saw, crusher, laser,
// wall cannon, crate, planks, moving platform, bridge, spikes, rope. World page, kPpuWorld.
#include <cmath>

#include "Art.h"
#include "Draw.h"

namespace rq::artgen {

namespace {

// Paints each level object as layers of vector shapes and registers it under a sprite name.
// AddObjects is the entry point: each add call gives a name, the page, a canvas size and a lambda
// that draws through one of the helpers here or builds its paths inline. Canvas coordinates have y
// growing downwards, while pivots are fractions of the sprite measured from the bottom left. Later
// shapes cover earlier ones, so the order of draw calls decides which joints and outlines stay
// visible. The coordinates are absolute numbers tied to the canvas size in the matching add call,
// so change both together.
const Color kWood = Hex(0xc98a4b), kWoodDark = Hex(0x8a5a2b), kSteel = Hex(0xa9b4c2), kRed = Hex(0xf0453a);

// A wooden board with grain, outline and nails.
void Board(Canvas& c, double x, double y, double w, double h, Color wood, uint32_t seed, bool nails = true) {
    Path b;
    b.roundRect(x, y, w, h, std::min(w, h) * 0.18);
    Toon t{wood};
    t.outline = 3.5;
    t.gloss = 0.2f;
    t.glossH = 0.2;
    t.noise = 0.05f;
    t.noiseScale = 3;
    DrawToon(c, b, t);
    // The clip keeps the grain inside the rounded board. It is dropped again before the nails are
    // drawn.
    c.save();
    c.clip(b);
    Rng rng(seed);
    // Grain and nails follow the longer side; a square board counts as horizontal.
    bool horiz = w >= h;
    for (int i = 0; i < 3; ++i) {
        // f places a streak between 20% and 80% across the board. The bend moves the control point
        // by at most another 20%, so the curve cannot leave the board even at the extremes.
        double f = rng.range(0.2, 0.8);
        Path g;
        if (horiz) g.moveTo(x + w * 0.05, y + h * f).quadTo(x + w * 0.5, y + h * (f + rng.range(-0.2, 0.2)), x + w * 0.95, y + h * f);
        else g.moveTo(x + w * f, y + h * 0.05).quadTo(x + w * (f + rng.range(-0.2, 0.2)), y + h * 0.5, x + w * f, y + h * 0.95);
        c.stroke(g, 1.6, WithAlpha(Shade(wood, -0.4f), 0.45f));
    }
    c.restore();
    if (nails) {
        // Nail size follows the short side but stops at 2: a 36 high plank gets 2.52, a 22 high
        // one would get 1.54 and is raised to 2. The nails sit 2.5 radii in from the two ends, on
        // the centre line.
        double r = std::max(2.0, std::min(w, h) * 0.07);
        Vec2 ns[2] = {horiz ? Vec2{x + r * 2.5, y + h * 0.5} : Vec2{x + w * 0.5, y + r * 2.5},
                      horiz ? Vec2{x + w - r * 2.5, y + h * 0.5} : Vec2{x + w * 0.5, y + h - r * 2.5}};
        for (auto n : ns) {
            Path p;
            p.circle(n.x, n.y, r);
            c.fill(p, Paint::Radial({n.x - r * 0.3, n.y - r * 0.3}, r, Hex(0xe8edf3), Hex(0x6b7480)));
        }
    }
}

// The gradient's centre sits up and to the left of the bolt's centre, which makes it look lit from
// that side. All offsets scale with r, so bolts of different sizes match.
void Bolt(Canvas& c, double x, double y, double r) {
    Path p;
    p.circle(x, y, r);
    c.fill(p, Paint::Radial({x - r * 0.3, y - r * 0.3}, r * 1.2, Hex(0xf2f5f9), Hex(0x5e6876)));
    c.stroke(p, 1.2, WithAlpha(kInk(), 0.6f));
}

// Both states share the pole, base and canvas size, so swapping one sprite for the other moves
// nothing but the cloth.
void Flag(Canvas& c, bool raised) {
    // Pole at x = 30, ground at y = 188.
    Path base;
    base.roundRect(12, 176, 38, 14, 6);
    DrawToon(c, base, {Hex(0x8d96a3), 3});
    Path pole;
    pole.roundRect(26, 18, 8, 162, 4);
    DrawToon(c, pole, {Hex(0xe7ecf2), 3});
    Path knob;
    knob.circle(30, 16, 8);
    DrawToon(c, knob, {Hex(0xffc828), 3});
    // The cloth hangs from x = 34, the pole's right edge. Raised it spans y 26 to 68; lowered it
    // starts at 128 and ends at 172, just above the base at 176.
    double top = raised ? 26 : 128;
    Color cloth = raised ? Hex(0x45c84a) : Hex(0xf0453a);
    Path f;
    if (raised) f.moveTo(34, top).cubicTo(56, top - 8, 70, top + 8, 90, top + 2).cubicTo(84, top + 18, 86, top + 30, 88, top + 42)
                    .cubicTo(70, top + 48, 56, top + 34, 34, top + 42).close();
    else f.moveTo(34, top).cubicTo(44, top + 6, 50, top + 14, 52, top + 36).cubicTo(46, top + 34, 40, top + 40, 34, top + 44).close();
    Toon t{cloth};
    t.outline = 3.5;
    t.gloss = 0.3f;
    DrawToon(c, f, t);
    if (raised) {
        Path s;
        s.star(60, top + 20, 10, 4.5, 5);
        c.fill(s, Hex(0xffffff));
    }
}

// Builds a saw-tooth outline from three points per tooth: root, tip at 55% of the step, root again
// at 70%. The remaining 30% is the gap to the next tooth. With 18 teeth a step is 20 degrees, so
// the tip lies at 11 and the back edge ends at 14: a long slope and a steep drop, which gives the
// blade a direction.
Path Gear(double cx, double cy, double rOut, double rIn, int teeth, double rot = 0) {
    std::vector<Vec2> pts;
    for (int i = 0; i < teeth; ++i) {
        double a = rot + 2 * kPi * i / teeth, s = 2 * kPi / teeth;
        pts.push_back({cx + std::cos(a) * rIn, cy + std::sin(a) * rIn});
        pts.push_back({cx + std::cos(a + s * 0.55) * rOut, cy + std::sin(a + s * 0.55) * rOut});
        pts.push_back({cx + std::cos(a + s * 0.7) * rIn, cy + std::sin(a + s * 0.7) * rIn});
    }
    Path p;
    return p.polygon(pts);
}

// The base stays put and only the pad's height changes between the two states, so the coil is
// rebuilt to fill whatever space is left.
void Spring(Canvas& c, bool down) {
    double top = down ? 66 : 20;
    Path coil;
    int turns = 4;
    // The coil runs from behind the base, whose top is 94, to 14 below the pad's top, which is
    // still inside the 18 high pad. Base and pad are drawn afterwards and hide both loose ends.
    double y0 = 96, y1 = top + 14;
    coil.moveTo(56, y0);
    for (int i = 0; i < turns * 2; ++i) {
        // Eight slanted segments share the height evenly: 62 / 8 = 7.75 each when extended, 16 / 8
        // = 2 each when pressed. Even steps go to the right side and odd ones to the left.
        double y = y0 + (y1 - y0) * (i + 1) / (turns * 2);
        coil.lineTo(i % 2 == 0 ? 86 : 26, y);
    }
    coil.lineTo(56, y1);
    // The wide ink stroke goes first and the steel stroke on top, leaving 2.75 units of outline on
    // either side.
    c.stroke(coil, 11, kInk());
    c.stroke(coil, 5.5, Paint::Linear({26, 0}, {86, 0}, Hex(0xf4f7fb), Hex(0x7d8898)));
    Path base;
    base.roundRect(14, 94, 84, 16, 5);
    DrawToon(c, base, {Hex(0x6b7585), 3.5});
    Path pad;
    pad.roundRect(12, top, 88, 18, 8);
    Toon t{kRed};
    t.outline = 3.5;
    DrawToon(c, pad, t);
}

void Saw(Canvas& c) {
    // Moves the origin to the middle of the 160 x 160 canvas, so everything below is laid out
    // around the axle. The shift is not undone here, so anything drawn later on the same canvas
    // would be offset too.
    c.translate(80, 80);
    Path g = Gear(0, 0, 76, 62, 18);
    // The ink goes under the fill, which covers the inner half of the stroke; about 3.5 units stay
    // visible outside the teeth.
    c.stroke(g, 7, kInk());
    c.fill(g, Paint::Radial({-12, -12}, 80, {{0, Hex(0xffffff)}, {0.5f, Hex(0xc5ced9)}, {1, Hex(0x7d8898)}}));
    Path face;
    face.circle(0, 0, 56);
    c.fill(face, Paint::Linear({-40, -40}, {40, 40}, Hex(0xdfe5ec), Hex(0x98a3b2)));
    c.stroke(face, 2.5, WithAlpha(kInk(), 0.35f));
    for (int i = 0; i < 5; ++i) {
        double a = 2 * kPi * i / 5;
        Path h;
        // The holes cover radii 26 to 42, clear of the hub at 15 and the rim of the face at 56.
        h.circle(std::cos(a) * 34, std::sin(a) * 34, 8);
        c.fill(h, Hex(0x6b7585));
        c.stroke(h, 2, WithAlpha(kInk(), 0.5f));
    }
    Path hub;
    hub.circle(0, 0, 15);
    DrawToon(c, hub, {Hex(0xffc828), 3});
    Path sheen;
    sheen.moveTo(-44, -20).quadTo(-30, -44, -4, -50);
    c.stroke(sheen, 6, Color{1, 1, 1, 0.6f});
}

void Crusher(Canvas& c) {
    // Spikes under the block.
    for (int i = 0; i < 6; ++i) {
        // The six spikes are centred from 22 to 170, which keeps their feet inside the block's
        // width. They start at y 168, above the block's bottom edge at 172, so the block drawn
        // next hides the joint.
        double x = 22 + i * 29.6;
        Path s;
        s.moveTo(x - 13, 168).lineTo(x, 190).lineTo(x + 13, 168).close();
        DrawFlat(c, s, Hex(0xc5ced9), 3, kInk());
    }
    Path b;
    b.roundRect(8, 8, 176, 164, 20);
    Toon t{Hex(0x7d8595)};
    t.outline = 5;
    t.noise = 0.06f;
    t.noiseScale = 5;
    DrawToon(c, b, t);
    Path band;
    band.rect(8, 130, 176, 22);
    c.save();
    // The stripes run past both sides of the block (the first begins at -4), and clipping to the
    // body trims them to its outline. Each is 14 wide in a step of 28, so ink and yellow are
    // equally wide.
    c.clip(b);
    c.fill(band, Hex(0xffc828));
    for (int i = 0; i < 8; ++i) {
        Path st;
        st.moveTo(i * 28 - 4, 152).lineTo(i * 28 + 10, 130).lineTo(i * 28 + 24, 130).lineTo(i * 28 + 10, 152).close();
        c.fill(st, kInk());
    }
    c.restore();
    for (auto [x, y] : std::initializer_list<std::pair<double, double>>{{24, 24}, {168, 24}, {24, 116}, {168, 116}})
        Bolt(c, x, y, 6);
    // Angry face.
    Eye(c, 68, 72, 18, 16, 0.2, 0.3, 3.5);
    // Right eye and brow mirror the left ones about x = 96, the middle of the canvas. The brows
    // come after the eyes so that they overlap them, and their inner ends are 14 lower, which
    // makes the frown.
    Eye(c, 124, 72, 18, 16, -0.2, 0.3, 3.5);
    Line(c, {{44, 46}, {86, 60}}, 9, kInk());
    Line(c, {{148, 46}, {106, 60}}, 9, kInk());
    Path m;
    m.moveTo(72, 112).quadTo(96, 98, 120, 112);
    c.stroke(m, 7, kInk());
}

// Layers go from the wall outwards: the plate, then the barrel starting at x = 30 over the plate's
// edge at 40, then the muzzle over the barrel's end. The barrel tapers from 44 to 36 high but
// stays centred on y = 48, the height of the pivot.
void Cannon(Canvas& c) {
    Path plate;
    plate.roundRect(4, 8, 36, 80, 8);
    DrawToon(c, plate, {Hex(0x7a5a3a), 3.5});
    Bolt(c, 22, 20, 4);
    Bolt(c, 22, 76, 4);
    Path barrel;
    barrel.moveTo(30, 26).lineTo(104, 30).quadTo(110, 30, 110, 36).lineTo(110, 60).quadTo(110, 66, 104, 66)
        .lineTo(30, 70).close();
    Toon t{Hex(0x4a4f5e)};
    t.outline = 4;
    t.light = 0.35f;
    DrawToon(c, barrel, t);
    Path muzzle;
    muzzle.roundRect(100, 22, 20, 52, 7);
    DrawToon(c, muzzle, {Hex(0x5a6070), 4});
    Path ring;
    ring.roundRect(56, 27, 10, 42, 4);
    DrawToon(c, ring, {Hex(0xffc828), 2.5});
    Path hole;
    hole.ellipse(118, 48, 4, 16);
    c.fill(hole, kInk());
}

void Crate(Canvas& c) {
    Path outer;
    outer.roundRect(6, 6, 116, 116, 10);
    // These values are positional, so they depend on the order of the fields in Toon; reordering
    // that struct would silently change the frame's look.
    DrawToon(c, outer, {kWoodDark, 4, {-1, 0, 0, 1}, 0.1f, 0.1f, 0, 0});
    Path inner;
    inner.rect(22, 22, 84, 84);
    Paint boards = Paint::Linear({0, 22}, {0, 106}, Shade(kWood, 0.1f), Shade(kWood, -0.1f));
    boards.noise(0.05f, 3, 21);
    c.fill(inner, boards);
    // Two seams at y 50 and 78 split the 84 high panel into three boards of 28.
    for (int i = 1; i < 3; ++i) Line(c, {{22, 22 + i * 28.0}, {106, 22 + i * 28.0}}, 2, WithAlpha(Shade(kWood, -0.5f), 0.6f));
    c.save();
    c.clip(inner);
    Path brace;
    // All four corners lie just outside the inner panel, so the clip cuts the brace flush with the
    // frame. The panel's outline is stroked after the restore to cover the cut ends.
    brace.moveTo(20, 96).lineTo(96, 20).lineTo(108, 32).lineTo(32, 108).close();
    c.stroke(brace, 5, Ink(kWood));
    c.fill(brace, Paint::Linear({20, 20}, {108, 108}, Shade(kWood, 0.2f), Shade(kWood, -0.05f)));
    c.restore();
    c.stroke(inner, 4, Ink(kWood));
    for (auto [x, y] : std::initializer_list<std::pair<double, double>>{{14, 14}, {114, 14}, {14, 114}, {114, 114}})
        Bolt(c, x, y, 4);
    Path g;
    g.roundRect(12, 9, 104, 5, 2.5);
    c.fill(g, Color{1, 1, 1, 0.3f});
}

void Platform(Canvas& c) {
    Path body;
    body.roundRect(6, 8, 244, 46, 14);
    Toon t{Hex(0x6b7a8f)};
    t.outline = 4.5;
    DrawToon(c, body, t);
    c.save();
    c.clip(body);
    Path stripe;
    stripe.rect(0, 8, 256, 12);
    c.fill(stripe, Hex(0xffc828));
    // A stripe every 20 units, 8 wide and slanted; the first and last overshoot the platform, and
    // the clip gives them its rounded corners.
    for (int i = 0; i < 14; ++i) {
        Path s;
        s.moveTo(i * 20 - 6, 20).lineTo(i * 20 + 4, 8).lineTo(i * 20 + 12, 8).lineTo(i * 20 + 2, 20).close();
        c.fill(s, WithAlpha(kInk(), 0.85f));
    }
    c.restore();
    for (int i = 0; i < 5; ++i) Bolt(c, 28 + i * 50, 38, 5);
}

void Spikes(Canvas& c) {
    for (int i = 0; i < 4; ++i) {
        // Each spike takes a 32 wide cell and is 30 wide, so four fill the 128 canvas and copies
        // placed side by side keep the same spacing.
        double x = 16 + i * 32;
        Path s;
        s.moveTo(x - 15, 52).lineTo(x, 6).lineTo(x + 15, 52).close();
        c.stroke(s, 7, kInk());
        c.fill(s, Paint::Linear({x - 15, 0}, {x + 15, 0}, Hex(0xf4f7fb), Hex(0x8a95a6)));
        Path hl;
        hl.moveTo(x - 2, 14).lineTo(x - 9, 46).lineTo(x - 4, 46).close();
        c.fill(hl, Color{1, 1, 1, 0.6f});
    }
    Path base;
    // Drawn last to cover the spikes' feet, which end at y 52, below the base's top at 48.
    base.roundRect(2, 48, 124, 14, 5);
    DrawToon(c, base, {Hex(0x5a6070), 3});
}

void Portal(Canvas& c) {
    c.translate(100, 100);
    Glow(c, 0, 0, 98, Hex(0x9b6cff), 0.9f);
    Path disc;
    disc.circle(0, 0, 72);
    c.fill(disc, Paint::Radial({0, 0}, 72, {{0, Hex(0xffffff)}, {0.3f, Hex(0xc9a8ff)}, {1, Hex(0x5a2fc0)}}));
    for (int arm = 0; arm < 4; ++arm) {
        Path s;
        double a0 = arm * kPi / 2;
        // Each arm is a spiral of 41 points. While t goes from 0 to 1, the radius grows from 6 to
        // 70 and the angle turns by 4.2 radians, about 240 degrees. The four arms start a quarter
        // turn apart.
        for (int i = 0; i <= 40; ++i) {
            double t = i / 40.0, a = a0 + t * 4.2, r = 6 + t * 64;
            if (i == 0) s.moveTo(std::cos(a) * r, std::sin(a) * r);
            else s.lineTo(std::cos(a) * r, std::sin(a) * r);
        }
        c.stroke(s, 7, WithAlpha(Hex(0xffffff), 0.55f));
    }
    // The rim comes last, over the outer ends of the arms.
    c.stroke(disc, 6, WithAlpha(Hex(0xf0e4ff), 0.8f));
}

void Gate(Canvas& c) {
    // Posts, an arch and a checkered sign; the doors and portal are separate sprites.
    for (double x : {18.0, 262.0}) {
        Path post;
        post.roundRect(x, 70, 40, 246, 10);
        Toon t{Hex(0xa9b4c2)};
        t.outline = 4.5;
        t.noise = 0.05f;
        DrawToon(c, post, t);
        for (int i = 0; i < 4; ++i) Line(c, {{x + 4, 120.0 + i * 50}, {x + 36, 120.0 + i * 50}}, 3, WithAlpha(kInk(), 0.4f));
    }
    Path arch;
    arch.moveTo(10, 86).quadTo(160, -6, 310, 86).lineTo(310, 112).quadTo(160, 34, 10, 112).close();
    DrawToon(c, arch, {Hex(0x8a5ad8), 5});
    c.save();
    c.clip(arch);
    for (int i = 0; i < 24; ++i)
        for (int j = 0; j < 2; ++j) {
            if ((i + j) % 2) continue;
            Path sq;
            double x = 10 + i * 12.5;
            // yc follows the arch's upper edge: 86 at both ends and 86 - 46 = 40 in the middle,
            // where the curve with control point -6 also passes. Changing the arch's top curve
            // means changing this formula. Each square uses the height at its left side, so some
            // corners poke out of the arch and the clip trims them.
            double t = (x - 10) / 300, yc = 86 + (1 - 4 * (t - 0.5) * (t - 0.5)) * -46;
            sq.rect(x, yc + 4 + j * 10, 12.5, 10);
            c.fill(sq, WithAlpha(Hex(0xffffff), 0.9f));
        }
    c.restore();
    for (double x : {38.0, 282.0}) {
        Path ball;
        ball.circle(x, 64, 14);
        DrawToon(c, ball, {Hex(0xffc828), 4});
    }
}

void Door(Canvas& c, bool left) {
    Path d;
    d.roundRect(4, 4, 88, 200, 10);
    Toon t{Hex(0xc98a4b)};
    t.outline = 4;
    t.noise = 0.05f;
    t.noiseScale = 3;
    DrawToon(c, d, t);
    for (int i = 1; i < 4; ++i) Line(c, {{4 + i * 22.0, 10}, {4 + i * 22.0, 198}}, 2.5, WithAlpha(Ink(kWood), 0.5f));
    for (double y : {40.0, 164.0}) {
        Path band;
        band.rect(4, y - 8, 88, 16);
        DrawFlat(c, band, Hex(0x6b7585), 2, kInk());
        Bolt(c, 16, y, 3.5);
        Bolt(c, 80, y, 3.5);
    }
    Path handle;
    // The handle sits on the side away from the door's pivot: the left door pivots on its left
    // edge, the right door on its right, so the handles meet in the middle.
    handle.circle(left ? 78 : 18, 104, 7);
    DrawToon(c, handle, {Hex(0xffc828), 3});
}

}  // namespace

void AddObjects(Registry& reg, const nlohmann::json&) {
    // The pivot is the foot of the pole: 0.3 * 100 = 30 across, and 0.04 * 196 is about 8 up from
    // the bottom, which is the ground line at y = 188.
    reg.add("checkpoint_flag_down", "world", 100, 196, [](Canvas& c) { Flag(c, false); }).pivot = {0.3, 0.04};
    reg.add("checkpoint_flag_raised", "world", 100, 196, [](Canvas& c) { Flag(c, true); }).pivot = {0.3, 0.04};
    reg.add("finish_gate", "world", 320, 320, [](Canvas& c) { Gate(c); }).pivot = {0.5, 0.0};
    reg.add("finish_door_left", "world", 96, 208, [](Canvas& c) { Door(c, true); }).pivot = {0.0, 0.0};
    reg.add("finish_door_right", "world", 96, 208, [](Canvas& c) { Door(c, false); }).pivot = {1.0, 0.0};
    reg.add("finish_portal", "world", 200, 200, [](Canvas& c) { Portal(c); });
    reg.add("spring_up", "world", 112, 112, [](Canvas& c) { Spring(c, false); }).pivot = {0.5, 0.0};
    reg.add("spring_down", "world", 112, 112, [](Canvas& c) { Spring(c, true); }).pivot = {0.5, 0.0};
    reg.add("switch_lever_base", "world", 96, 48, [](Canvas& c) {
           Path b;
           b.moveTo(8, 44).lineTo(20, 12).quadTo(48, 0, 76, 12).lineTo(88, 44).close();
           DrawToon(c, b, {Hex(0x8d96a3), 3.5});
           Bolt(c, 48, 22, 6);
       }).pivot = {0.5, 0.0};
    reg.add("switch_lever_handle", "world", 32, 104, [](Canvas& c) {
           Path s;
           s.roundRect(12, 24, 8, 78, 4);
           DrawToon(c, s, {Hex(0xd8dee6), 3});
           Path k;
           k.circle(16, 18, 13);
           DrawToon(c, k, {kRed, 3.5});
       }).pivot = {0.5, 0.0};
    reg.add("saw_blade", "world", 160, 160, [](Canvas& c) { Saw(c); });
    reg.add("crusher_block", "world", 192, 196, [](Canvas& c) { Crusher(c); });
    reg.add("crusher_chain", "world", 24, 64, [](Canvas& c) {
        for (int i = 0; i < 2; ++i) {
            Path l;
            // Links are 38 high but only 32 apart, so they overlap by 6: the first spans -6 to 32,
            // the second 26 to 64.
            l.roundRect(5, -6 + i * 32, 14, 38, 7);
            c.stroke(l, 4.5, kInk());
            c.stroke(l, 2.5, Hex(0xb8c2cf));
        }
    });
    reg.add("laser_emitter", "world", 72, 72, [](Canvas& c) {
           Path b;
           b.roundRect(8, 30, 56, 38, 8);
           DrawToon(c, b, {Hex(0x4a4f5e), 4});
           Path n;
           n.roundRect(20, 12, 32, 24, 6);
           DrawToon(c, n, {Hex(0x7d8595), 3.5});
           Path lens;
           lens.ellipse(36, 12, 12, 6);
           c.fill(lens, Paint::Radial({36, 10}, 12, Hex(0xffffff), Hex(0xff2a3a)));
           c.stroke(lens, 2.5, kInk());
           Bolt(c, 18, 50, 4);
           Bolt(c, 54, 50, 4);
       }).pivot = {0.5, 0.12};
    reg.add("laser_beam", "world", 32, 64, [](Canvas& c) {
           Path b;
           b.rect(0, 0, 32, 64);
           // The colour varies only across the beam, so every row is identical and the sprite can
           // be stretched lengthwise without showing it. The outer stops keep the red and drop
           // only the alpha, so the edges fade without darkening.
           c.fill(b, Paint::Linear({0, 0}, {32, 0}, {{0, Hex(0xff2a3a, 0)}, {0.3f, Hex(0xff2a3a, 0.55f)}, {0.42f, Hex(0xff6a6a)},
                                                      {0.5f, Hex(0xffffff)}, {0.58f, Hex(0xff6a6a)}, {0.7f, Hex(0xff2a3a, 0.55f)},
                                                      {1, Hex(0xff2a3a, 0)}}));
       }).pivot = {0.5, 0.0};
    reg.add("laser_impact", "world", 72, 72, [](Canvas& c) {
        Glow(c, 36, 36, 34, Hex(0xff3a4a), 0.9f);
        Path s;
        s.star(36, 36, 26, 7, 6);
        c.fill(s, Paint::Radial({36, 36}, 26, Hex(0xffffff), Hex(0xff8a8a, 0.6f)));
    });
    reg.add("cannon_wall", "world", 128, 96, [](Canvas& c) { Cannon(c); }).pivot = {0.08, 0.5};
    reg.add("box_crate", "world", 128, 128, [](Canvas& c) { Crate(c); });
    reg.add("plank_break", "world", 256, 48, [](Canvas& c) {
        Board(c, 4, 6, 248, 36, kWood, 9);
        Path crack;
        // This crack spans the board's full height, 6 to 42; the second one stops partway.
        crack.moveTo(120, 6).lineTo(130, 18).lineTo(122, 28).lineTo(134, 42);
        c.stroke(crack, 3, Ink(kWood));
        Path crack2;
        crack2.moveTo(190, 6).lineTo(184, 16).lineTo(194, 22);
        c.stroke(crack2, 2.5, Ink(kWood));
    });
    reg.add("plank_solid", "world", 256, 48, [](Canvas& c) { Board(c, 4, 6, 248, 36, Hex(0xb87a3e), 12); });
    reg.add("platform_move", "world", 256, 60, [](Canvas& c) { Platform(c); });
    reg.add("platform_path_dot", "world", 24, 24, [](Canvas& c) {
        Path d;
        d.circle(12, 12, 7);
        DrawFlat(c, d, Hex(0xffffff, 0.9f), 2.5, WithAlpha(kInk(), 0.7f));
    });
    reg.add("platform_path_line", "world", 16, 8, [](Canvas& c) {
        Path l;
        l.rect(0, 2, 16, 4);
        c.fill(l, Hex(0xffffff, 0.7f));
    });
    reg.add("bridge_plank", "world", 64, 28, [](Canvas& c) { Board(c, 3, 3, 58, 22, Hex(0xb8783a), 17); });
    reg.add("bridge_rope", "world", 32, 8, [](Canvas& c) {
        Path r;
        r.rect(0, 2, 32, 4);
        c.fill(r, Hex(0xd9b27a));
        // Four strands 8 apart fill the 32 width exactly, so the twist carries on across copies
        // laid end to end.
        for (int i = 0; i < 4; ++i) Line(c, {{i * 8.0, 2}, {i * 8.0 + 4, 6}}, 1.2, Hex(0x8a6a3a));
    });
    reg.add("spikes", "world", 128, 64, [](Canvas& c) { Spikes(c); }).pivot = {0.5, 0.0};
    // Hangs from its top: the spider stretches it downwards.
    reg.add("spider_rope", "world", 8, 64, [](Canvas& c) {
        Path r;
        r.rect(2.5, 0, 3, 64);
        c.fill(r, Hex(0xf2f2f7, 0.9f));
    }).pivot = {0.5, 1.0};
}

}  // namespace rq::artgen
