// Effects of the boss fights: the dark portal a boss comes through and the dizzy stars of a stunned
// boss. Unlike the finish's friendly portal this one is a menacing swirl of dark violet.
#include <cmath>

#include "Art.h"
#include "Draw.h"

namespace rq::artgen {

namespace {

void BossPortal(Canvas& c) {
    c.translate(128, 128);
    Glow(c, 0, 0, 126, Hex(0x6a1fb0), 0.85f);
    Path disc;
    disc.circle(0, 0, 96);
    c.fill(disc, Paint::Radial({0, 0}, 96, {{0, Hex(0x0c0418)}, {0.55f, Hex(0x3a1170)}, {1, Hex(0x9a3cf0)}}));
    c.save();
    c.clip(disc);
    for (int arm = 0; arm < 5; ++arm) {
        Path s;
        double a0 = arm * 2 * kPi / 5;
        for (int i = 0; i <= 48; ++i) {
            double t = i / 48.0, a = a0 + t * 4.8, r = 4 + t * 94;
            if (i == 0) s.moveTo(std::cos(a) * r, std::sin(a) * r);
            else s.lineTo(std::cos(a) * r, std::sin(a) * r);
        }
        c.stroke(s, 10, WithAlpha(Hex(0xd28cff), 0.45f));
        c.stroke(s, 4, WithAlpha(Hex(0xffffff), 0.35f));
    }
    c.restore();
    c.stroke(disc, 9, Hex(0x2a0b4a));
    c.stroke(disc, 4, WithAlpha(Hex(0xe6c4ff), 0.9f));
}

void DizzyStar(Canvas& c) {
    Glow(c, 24, 24, 23, Hex(0xfff2a0), 0.6f);
    Path s;
    s.star(24, 25, 17, 8, 5);
    DrawToon(c, s, {Hex(0xffd23a), 3});
}

}  // namespace

void AddBossFx(Registry& reg, const nlohmann::json&) {
    reg.add("fx_boss_portal", "world", 256, 256, [](Canvas& c) { BossPortal(c); });
    reg.add("fx_dizzy_star", "world", 48, 48, [](Canvas& c) { DizzyStar(c); });
}

}  // namespace rq::artgen
