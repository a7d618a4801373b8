// Platform pieces: the drop block and its shadow, the hidden platform's mark and the rolling
// wheel decoration. World page, kPpuWorld.
#include <cmath>

#include "Art.h"
#include "Draw.h"

namespace rq::artgen {

namespace {

const Color kStone = Hex(0x8d93a3), kStoneDark = Hex(0x5d6273);

// A heavy stone block with a scowl, 1 x 1 unit; its pivot is the bottom, where it lands.
void DropBlock(Canvas& c) {
    Path body;
    body.roundRect(6, 6, 116, 116, 12);
    Toon t{kStone};
    t.outline = 4.5;
    t.noise = 0.06f;
    DrawToon(c, body, t);
    // Cracks and studs give it weight.
    Line(c, {{18, 96}, {30, 84}, {26, 74}}, 2.5, WithAlpha(kStoneDark, 0.8f));
    Line(c, {{108, 30}, {98, 40}, {104, 50}}, 2.5, WithAlpha(kStoneDark, 0.8f));
    for (auto [x, y] : std::initializer_list<std::pair<double, double>>{{18, 18}, {110, 18}, {18, 110}, {110, 110}}) {
        Path s;
        s.circle(x, y, 5);
        DrawFlat(c, s, Shade(kStone, -0.15f), 2, kInk());
    }
    Eye(c, 44, 58, 13, 15, 0.2, 0.35, 3);
    Eye(c, 84, 58, 13, 15, -0.2, 0.35, 3);
    // Brows slanting down to the middle.
    Path brow;
    brow.polygon({{26, 34}, {58, 46}, {56, 54}, {24, 42}});
    c.fill(brow, kInk());
    Path brow2;
    brow2.polygon({{102, 34}, {70, 46}, {72, 54}, {104, 42}});
    c.fill(brow2, kInk());
    Path mouth;
    mouth.roundRect(44, 88, 40, 10, 4);
    DrawFlat(c, mouth, Hex(0xf4f1ea), 3, kInk());
    for (int i = 1; i < 4; ++i) Line(c, {{44 + i * 10.0, 88}, {44 + i * 10.0, 98}}, 2, kInk());
}

void Wheel(Canvas& c) {
    Path rim;
    rim.circle(64, 64, 56);
    DrawToon(c, rim, {Hex(0xc98a4b), 4.5});
    Path inner;
    inner.circle(64, 64, 42);
    DrawFlat(c, inner, Hex(0xe0a868), 3, Ink(Hex(0xc98a4b)));
    for (int i = 0; i < 6; ++i) {
        double a = i * 3.14159265 / 3;
        Line(c, {{64, 64}, {64 + std::cos(a) * 42, 64 + std::sin(a) * 42}}, 7, Hex(0x8a5a2b));
    }
    Path hub;
    hub.circle(64, 64, 11);
    DrawToon(c, hub, {Hex(0x6b7a8f), 3});
}

}  // namespace

void AddPlatforms(Registry& reg, const nlohmann::json&) {
    reg.add("drop_block", "world", 128, 128, [](Canvas& c) { DropBlock(c); }).pivot = {0.5, 0.0};
    reg.add("drop_block_shadow", "world", 128, 32, [](Canvas& c) {
        Path p;
        p.ellipse(64, 16, 60, 13);
        c.fill(p, Paint::Radial({64, 16}, 60, {{0, Hex(0x000000, 0.45f)}, {0.7f, Hex(0x000000, 0.25f)}, {1, Hex(0x000000, 0)}}));
    });
    reg.add("platform_hidden_mark", "world", 64, 64, [](Canvas& c) {
        Path s;
        s.star(32, 32, 28, 9, 4);
        c.fill(s, Hex(0xffffff));
    });
    reg.add("spin_wheel", "world", 128, 128, [](Canvas& c) { Wheel(c); });
}

}  // namespace rq::artgen
