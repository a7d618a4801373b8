// Particles and effects. Most are white or light so the emitters can tint them.
#include <cmath>

#include "Art.h"
#include "Draw.h"

namespace rq::artgen {

// Registers the particle sprites for the "world" page, each as a name, a size and a lambda that
// paints it with fixed coordinates for that size. Variants made in a loop capture their index by
// value, so each lambda keeps its own number whenever it runs, and the random ones seed from it to
// look the same on each run.
void AddEffects(Registry& reg, const nlohmann::json&) {
    reg.add("fx_sparkle", "world", 48, 48, [](Canvas& c) {
        Glow(c, 24, 24, 20, Hex(0xfff6b0), 0.7f);
        Path s;
        s.star(24, 24, 22, 4, 4);
        c.fill(s, Hex(0xffffff));
        Path s2;
        // Half the size and turned by an eighth of a circle, so the short rays fall between the
        // four long ones.
        s2.star(24, 24, 11, 2.5, 4, kPi / 4);
        c.fill(s2, Hex(0xffffff, 0.8f));
    });
    reg.add("fx_star_small", "world", 32, 32, [](Canvas& c) {
        Path s;
        s.star(16, 17, 13, 6.5, 5);
        // The stroke has the fill's colour, so it only fattens the star by 1.5 and softens its
        // points.
        c.stroke(s, 3, Hex(0xffffff));
        c.fill(s, Hex(0xffffff));
    });
    reg.add("fx_dust", "world", 64, 64, [](Canvas& c) {
        const double blobs[][3] = {{32, 36, 17}, {20, 38, 12}, {44, 38, 12}, {26, 26, 11}, {40, 26, 10}};
        Path p;
        // One path holds all five circles, so the translucent fill does not double up where they
        // overlap and the gradient spans the whole cloud.
        for (auto& b : blobs) p.circle(b[0], b[1], b[2]);
        c.fill(p, Paint::Linear({0, 14}, {0, 54}, Hex(0xffffff, 0.95f), Hex(0xe2dccf, 0.9f)));
        Path sh;
        for (auto& b : blobs) sh.circle(b[0] + 2, b[1] + 3, b[2] * 0.8);
        c.save();
        // The shifted shading can leave the cloud: the blob of radius 12 gets a shade of 9.6 moved
        // by about 3.6, reaching 13.2.
        c.clip(p);
        c.fill(sh, Hex(0xc9c1b0, 0.35f));
        c.restore();
    });
    for (int i = 0; i < 3; ++i)
        reg.add("fx_burst_" + std::to_string(i), "world", 32, 32, [i](Canvas& c) {
            Rng rng(uint64_t(100 + i));
            std::vector<Vec2> pts;
            // Variants 0, 1 and 2 have three, four and five corners.
            int n = 3 + i;
            for (int k = 0; k < n; ++k) {
                double a = 2 * kPi * k / n + rng.range(-0.3, 0.3), r = rng.range(9, 14);
                pts.push_back({16 + std::cos(a) * r, 16 + std::sin(a) * r});
            }
            Path p;
            p.polygon(pts);
            c.stroke(p, 4, Hex(0xd8d8e4));
            c.fill(p, Paint::Linear({0, 4}, {0, 28}, Hex(0xffffff), Hex(0xe6e6ef)));
        });
    reg.add("fx_revive_ring", "world", 192, 192, [](Canvas& c) {
        Path r;
        r.circle(96, 96, 78);
        // Widest and faintest first, so the strokes build a halo round the white core. The outer
        // edge is 78 + 13 = 91, inside the half width of 96.
        c.stroke(r, 26, Hex(0xfff2a0, 0.25f));
        c.stroke(r, 14, Hex(0xfff2a0, 0.5f));
        c.stroke(r, 5, Hex(0xffffff));
        for (int i = 0; i < 8; ++i) {
            double a = 2 * kPi * i / 8;
            Path s;
            s.star(96 + std::cos(a) * 78, 96 + std::sin(a) * 78, 10, 2.5, 4);
            c.fill(s, Hex(0xffffff));
        }
    });
    reg.add("fx_glow", "world", 128, 128, [](Canvas& c) { Glow(c, 64, 64, 62, Hex(0xffffff), 0.9f); });
    reg.add("fx_soft", "world", 32, 32, [](Canvas& c) {
        Path p;
        p.circle(16, 16, 15);
        // The last stop is fully transparent right at the circle's radius, so no hard rim shows.
        c.fill(p, Paint::Radial({16, 16}, 15, {{0, Hex(0xffffff)}, {0.5f, Hex(0xffffff, 0.6f)}, {1, Hex(0xffffff, 0)}}));
    });
    reg.add("fx_bubble", "world", 32, 32, [](Canvas& c) {
        Path p;
        p.circle(16, 16, 12);
        c.fill(p, Hex(0xffffff, 0.18f));
        c.stroke(p, 2.5, Hex(0xffffff, 0.85f));
        Path h;
        h.ellipse(12, 11, 4, 2.5);
        c.fill(h, Hex(0xffffff, 0.9f));
    });
    for (int i = 0; i < 3; ++i)
        reg.add("fx_chip_" + std::to_string(i), "world", 32, 32, [i](Canvas& c) {
            Rng rng(uint64_t(200 + i));
            c.translate(16, 16);
            // The angle is drawn before the corner below; swapping the two draws would change the
            // shapes. Corners lie within 12.7 of the origin, so the chip fits the canvas at any
            // angle.
            c.rotate(rng.range(0, kPi));
            Path p;
            p.polygon({{-12, -4}, {rng.range(-2, 4), -6}, {12, -2}, {10, 4}, {-4, 6}});
            DrawFlat(c, p, Hex(0xc98a4b), 2, Hex(0x6a3f1c));
            Line(c, {{-8, 0}, {8, 0}}, 1.2, Hex(0x8a5a2b));
        });
    const uint32_t confetti[] = {0xff5a5a, 0xffd23a, 0x45a8ff, 0x62d35a, 0xff7eb6};
    for (int i = 0; i < 5; ++i) {
        Color col = Hex(confetti[i]);
        reg.add("fx_confetti_" + std::to_string(i), "world", 24, 24, [col, i](Canvas& c) {
            c.translate(12, 12);
            c.rotate(i * 0.7);
            Path p;
            // Odd variants are strips and even ones discs, each turned by a further 0.7 radians.
            if (i % 2) p.rect(-9, -4, 18, 8);
            else p.circle(0, 0, 7);
            c.fill(p, Paint::Linear({0, -6}, {0, 6}, Shade(col, 0.25f), Shade(col, -0.15f)));
        });
    }
    reg.add("fx_splash", "world", 48, 64, [](Canvas& c) {
        Path d;
        d.moveTo(24, 4).cubicTo(30, 20, 40, 32, 40, 44).cubicTo(40, 54, 32, 60, 24, 60).cubicTo(16, 60, 8, 54, 8, 44)
            .cubicTo(8, 32, 18, 20, 24, 4).close();
        c.fill(d, Paint::Linear({0, 4}, {0, 60}, Hex(0xffffff, 0.95f), Hex(0xd8f1ff, 0.85f)));
        Path h;
        h.ellipse(18, 42, 3.5, 7);
        c.fill(h, Hex(0xffffff));
    });
}

}  // namespace rq::artgen
