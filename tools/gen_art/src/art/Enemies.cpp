// Enemies: two ground kinds (slug, hedgehog) and the armoured hedgehog, two air kinds (bee, bat),
// two spiders (black, red). Each has two motion frames and a dead frame; all face right (the
// renderer mirrors them). Also the shards of broken armour.
#include <cmath>

#include "Art.h"
#include "Draw.h"

namespace rq::artgen {

namespace {

void XEye(Canvas& c, double x, double y, double s) {
    Line(c, {{x - s, y - s}, {x + s, y + s}}, s * 0.7, kInk());
    Line(c, {{x + s, y - s}, {x - s, y + s}}, s * 0.7, kInk());
}

// Frame 1 shortens the slug to 0.86 and lifts its back by up to 14 at the control points, while
// the head keeps its height; alternating the two makes it inch along. The dead pose is a separate
// flat shape and returns early.
void Slug(Canvas& c, int frame, bool dead) {
    Color body = Hex(0x8ad14a);
    double stretch = frame == 0 ? 1.0 : 0.86, hump = frame == 0 ? 0 : 14;
    // Only x moves, so the scale below works about the middle of the 128-wide canvas and y stays
    // in canvas pixels, with the belly resting on y 104.
    c.translate(64, 0);
    c.scale(dead ? 1.1 : stretch, 1);
    if (dead) {
        Path p;
        p.moveTo(-56, 104).quadTo(-50, 80, 0, 82).quadTo(50, 80, 56, 104).close();
        DrawToon(c, p, {body, 4.5});
        XEye(c, 22, 92, 6);
        XEye(c, 38, 92, 6);
        return;
    }
    Path p;
    p.moveTo(-58, 104).cubicTo(-56, 86 - hump, -20, 78 - hump, 8, 84).cubicTo(20, 60, 26, 40, 44, 40)
        .cubicTo(62, 40, 64, 60, 60, 104).close();
    Toon t{body};
    t.outline = 4.5;
    t.glossY = 0.35;
    DrawToon(c, p, t);
    Path belly;
    belly.moveTo(-54, 104).quadTo(0, 94, 58, 104).close();
    c.fill(belly, Shade(body, -0.25f));
    for (int i = 0; i < 3; ++i) {
        Path s;
        // The spots ride up with only 0.6 of the hump, because the curve itself rises less than
        // its control points.
        s.circle(-34 + i * 18, 92 - hump * 0.6, 4 - i * 0.5);
        c.fill(s, WithAlpha(Shade(body, 0.45f), 0.8f));
    }
    // Eye stalks.
    for (int i = 0; i < 2; ++i) {
        // Each stalk ends 8 below its eye's centre, within the eye, which is painted last and
        // hides the joint.
        double bx = 38 + i * 12, tx = 32 + i * 22, ty = 14 + i * 2;
        Line(c, {{bx, 46}, {tx, ty + 8}}, 9, Ink(body));
        Line(c, {{bx, 46}, {tx, ty + 8}}, 5, body);
        Eye(c, tx, ty, 9, 10, 0.4, 0.2, 2.5);
    }
    Path m;
    m.moveTo(46, 66).quadTo(54, 72, 60, 64);
    c.stroke(m, 3.5, Ink(body));
}

void Hedgehog(Canvas& c, int frame, bool dead) {
    Color fur = Hex(0xa0683c), spike = Hex(0x5e3a22), face = Hex(0xf2c48a);
    c.translate(64, 0);
    // The canvas is squashed about the ground. The shift acts before the scale, so a point at y
    // lands at 0.55 * (y + 84): 104 becomes 103.4 and stays put while the back comes down. In the
    // other order the feet would land off the canvas.
    if (dead) c.scale(1.15, 0.55), c.translate(0, 84);
    // Feet.
    for (int i = 0; i < 2; ++i) {
        // Frame 0 spreads the feet to x -28 and 24; frame 1 draws them in to -16 and 12.
        double x = -22 + i * 40 + (frame == 0 ? (i ? 6 : -6) : (i ? -6 : 6));
        Path f;
        f.ellipse(x, 100, 12, 7);
        DrawFlat(c, f, Hex(0x5e3a22), 3, kInk());
    }
    // Spikes as a jagged back.
    std::vector<Vec2> pts;
    // The angles run from pi to two pi, the upper half since y grows downwards. Even steps are
    // tips at radius 58 and odd ones notches at 44; 16 steps start and end on a tip.
    // ArmoredHedgehog bends its shell round this same centre and flattening.
    for (int i = 0; i <= 16; ++i) {
        double a = kPi + kPi * i / 16;
        double r = (i % 2 == 0) ? 58 : 44;
        pts.push_back({-6 + std::cos(a) * r * 1.0, 86 + std::sin(a) * r * 0.95});
    }
    Path back;
    back.polygon(pts);
    c.stroke(back, 8, kInk());
    c.fill(back, Paint::Linear({0, 30}, {0, 90}, Shade(spike, 0.2f), spike));
    Path body;
    body.moveTo(-50, 96).cubicTo(-50, 50, 10, 34, 40, 54).cubicTo(60, 64, 64, 80, 60, 92).quadTo(40, 100, -50, 96).close();
    DrawToon(c, body, {fur, 4});
    Path snout;
    snout.moveTo(22, 58).cubicTo(46, 54, 62, 70, 60, 86).quadTo(40, 94, 20, 86).close();
    DrawToon(c, snout, {face, 3.5});
    Path nose;
    nose.circle(60, 74, 6);
    c.fill(nose, kInk());
    if (dead) {
        XEye(c, 36, 66, 6);
    } else {
        Eye(c, 36, 66, 8, 10, 0.5, 0, 2.5);
    }
}

// The origin is the middle of the body, so the dead bee turns over in place. It is drawn without
// wings.
void Bee(Canvas& c, int frame, bool dead) {
    Color yel = Hex(0xffd23a);
    c.translate(64, 58);
    if (dead) c.rotate(kPi * 0.85);
    // Back wing, body, front wing.
    auto wing = [&](double x, double ang, double len) {
        c.save();
        c.translate(x, -18);
        c.rotate(ang);
        Path w;
        // The ellipse is centred half its length above the origin, so its lower end is the root
        // and the rotation swings the wing about that point. The save and restore keep each wing's
        // transform off the body.
        w.ellipse(0, -len * 0.5, len * 0.36, len * 0.5);
        c.fill(w, Hex(0xe8f6ff, 0.7f));
        c.stroke(w, 3, Hex(0x6a88a8, 0.9f));
        c.restore();
    };
    // The back wing trails the front one by 0.4 radians: frame 0 gives -0.9 and -0.5, frame 1
    // gives -0.05 and 0.35.
    double wa = frame == 0 ? -0.5 : 0.35;
    if (!dead) wing(-10, wa - 0.4, 36);
    Path stinger;
    stinger.moveTo(-40, 4).lineTo(-56, 10).lineTo(-38, 14).close();
    DrawFlat(c, stinger, Hex(0x3a2f40), 2.5, kInk());
    Path b;
    b.ellipse(0, 6, 40, 30);
    c.stroke(b, 9, kInk());
    c.fill(b, Paint::Linear({0, -24}, {0, 36}, Shade(yel, 0.25f), Shade(yel, -0.15f)));
    c.save();
    // The stripes run from y -30 to 40, past the body's -24 to 36, and are cut to its outline
    // here.
    c.clip(b);
    for (int i = 0; i < 2; ++i) {
        Path s;
        s.moveTo(-22 + i * 20, -30).quadTo(-26 + i * 20, 6, -22 + i * 20, 40).lineTo(-10 + i * 20, 40)
            .quadTo(-14 + i * 20, 6, -10 + i * 20, -30).close();
        c.fill(s, Hex(0x3a2f40));
    }
    Path g;
    g.ellipse(-4, -12, 24, 8);
    c.fill(g, Color{1, 1, 1, 0.4f});
    c.restore();
    if (!dead) wing(4, wa, 40);
    Line(c, {{26, -18}, {32, -40}}, 3, kInk());
    Line(c, {{34, -14}, {46, -34}}, 3, kInk());
    Path k1, k2;
    k1.circle(32, -40, 4);
    k2.circle(46, -34, 4);
    c.fill(k1, kInk());
    c.fill(k2, kInk());
    if (dead) XEye(c, 22, 0, 6);
    else Eye(c, 22, 0, 10, 12, 0.5, 0.1, 3);
    Path m;
    m.moveTo(28, 20).quadTo(34, 24, 38, 16);
    c.stroke(m, 3, kInk());
}

void Bat(Canvas& c, int frame, bool dead) {
    Color fur = Hex(0x7a4fb0), wingC = Hex(0x5a3a8a);
    c.translate(64, 56);
    if (dead) c.rotate(kPi);
    // Negative lifts the wings and positive lowers them. The wing tip sits at -10 + up * 34, so it
    // goes from -44 in frame 0 to about 10 in frame 1.
    double up = frame == 0 ? -1 : 0.6;
    for (int s = -1; s <= 1; s += 2) {
        if (dead) up = 0.9;
        Path w;
        // The weight of up shrinks from 34 at the tip to 4 near the body and none at the root, so
        // the wing flaps without leaving the shoulder.
        w.moveTo(s * 18, -6).cubicTo(s * 40, -20 + up * 26, s * 56, -24 + up * 30, s * 62, -10 + up * 34)
            .quadTo(s * 52, -4 + up * 20, s * 46, 6 + up * 12).quadTo(s * 38, 0 + up * 8, s * 32, 10 + up * 4)
            .quadTo(s * 26, 6, s * 16, 14).close();
        Toon t{wingC};
        t.outline = 3.5;
        t.gloss = 0.15f;
        DrawToon(c, w, t);
    }
    for (int s = -1; s <= 1; s += 2) {
        Path e;
        e.moveTo(s * 8, -22).lineTo(s * 20, -44).lineTo(s * 24, -16).close();
        DrawFlat(c, e, fur, 3.5, Ink(fur));
    }
    Path b;
    b.ellipse(0, 0, 26, 26);
    DrawToon(c, b, {fur, 4});
    Path belly;
    belly.ellipse(0, 10, 14, 12);
    c.fill(belly, Shade(fur, 0.3f));
    if (dead) {
        XEye(c, -9, -4, 5);
        XEye(c, 9, -4, 5);
    } else {
        Eye(c, -9, -5, 7, 8, 0.3, 0.2, 2.2);
        Eye(c, 9, -5, 7, 8, 0.3, 0.2, 2.2);
    }
    for (int s = -1; s <= 1; s += 2) {
        Path f;
        f.moveTo(s * 2 - 2, 8).lineTo(s * 2 + 2, 8).lineTo(s * 2, 14).close();
        c.fill(f, Hex(0xffffff));
    }
}

void Spider(Canvas& c, int frame, bool dead, Color body, Color mark) {
    c.translate(64, 60);
    Color ink = kInk();
    for (int s = -1; s <= 1; s += 2)
        for (int i = 0; i < 4; ++i) {
            // Neighbouring legs move in opposite directions, and the other frame swaps them, which
            // gives an alternating gait. The knee follows with 0.4 of the foot's 5 pixels.
            double off = ((i + frame) % 2 == 0) ? 5 : -5;
            double a = -0.9 + i * 0.55;
            double kx = s * (30 + std::cos(a) * 14), ky = -6 + i * 8 + off * 0.4;
            double fx = s * (54 - i * 2), fy = 30 + i * 4 + off;
            // Death overrides the gait: knees and feet fold up above the body, so the feet at y
            // -36 to -42 show past the abdomen's top at -34. Legs are drawn first, so the abdomen
            // covers their roots.
            if (dead) {
                kx = s * (18 + i * 3);
                ky = -26 - i * 2;
                fx = s * (10 + i * 4);
                fy = -36 - i * 2;
            }
            Line(c, {{s * 10.0, 4.0 + i * 3}, {kx, ky}, {fx, fy}}, 8, ink);
            Line(c, {{s * 10.0, 4.0 + i * 3}, {kx, ky}, {fx, fy}}, 4, Shade(body, 0.25f));
        }
    Path abdomen;
    abdomen.ellipse(0, -8, 30, 26);
    DrawToon(c, abdomen, {body, 4.5, ink});
    c.save();
    c.clip(abdomen);
    Path m;
    m.moveTo(0, -28).lineTo(8, -14).lineTo(0, -2).lineTo(-8, -14).close();
    c.fill(m, mark);
    c.restore();
    Path head;
    head.ellipse(0, 18, 20, 16);
    DrawToon(c, head, {Shade(body, 0.1f), 4, ink});
    if (dead) {
        XEye(c, -8, 16, 5);
        XEye(c, 8, 16, 5);
    } else {
        Eye(c, -8, 16, 7, 8, 0.1, 0.4, 2.2);
        Eye(c, 8, 16, 7, 8, 0.1, 0.4, 2.2);
    }
    for (int s = -1; s <= 1; s += 2) {
        Path f;
        f.moveTo(s * 5 - 2.5, 28).lineTo(s * 5 + 2.5, 28).lineTo(s * 5, 35).close();
        c.fill(f, Hex(0xffffff));
    }
}

// Steel the hedgehog wears until a stomp breaks it: a helmet with a spike and one riveted,
// segmented shell over its whole back, so it reads as tougher than the plain one at a glance.
void ArmoredHedgehog(Canvas& c, int frame, bool dead) {
    // Hedgehog moves and scales the canvas without undoing it, so the state is restored here and
    // the same transform applied again below. The two copies must stay equal, or the armour slides
    // off the body, most visibly in the dead pose.
    c.save();
    Hedgehog(c, frame, dead);
    c.restore();
    Color steel = Hex(0xaab6c8), dark = Hex(0x5a6678);
    c.translate(64, 0);
    if (dead) c.scale(1.15, 0.55), c.translate(0, 84);
    // The shell: a band over the spikes' arc (centred where the back is), from the tail to the neck.
    const double cx = -6, cy = 86, a0 = kPi * 1.0, a1 = kPi * 1.82;
    // Turns an angle and a radius into a point on the back's flattened arc, so shell, seams and
    // rivets share one curve.
    auto at = [&](double a, double r) { return Vec2{cx + std::cos(a) * r, cy + std::sin(a) * r * 0.95}; };
    std::vector<Vec2> band;
    const int n = 24;
    // The outer edge runs forwards and the inner one backwards, which closes the band without
    // crossing itself. Radius 62 clears the spike tips at 58.
    for (int i = 0; i <= n; ++i) band.push_back(at(a0 + (a1 - a0) * i / n, 62));
    for (int i = n; i >= 0; --i) band.push_back(at(a0 + (a1 - a0) * i / n, 20));
    Path shell;
    shell.polygon(band);
    Toon t{steel};
    t.outline = 4.5;
    t.gloss = 0.75f;
    DrawToon(c, shell, t);
    // Segment seams and a row of rivets along each plate.
    for (int k = 1; k < 4; ++k) {
        double a = a0 + (a1 - a0) * k / 4;
        Line(c, {at(a, 24), at(a, 60)}, 3.5, dark);
    }
    for (int k = 0; k < 4; ++k) {
        double a = a0 + (a1 - a0) * (k + 0.5) / 4;
        Path r;
        Vec2 p = at(a, 48);
        r.circle(p.x, p.y, 3);
        c.fill(r, dark);
    }
    Path helmet;
    helmet.moveTo(14, 62).cubicTo(12, 34, 52, 30, 62, 58).lineTo(54, 62).quadTo(36, 50, 14, 62).close();
    Toon h{steel};
    h.outline = 4;
    h.gloss = 0.8f;
    DrawToon(c, helmet, h);
    Path ridge;
    ridge.moveTo(22, 46).quadTo(38, 30, 56, 46);
    c.stroke(ridge, 3.5, dark);
    Path spike;
    spike.moveTo(32, 38).lineTo(38, 22).lineTo(44, 38).close();
    DrawFlat(c, spike, steel, 3, kInk());
}

// Uses the same steel colour as ArmoredHedgehog, so the pieces match the armour they come from;
// change both together.
void ArmorShard(Canvas& c) {
    Path p;
    p.moveTo(6, 8).lineTo(26, 4).lineTo(30, 20).lineTo(12, 28).close();
    DrawToon(c, p, {Hex(0xaab6c8), 3});
}

}  // namespace

void AddEnemies(Registry& reg, const nlohmann::json&) {
    // One row per enemy. The motion word becomes part of the sprite names, and pivot is shared by
    // the kind's three sprites so that they line up. For the walkers on the ground, 0.07 from the
    // bottom of 112 pixels is y 104, the line the slug rests on.
    struct Kind {
        const char* name;
        const char* motion;
        std::function<void(Canvas&, int, bool)> draw;
        std::array<double, 2> pivot;
    };
    const Kind kinds[] = {
        {"enemy_slug", "walk", Slug, {0.5, 0.07}},
        {"enemy_hedgehog", "walk", Hedgehog, {0.5, 0.07}},
        {"enemy_hedgehog_armor", "walk", ArmoredHedgehog, {0.5, 0.07}},
        {"enemy_bee", "fly", Bee, {0.5, 0.5}},
        {"enemy_bat", "fly", Bat, {0.5, 0.5}},
        {"enemy_spider_black", "walk", [](Canvas& c, int f, bool d) { Spider(c, f, d, Hex(0x3a3450), Hex(0xff4a6a)); }, {0.5, 0.5}},
        {"enemy_spider_red", "walk", [](Canvas& c, int f, bool d) { Spider(c, f, d, Hex(0xd83a3a), Hex(0xffd23a)); }, {0.5, 0.5}},
    };
    for (const Kind& k : kinds) {
        // Copied so that the lambdas own the function: kinds is local and gone once this method
        // returns.
        auto draw = k.draw;
        for (int f = 0; f < 2; ++f)
            reg.add(std::string(k.name) + "_" + k.motion + "_" + std::to_string(f), "enemies", 128, 112,
                    [draw, f](Canvas& c) { draw(c, f, false); })
                .pivot = k.pivot;
        // Each kind ends up with names such as enemy_bee_fly_0, enemy_bee_fly_1 and
        // enemy_bee_dead. The dead pose is always drawn with frame 0.
        reg.add(std::string(k.name) + "_dead", "enemies", 128, 112, [draw](Canvas& c) { draw(c, 0, true); }).pivot =
            k.pivot;
    }
    reg.add("enemy_armor_shard", "enemies", 36, 32, ArmorShard);
}

}  // namespace rq::artgen
