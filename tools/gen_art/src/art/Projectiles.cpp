// Wall cannon (mount and a separate barrel, so the barrel can recoil), the straight shot with its
// trail, the lobbed shot and the hit puff. World page, kPpuWorld.
#include "Art.h"
#include "Draw.h"

namespace rq::artgen {

namespace {

const Color kGunmetal = Hex(0x4a4f5e), kGunLight = Hex(0x6a7284), kBrass = Hex(0xffc828), kMountWood = Hex(0x7a5a3a);

void SmallBolt(Canvas& c, double x, double y, double r) {
    Path p;
    p.circle(x, y, r);
    c.fill(p, Paint::Radial({x - r * 0.3, y - r * 0.3}, r * 1.2, Hex(0xf2f5f9), Hex(0x5e6876)));
    c.stroke(p, 1.2, WithAlpha(kInk(), 0.6f));
}

// The plate bolted to the wall with the collar the barrel sits in; the base is the bottom edge.
void CannonMount(Canvas& c) {
    Path plate;
    plate.roundRect(5, 20, 126, 24, 8);
    Toon wood{kMountWood, 3.5};
    wood.noise = 0.05f;
    wood.noiseScale = 3;
    DrawToon(c, plate, wood);
    SmallBolt(c, 18, 32, 4);
    SmallBolt(c, 118, 32, 4);
    Path collar;
    collar.roundRect(38, 6, 60, 26, 9);
    Toon steel{kGunLight, 3.5};
    steel.light = 0.35f;
    DrawToon(c, collar, steel);
    Path band;
    band.roundRect(44, 12, 48, 6, 3);
    c.fill(band, WithAlpha(Shade(kGunLight, -0.45f), 0.7f));
}

// The barrel standing up, breech at the bottom, muzzle at the top.
void CannonBarrel(Canvas& c) {
    Path body;
    body.moveTo(14, 92).quadTo(10, 70, 16, 24).lineTo(64, 24).quadTo(70, 70, 66, 92).quadTo(40, 100, 14, 92).close();
    Toon t{kGunmetal};
    t.outline = 4;
    t.light = 0.35f;
    t.glossW = 0.3;
    DrawToon(c, body, t);
    Path ring;
    ring.roundRect(15, 54, 50, 10, 4);
    DrawToon(c, ring, {kBrass, 2.5});
    Path muzzle;
    muzzle.roundRect(8, 6, 64, 22, 8);
    Toon m{Hex(0x5a6070), 4};
    m.light = 0.4f;
    DrawToon(c, muzzle, m);
    Path hole;
    hole.ellipse(40, 10, 20, 5);
    c.fill(hole, kInk());
}

// A dark steel ball at (cx, cy) with a gloss.
void Ball(Canvas& c, double cx, double cy, double r, Color base) {
    Path b;
    b.circle(cx, cy, r);
    Toon t{base};
    t.outline = 3;
    t.ink = kInk();
    t.light = 0.35f;
    t.gloss = 0.7f;
    DrawToon(c, b, t);
}

// A tapering streak from the ball at (x0, cy) back to x1.
void Trail(Canvas& c, double x0, double x1, double cy, double halfWidth, Color col) {
    Path s;
    s.moveTo(x0, cy - halfWidth).quadTo((x0 + x1) / 2, cy - halfWidth * 0.6, x1, cy)
        .quadTo((x0 + x1) / 2, cy + halfWidth * 0.6, x0, cy + halfWidth).close();
    c.fill(s, Paint::Linear({x0, cy}, {x1, cy}, WithAlpha(col, 0.75f), WithAlpha(col, 0)));
}

}  // namespace

void AddProjectiles(Registry& reg, const nlohmann::json&) {
    reg.add("cannon_mount", "world", 136, 48, [](Canvas& c) { CannonMount(c); }).pivot = {0.5, 0.06};
    reg.add("cannon_barrel", "world", 80, 100, [](Canvas& c) { CannonBarrel(c); }).pivot = {0.5, 0.0};
    // Flies along +x: the ball leads, the trail streams behind it.
    reg.add("bullet_linear", "world", 80, 40, [](Canvas& c) {
        Trail(c, 56, 4, 20, 12, Hex(0xfff1c4));
        Trail(c, 56, 22, 20, 6, Hex(0xffffff));
        Ball(c, 60, 20, 16, Hex(0x3a3f4e));
    }).pivot = {0.75, 0.5};
    reg.add("fx_bullet_puff", "world", 48, 48, [](Canvas& c) {
        Path p = SmoothBlob({{24, 6}, {38, 12}, {42, 26}, {34, 40}, {20, 42}, {8, 32}, {8, 16}});
        c.fill(p, Paint::Radial({20, 18}, 26, Hex(0xffffff), Hex(0xd9dde6, 0.85f)));
        c.stroke(p, 2, WithAlpha(Hex(0x9aa3b5), 0.6f));
    });
    reg.add("fx_bullet_flash", "world", 64, 64, [](Canvas& c) {
        Glow(c, 32, 32, 30, Hex(0xffd36a), 0.8f);
        Path s;
        s.star(32, 32, 28, 10, 8);
        c.fill(s, Paint::Radial({32, 32}, 28, Hex(0xffffff), Hex(0xffc828, 0.5f)));
    });
}

}  // namespace rq::artgen
