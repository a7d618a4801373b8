// Pick-ups: coin with spin frames and shine, star and HUD star slot, magnet, keys and locks in
// colour variants with halo and glow, heart (life).
#include <cmath>
#include <cstdio>

#include "Art.h"
#include "Draw.h"

namespace rq::artgen {

namespace {

// Draws the collectables and registers them through AddPickups. The coin, star, heart, key and
// lock have helpers that take a squeeze factor, a state or a base colour, so one drawing yields
// several sprites; the magnet and light effects are drawn inline. Helpers first move the origin to
// a convenient point of the shape and do not move it back, so the offsets belong to the canvas
// sizes given in AddPickups. Outlines are mostly wide strokes laid under the fill.
const Color kGold = Hex(0xffc828), kGoldDark = Hex(0xd98a12), kGoldLight = Hex(0xfff07a);

// Face-on coin squeezed horizontally by sx (1 = facing, 0 = edge on).
void Coin(Canvas& c, double sx) {
    // sx must stay within -1 to 1, or the square root below has no real result.
    const double r = 29;
    c.translate(36, 36);
    Color ink = Hex(0x6a3a0a);
    double thick = 5 * std::sqrt(1 - sx * sx);  // visible edge when turned
    Path edge;
    // The ellipse is widened and shifted by half the thickness, so the rim shows on the right
    // only. At sx = 0.2 the thickness is about 4.9: the face spans -5.8 to 5.8 and the edge -5.8
    // to 10.7. Face-on the thickness is 0 and both coincide.
    edge.ellipse(thick * 0.5, 0, std::max(1.5, r * sx) + thick * 0.5, r);
    c.stroke(edge, 8, ink);
    c.fill(edge, kGoldDark);
    c.save();
    // The face is drawn as a full circle and squeezed by the canvas, so the star, strokes and
    // gloss narrow together. The lower limit keeps the scale from collapsing to zero.
    c.scale(std::max(0.04, sx), 1);
    Path face;
    face.circle(0, 0, r);
    c.fill(face, Paint::Linear({0, -r}, {0, r}, kGoldLight, kGold));
    Path inner;
    inner.circle(0, 0, r * 0.72);
    c.fill(inner, Paint::Linear({0, -r}, {0, r}, kGold, Hex(0xf0a818)));
    c.stroke(inner, 3, WithAlpha(kGoldDark, 0.8f));
    Path st;
    st.star(0, 1, r * 0.46, r * 0.2, 5);
    c.stroke(st, 3, WithAlpha(kGoldDark, 0.9f));
    c.fill(st, kGoldLight);
    c.save();
    c.clip(face);
    Path g;
    g.ellipse(-r * 0.35, -r * 0.55, r * 0.5, r * 0.25);
    c.fill(g, Paint::Linear({0, -r * 0.8}, {0, -r * 0.3}, Color{1, 1, 1, 0.7f}, Color{1, 1, 1, 0}));
    c.restore();
    c.restore();
}

Path RoundStar(double cx, double cy, double r) {
    Path p;
    return p.star(cx, cy, r, r * 0.5, 5);
}

// The slot and the star use the same outline and origin, so the star fits exactly over its slot.
void Star(Canvas& c, bool slot) {
    c.translate(44, 46);
    Path s = RoundStar(0, 0, 34);
    if (slot) {
        c.stroke(s, 14, WithAlpha(kInk(), 0.55f));
        // The fill overlaps the inner half of the stroke. Both are 55% opaque, so that band builds
        // up to about 80% and reads as a darker border.
        c.fill(s, WithAlpha(kInk(), 0.55f));
        c.stroke(s, 3, Color{1, 1, 1, 0.25f});
        return;
    }
    c.stroke(s, 16, Hex(0x7a3a08));
    Paint body = Paint::Linear({0, -34}, {0, 30}, Hex(0xfff27a), Hex(0xffa81e));
    c.stroke(s, 6, body);  // rounds the points
    c.fill(s, body);
    Path inner = RoundStar(0, 2, 20);
    c.fill(inner, WithAlpha(Hex(0xfff8c0), 0.55f));
    Path g;
    g.ellipse(-9, -10, 10, 6);
    c.fill(g, Color{1, 1, 1, 0.7f});
}

void Heart(Canvas& c, Color base) {
    c.translate(40, 38);
    Path h;
    // The right half repeats the left with x negated, in reverse order. Edit both halves together
    // to keep the heart symmetrical.
    h.moveTo(0, 28).cubicTo(-14, 18, -34, 4, -32, -12).cubicTo(-30, -30, -8, -32, 0, -16)
        .cubicTo(8, -32, 30, -30, 32, -12).cubicTo(34, 4, 14, 18, 0, 28).close();
    Toon t{base};
    t.outline = 4.5;
    t.glossY = 0.2;
    t.glossW = 0.45;
    DrawToon(c, h, t);
    Path s;
    s.ellipse(-16, -14, 6, 4);
    c.fill(s, Color{1, 1, 1, 0.85f});
}

void Key(Canvas& c, Color base) {
    c.translate(12, 30);
    Path k;
    k.circle(16, 0, 15);
    k.circle(16, 0, 6.5);
    k.rect(28, -5, 52, 10);
    k.rect(64, 3, 8, 12);
    k.rect(74, 3, 6, 9);
    Color ink = Ink(base);
    // The ink also runs 4 units into the ring's hole, leaving a clear centre of radius 2.5. On the
    // right it reaches 12 + 80 + 4 = 96, the full canvas width, so the key cannot grow longer
    // without a wider canvas.
    c.stroke(k, 8, ink);
    c.fill(k, Paint::Linear({0, -15}, {0, 15}, Shade(base, 0.35f), Shade(base, -0.15f)), FillRule::EvenOdd);
    Path hole;
    hole.circle(16, 0, 6.5);
    c.stroke(hole, 2, WithAlpha(ink, 0.6f));
    Path g;
    g.roundRect(32, -4, 40, 3, 1.5);
    c.fill(g, Color{1, 1, 1, 0.55f});
    Path g2;
    g2.ellipse(10, -9, 6, 3);
    c.fill(g2, Color{1, 1, 1, 0.6f});
}

void Lock(Canvas& c, Color base) {
    c.translate(36, 44);
    Path shackle;
    // An open path whose ends stop at y = 0; the body starts at -6 and is drawn later, so it hides
    // them.
    shackle.moveTo(-16, 0).lineTo(-16, -16).cubicTo(-16, -40, 16, -40, 16, -16).lineTo(16, 0);
    c.stroke(shackle, 17, kInk());
    c.stroke(shackle, 9, Paint::Linear({-16, -38}, {16, 0}, Hex(0xe6ebf2), Hex(0x8a95a6)));
    Path body;
    body.roundRect(-28, -6, 56, 44, 9);
    Toon t{base};
    t.outline = 4;
    t.glossW = 0.8;
    t.glossH = 0.3;
    DrawToon(c, body, t);
    Path hole;
    hole.circle(0, 10, 6);
    hole.moveTo(-3, 12).lineTo(3, 12).lineTo(4.5, 26).lineTo(-4.5, 26).close();
    c.fill(hole, Ink(base));
}

}  // namespace

void AddPickups(Registry& reg, const nlohmann::json&) {
    // Squeeze factors from face-on to nearly edge-on. The loop's limit of 3 has to match the
    // number of entries.
    const double frames[] = {1.0, 0.62, 0.2};
    for (int i = 0; i < 3; ++i) {
        double sx = frames[i];
        // sx is captured by value, so each sprite keeps its own factor after the loop moves on.
        reg.add("coin_spin_" + std::to_string(i), "world", 72, 72, [sx](Canvas& c) { Coin(c, sx); });
    }
    reg.add("coin_shine", "world", 72, 72, [](Canvas& c) {
        Glow(c, 36, 36, 30, Hex(0xfff6b0), 0.6f);
        Path s;
        s.star(36, 36, 26, 4.5, 4);
        c.fill(s, Color{1, 1, 1, 0.95f});
    });
    reg.add("star", "world", 88, 88, [](Canvas& c) { Star(c, false); });
    reg.add("star_slot", "world", 88, 88, [](Canvas& c) { Star(c, true); });
    reg.add("magnet", "world", 88, 88, [](Canvas& c) {
        c.translate(44, 40);
        Path u;
        u.moveTo(-22, -26).lineTo(-22, 2).cubicTo(-22, 34, 22, 34, 22, 2).lineTo(22, -26);
        c.stroke(u, 30, kInk());
        c.stroke(u, 21, Paint::Linear({-30, 0}, {30, 0}, Hex(0xff6a5a), Hex(0xd8232a)));
        Path hl;
        hl.moveTo(-25, -8).lineTo(-25, 4).cubicTo(-25, 22, -14, 28, -6, 29);
        c.stroke(hl, 4, Color{1, 1, 1, 0.5f});
        for (int s = -1; s <= 1; s += 2) {
            Path tip;
            // The tips are 21 wide, the same as the red stroke, and overlap its ends by 4 units,
            // so the steel caps line up with the arms.
            tip.rect(s * 22 - 10.5, -34, 21, 12);
            c.fill(tip, Paint::Linear({0, -34}, {0, -22}, Hex(0xf4f7fb), Hex(0x9aa5b5)));
        }
    });
    reg.add("heart", "world", 80, 76, [](Canvas& c) { Heart(c, Hex(0xff3d5a)); });
    struct KeyColor {
        const char* name;
        uint32_t rgb;
    };
    // Each row yields a matching key and lock, so a new colour needs just one more entry.
    const KeyColor keys[] = {{"gold", 0xffc22a}, {"red", 0xff4a4a}, {"blue", 0x3d8ef0}, {"green", 0x45c84a}};
    for (const auto& k : keys) {
        Color col = Hex(k.rgb);
        // The std::string wrapper is needed because two C strings cannot be joined with +.
        reg.add(std::string("key_") + k.name, "world", 96, 60, [col](Canvas& c) { Key(c, col); });
        reg.add(std::string("lock_") + k.name, "world", 72, 88, [col](Canvas& c) { Lock(c, col); });
    }
    reg.add("key_halo", "world", 128, 128, [](Canvas& c) { Glow(c, 64, 64, 62, Hex(0xffffff), 0.8f); });
    reg.add("key_glow", "world", 128, 128, [](Canvas& c) {
        c.translate(64, 64);
        for (int i = 0; i < 12; ++i) {
            double a = 2 * kPi * i / 12;
            Path ray;
            // Each ray is about 10 degrees wide in a step of 30. Its colour fades to nothing at
            // radius 62, which hides the straight outer edge of the triangle.
            ray.moveTo(0, 0).lineTo(std::cos(a - 0.09) * 62, std::sin(a - 0.09) * 62)
                .lineTo(std::cos(a + 0.09) * 62, std::sin(a + 0.09) * 62).close();
            c.fill(ray, Paint::Radial({0, 0}, 62, Color{1, 1, 1, 0.8f}, Color{1, 1, 1, 0}));
        }
    });
}

}  // namespace rq::artgen
