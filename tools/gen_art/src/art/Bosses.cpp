// Bosses, drawn in separable parts for the rig: a rock golem (grassland), a giant crab (desert)
// and a snow yeti (ice). Each has a body, a head (normal and hurt) and a limb.
#include <cmath>

#include "Art.h"
#include "Draw.h"

namespace rq::artgen {

namespace {

// Places the pair of eyes 1.5 r either side of cx: the golem's cx 96 and r 16 put them at x 72 and
// 120. The default glow has a red of -1, a marker for "no glow" that selects the ordinary Eye; a
// colour with red of 0 or more gives a white ellipse in a halo instead. Offsets and stroke widths
// are multiples of r, so r alone resizes the set.
void AngryEyes(Canvas& c, double cx, double cy, double r, bool hurt, Color glow = {-1, 0, 0, 1}) {
    for (int s = -1; s <= 1; s += 2) {
        double x = cx + s * r * 1.5;
        // The crossed strokes replace the whole eye, so the continue also skips the halo and the
        // brow.
        if (hurt) {
            Line(c, {{x - r * 0.7, cy - r * 0.6}, {x + r * 0.7, cy + r * 0.6}}, r * 0.45, kInk());
            Line(c, {{x + r * 0.7, cy - r * 0.6}, {x - r * 0.7, cy + r * 0.6}}, r * 0.45, kInk());
            continue;
        }
        if (glow.r >= 0) {
            Glow(c, x, cy, r * 1.6, glow, 0.8f);
            Path e;
            e.ellipse(x, cy, r * 0.8, r * 0.7);
            c.fill(e, Hex(0xffffff));
        } else {
            Eye(c, x, cy, r, r * 0.9, -0.2, 0.3, r * 0.2);
        }
        Line(c, {{x - s * r * 1.1, cy - r * 1.2}, {x + s * r * 0.9, cy - r * 0.5}}, r * 0.5, kInk());
    }
}

Path Rock(double cx, double cy, double rx, double ry, uint64_t seed, int n = 9) {
    Rng rng(seed);
    std::vector<Vec2> pts;
    for (int i = 0; i < n; ++i) {
        double a = 2 * kPi * i / n + rng.range(-0.15, 0.15), k = rng.range(0.86, 1.05);
        pts.push_back({cx + std::cos(a) * rx * k, cy + std::sin(a) * ry * k});
    }
    return SmoothBlob(pts, 0.55);
}

void GolemBody(Canvas& c) {
    Color stone = Hex(0x8f8a84), moss = Hex(0x6fbf4a);
    Path b = Rock(160, 170, 140, 120, 1, 11);
    Toon t{stone};
    t.outline = 6;
    t.noise = 0.08f;
    t.noiseScale = 10;
    DrawToon(c, b, t);
    // The moss blob, 150 by 48 around (150, 60), spills past the top of the body, so it is trimmed
    // to the rock. The restore must come before the core, or its halo would be clipped too.
    c.save();
    c.clip(b);
    Path m = Rock(150, 60, 150, 48, 2, 12);
    c.fill(m, Paint::Linear({0, 20}, {0, 100}, Shade(moss, 0.2f), Shade(moss, -0.2f)));
    for (int i = 0; i < 4; ++i) {
        Path cr;
        cr.moveTo(80 + i * 50, 150).lineTo(90 + i * 50, 180).lineTo(78 + i * 50, 210);
        c.stroke(cr, 4, WithAlpha(Ink(stone), 0.6f));
    }
    c.restore();
    Path core;
    core.star(160, 180, 30, 14, 4);
    Glow(c, 160, 180, 60, Hex(0x7affc0), 0.6f);
    c.fill(core, Paint::Radial({160, 180}, 30, Hex(0xffffff), Hex(0x3fe0a0)));
}

// Both states build the stone from the same seed, size and centre, so swapping the normal head for
// the hurt one changes only the eyes and the mouth.
void GolemHead(Canvas& c, bool hurt) {
    Color stone = Hex(0x9a948d);
    Path h = Rock(96, 84, 84, 70, 3, 9);
    Toon t{stone};
    t.outline = 6;
    t.noise = 0.08f;
    t.noiseScale = 8;
    DrawToon(c, h, t);
    AngryEyes(c, 96, 76, 16, hurt, Hex(0x7affc0));
    Path m;
    // With y growing downwards, the hurt mouth arches: its middle lies at (124 + 2 * 104 + 124) /
    // 4 = 114, above the corners at 124.
    if (hurt) m.moveTo(66, 124).quadTo(96, 104, 126, 124);
    else m.moveTo(62, 116).lineTo(78, 124).lineTo(96, 114).lineTo(114, 124).lineTo(130, 116);
    c.stroke(m, 7, kInk());
}

void GolemArm(Canvas& c) {
    Path a = Rock(64, 52, 54, 40, 4, 8);
    // Toon is filled by position here, so reordering its fields would silently shift these values.
    // The closing 0.08 and 8 are the noise and noiseScale that GolemHead sets by name.
    DrawToon(c, a, {Hex(0x8f8a84), 5, {-1, 0, 0, 1}, 0.22f, 0.22f, 0.35f, 0.4f, 0.22, 0.6, 0.28, 0.08f, 8});
    Path f = Rock(64, 118, 50, 38, 5, 8);
    DrawToon(c, f, {Hex(0x9a948d), 5, {-1, 0, 0, 1}, 0.22f, 0.22f, 0.35f, 0.4f, 0.22, 0.6, 0.28, 0.08f, 8});
    // The 40.0 and 44.0 make the sums double; an int computed at run time may not narrow to a
    // double inside braces.
    for (int i = 0; i < 3; ++i) Line(c, {{40.0 + i * 24, 134}, {44.0 + i * 24, 150}}, 4, WithAlpha(kInk(), 0.5f));
}

void CrabBody(Canvas& c, bool hurt) {
    Color shell = Hex(0xf0573a);
    for (int s = -1; s <= 1; s += 2) {
        double x = 160 + s * 42;
        // Stalks come before the shell, which is then laid on top where they meet. The wide ink
        // line under the narrower shell-coloured one leaves a border of (16 - 8) / 2 = 4 on each
        // side.
        Line(c, {{x, 90}, {x + s * 8, 40}}, 16, kInk());
        Line(c, {{x, 90}, {x + s * 8, 40}}, 8, shell);
        if (hurt) {
            Path e;
            e.circle(x + s * 8, 34, 18);
            DrawFlat(c, e, Hex(0xffffff), 4, kInk());
            Line(c, {{x + s * 8 - 9, 25}, {x + s * 8 + 9, 43}}, 5, kInk());
            Line(c, {{x + s * 8 + 9, 25}, {x + s * 8 - 9, 43}}, 5, kInk());
        } else {
            Eye(c, x + s * 8, 34, 18, 20, -0.1 * s, 0.3, 4);
        }
    }
    Path b;
    // The control points at y 70 are not reached: the top edge peaks at 0.25 * 150 + 0.75 * 70 =
    // 90, just where the eye stalks start.
    b.moveTo(24, 150).cubicTo(24, 70, 296, 70, 296, 150).cubicTo(296, 196, 24, 196, 24, 150).close();
    Toon t{shell};
    t.outline = 6;
    DrawToon(c, b, t);
    c.save();
    c.clip(b);
    for (int i = 0; i < 5; ++i) {
        Path sp;
        sp.circle(80 + i * 40, 112 + (i % 2) * 12, 9);
        c.fill(sp, WithAlpha(Shade(shell, 0.45f), 0.8f));
    }
    c.restore();
    Path m;
    // Hurt bends the middle up to y 160 from corners at 170, a frown; otherwise it sags to 168
    // from corners at 156, a grin.
    if (hurt) m.moveTo(130, 170).quadTo(160, 150, 190, 170);
    else m.moveTo(126, 156).quadTo(160, 180, 194, 156);
    c.stroke(m, 7, kInk());
    // These brows slope down towards the middle and are drawn in both states, on the shell rather
    // than by the eyes.
    for (int s = -1; s <= 1; s += 2) {
        Line(c, {{160 + s * 58.0, 124}, {160 + s * 30.0, 138}}, 8, kInk());
    }
}

void CrabClaw(Canvas& c) {
    Color shell = Hex(0xf0573a);
    Path arm;
    arm.roundRect(8, 90, 70, 30, 14);
    DrawToon(c, arm, {Shade(shell, -0.1f), 5});
    Path top;
    top.moveTo(70, 100).cubicTo(70, 30, 150, 10, 184, 50).cubicTo(160, 46, 130, 56, 118, 86).close();
    DrawToon(c, top, {shell, 5});
    Path bottom;
    bottom.moveTo(70, 108).cubicTo(80, 150, 150, 150, 176, 118).cubicTo(150, 120, 130, 112, 118, 100).close();
    DrawToon(c, bottom, {Shade(shell, -0.05f), 5});
    for (int i = 0; i < 3; ++i) {
        Path tth;
        // The teeth shrink towards the tip of the claw: the base drops 3 per step but the point
        // only 2, giving lengths of 14, 13 and 12.
        tth.moveTo(128 + i * 16, 58 + i * 3).lineTo(134 + i * 16, 72 + i * 2).lineTo(140 + i * 16, 56 + i * 3).close();
        c.fill(tth, Hex(0xfff4e0));
    }
}

void CrabLeg(Canvas& c) {
    // The first point, (10, 20), is the joint the sprite turns on; AddBosses sets the pivot to
    // match, so move both together.
    Line(c, {{10, 20}, {50, 14}, {76, 56}}, 20, kInk());
    Line(c, {{10, 20}, {50, 14}, {76, 56}}, 11, Hex(0xe04a30));
    Path tip;
    tip.moveTo(68, 52).lineTo(84, 54).lineTo(80, 76).close();
    DrawFlat(c, tip, Hex(0xfff4e0), 3, kInk());
}

void CrabBubble(Canvas& c) {
    // The crab's shot: a hard, glossy bubble of sea water, ringed dark so it reads against sand.
    Path b;
    // Radius 61 plus half of the 6-wide rim makes 64, which just fills the 128 canvas; a larger
    // radius or rim would be cut off.
    b.circle(64, 64, 61);
    c.fill(b, Paint::Radial({54, 54}, 62, {{0, Hex(0xe8fbff)}, {0.6f, Hex(0x7fd6f0)}, {1, Hex(0x2a8ab8)}}));
    c.stroke(b, 6, Hex(0x1a4a70));
    Path shine;
    shine.ellipse(44, 38, 16, 9);
    c.fill(shine, WithAlpha(Hex(0xffffff), 0.85f));
}

void YetiBody(Canvas& c) {
    Color fur = Hex(0xf2f6fb);
    std::vector<Vec2> pts;
    // Alternating radii of 1.08 and 1.0 make 14 tufts of fur. The count must stay even, or two
    // points of equal radius would meet where the loop closes.
    for (int i = 0; i < 28; ++i) {
        double a = 2 * kPi * i / 28, r = (i % 2) ? 1.0 : 1.08;
        pts.push_back({160 + std::cos(a) * 134 * r, 176 + std::sin(a) * 124 * r});
    }
    Path b = SmoothBlob(pts, 0.6);
    Toon t{fur};
    t.outline = 6;
    t.ink = Hex(0x2a3a6a);
    t.dark = 0.3f;
    DrawToon(c, b, t);
    Path belly;
    belly.ellipse(160, 210, 84, 72);
    c.fill(belly, Paint::Linear({0, 140}, {0, 280}, Hex(0xd8e6f4), Hex(0xb8cce4)));
}

void YetiHead(Canvas& c, bool hurt) {
    Color fur = Hex(0xf2f6fb), face = Hex(0x7fb0e0);
    std::vector<Vec2> pts;
    // Tufts as on the body, 11 of them here. The widest reach is 86 * 1.1 = 94.6 from x 100, which
    // leaves about 5 pixels of the 200-wide canvas for the outline.
    for (int i = 0; i < 22; ++i) {
        double a = 2 * kPi * i / 22, r = (i % 2) ? 1.0 : 1.1;
        pts.push_back({100 + std::cos(a) * 86 * r, 96 + std::sin(a) * 78 * r});
    }
    Path h = SmoothBlob(pts, 0.6);
    Toon t{fur};
    t.outline = 6;
    t.ink = Hex(0x2a3a6a);
    DrawToon(c, h, t);
    for (int s = -1; s <= 1; s += 2) {
        Path horn;
        horn.moveTo(100 + s * 50, 40).quadTo(100 + s * 86, 10, 100 + s * 84, -0.0 + 4).quadTo(100 + s * 80, 30, 100 + s * 66, 52).close();
        DrawFlat(c, horn, Hex(0xe8dcc0), 4, Hex(0x2a3a6a));
    }
    Path f;
    f.ellipse(100, 108, 58, 50);
    DrawToon(c, f, {face, 4, Hex(0x2a3a6a)});
    // Glowing red while it is dangerous; X eyes when dizzy.
    AngryEyes(c, 100, 96, 15, hurt, Hex(0xff5a3c));
    Path m;
    if (hurt) {
        m.ellipse(100, 136, 16, 12);
        c.fill(m, Hex(0x3a1a3e));
    } else {
        m.moveTo(70, 128).quadTo(100, 156, 130, 128).close();
        // Stroking before filling lets the fill cover the inner half of the lip line.
        c.stroke(m, 6, kInk());
        c.fill(m, Hex(0x3a1a3e));
        for (int s = -1; s <= 1; s += 2) {
            Path fang;
            // The fangs are not clipped to the mouth: at x 86 its lower edge is near y 139, so the
            // tips at 145 poke out over the lip.
            fang.moveTo(100 + s * 18, 131).lineTo(100 + s * 10, 131).lineTo(100 + s * 14, 145).close();
            c.fill(fang, Hex(0xffffff));
        }
    }
}

void YetiArm(Canvas& c) {
    Path a;
    a.moveTo(30, 14).cubicTo(70, 0, 100, 40, 96, 120).cubicTo(96, 160, 40, 164, 30, 130).cubicTo(20, 90, 10, 30, 30, 14).close();
    DrawToon(c, a, {Hex(0xf2f6fb), 5, Hex(0x2a3a6a)});
    Path hand;
    hand.ellipse(62, 140, 30, 22);
    DrawToon(c, hand, {Hex(0x7fb0e0), 4, Hex(0x2a3a6a)});
}

// The yeti's snowball, lobbed in an arc: a packed ball of snow with a few icy lumps and a powdery
// trail on its right (its right axis points back along the flight).
void YetiSnowball(Canvas& c) {
    // The puffs run from the far end towards the ball, shrinking from radius 20 to 10 and fading
    // from 0.55 to 0.25. The ball is painted afterwards and hides most of the last one.
    for (int i = 0; i < 3; ++i) {
        Path puff;
        puff.circle(150 - i * 26, 54 + (i % 2 ? 8 : -6), 20 - i * 5);
        c.fill(puff, WithAlpha(Hex(0xe8f2ff), 0.55f - 0.15f * i));
    }
    Path ball;
    ball.circle(56, 56, 50);
    c.fill(ball, Paint::Radial({40, 40}, 70, Hex(0xffffff), Hex(0xa8c4e8)));
    c.stroke(ball, 5, Hex(0x2a3a6a));
    // Each lump is x, y and radius. They reach at most about 33 from the ball's centre, well
    // inside its radius of 50, so no clip is needed.
    const double lumps[4][3] = {{36, 68, 9}, {70, 34, 7}, {74, 74, 6}, {44, 38, 5}};
    for (const auto& l : lumps) {
        Path p;
        p.circle(l[0], l[1], l[2]);
        c.fill(p, WithAlpha(Hex(0x8fb0dc), 0.7f));
    }
}

}  // namespace

// Pivots are fractions of the canvas with y counted from the bottom: the crab leg's 0.75 of 84 is
// 63 up, or 21 from the top, at its joint. A hurt variant must keep the size and pivot of its
// normal sprite, or the part would jump when swapped. Heads keep the default pivot.
void AddBosses(Registry& reg, const nlohmann::json&) {
    reg.add("boss_golem_body", "enemies", 320, 300, [](Canvas& c) { GolemBody(c); }).pivot = {0.5, 0.1};
    reg.add("boss_golem_head", "enemies", 192, 168, [](Canvas& c) { GolemHead(c, false); });
    reg.add("boss_golem_head_hurt", "enemies", 192, 168, [](Canvas& c) { GolemHead(c, true); });
    reg.add("boss_golem_arm", "enemies", 128, 168, [](Canvas& c) { GolemArm(c); }).pivot = {0.5, 0.85};
    reg.add("boss_crab_body", "enemies", 320, 200, [](Canvas& c) { CrabBody(c, false); }).pivot = {0.5, 0.1};
    reg.add("boss_crab_body_hurt", "enemies", 320, 200, [](Canvas& c) { CrabBody(c, true); }).pivot = {0.5, 0.1};
    reg.add("boss_crab_claw", "enemies", 192, 152, [](Canvas& c) { CrabClaw(c); }).pivot = {0.08, 0.3};
    reg.add("boss_crab_leg", "enemies", 96, 84, [](Canvas& c) { CrabLeg(c); }).pivot = {0.1, 0.75};
    reg.add("boss_crab_bubble", "world", 128, 128, [](Canvas& c) { CrabBubble(c); });
    reg.add("boss_yeti_body", "enemies", 320, 320, [](Canvas& c) { YetiBody(c); }).pivot = {0.5, 0.05};
    reg.add("boss_yeti_head", "enemies", 200, 184, [](Canvas& c) { YetiHead(c, false); });
    reg.add("boss_yeti_head_hurt", "enemies", 200, 184, [](Canvas& c) { YetiHead(c, true); });
    reg.add("boss_yeti_arm", "enemies", 128, 176, [](Canvas& c) { YetiArm(c); }).pivot = {0.4, 0.9};
    // The pivot sits on the ball's centre, 56 of 176, and not on the middle of the canvas, which
    // the trail pushes to the right.
    reg.add("boss_yeti_snowball", "enemies", 176, 112, [](Canvas& c) { YetiSnowball(c); }).pivot = {56.0 / 176, 0.5};
}

}  // namespace rq::artgen
