// The boss interface (kPpuUi): the portrait's round frame, drawn as a backdrop under the boss's rig
// and a ring over it, and the banner of the boss intro.
#include "Art.h"
#include "Draw.h"

namespace rq::artgen {

namespace {
const Color kBossInk = Hex(0x2a1b3d), kBossRed = Hex(0xe8384a), kBossGold = Hex(0xffc83a);
}  // namespace

void AddBossUi(Registry& reg, const nlohmann::json&) {
    auto ui = [&](const std::string& name, int w, int h, std::function<void(Canvas&)> f) -> SpriteDef& {
        SpriteDef& d = reg.add(name, "ui", w, h, std::move(f));
        d.ppu = kPpuUi;
        return d;
    };
    // Under the portrait: a sky-lit disc, so the boss's dark outline reads against it.
    ui("ui_boss_frame_back", 144, 144, [](Canvas& c) {
        Path disc;
        disc.circle(72, 72, 60);
        DropShadow(c, disc, 0, 4, 5, 0.4f);
        c.fill(disc, Paint::Radial({72, 58}, 70, Hex(0xfff4d8), Hex(0xf0a860)));
    });
    // Over the portrait: a gold ring with the ink outline of the house style, open in the middle.
    ui("ui_boss_frame_ring", 144, 144, [](Canvas& c) {
        Path ring;
        ring.circle(72, 72, 64).circle(72, 72, 52);
        c.stroke(ring, 5, kBossInk);  // both edges, so the ring is outlined inside and out
        c.fill(ring, Paint::Linear({0, 8}, {0, 136}, Shade(kBossGold, 0.25f), Shade(kBossGold, -0.25f)), FillRule::EvenOdd);
        Path shine;
        shine.ellipse(72, 16, 26, 4);
        c.fill(shine, Color{1, 1, 1, 0.55f});
    });
    // The intro's banner: a red band with dark notched tails, stretching in its middle.
    ui("ui_boss_banner", 384, 128, [](Canvas& c) {
        for (int s = -1; s <= 1; s += 2) {
            double x = 192 + s * 156;
            Path tail;
            tail.polygon({{x - s * 30, 40}, {x + s * 34, 40}, {x + s * 18, 70}, {x + s * 34, 100}, {x - s * 30, 100}});
            DrawFlat(c, tail, Shade(kBossRed, -0.4f), 4.5, kBossInk);
        }
        Path band;
        band.roundRect(36, 16, 312, 80, 18);
        DropShadow(c, band, 0, 5, 5, 0.35f);
        DrawToon(c, band, {kBossRed, 4.5, kBossInk});
        Path stripe;
        stripe.roundRect(48, 78, 288, 6, 3);
        c.fill(stripe, WithAlpha(kBossGold, 0.9f));
    }).border = std::array<int, 4>{100, 0, 100, 0};
}

}  // namespace rq::artgen
