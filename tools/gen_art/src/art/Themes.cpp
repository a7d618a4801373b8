// Map themes (palettes in assets/Art/art.json "maps"): tileable ground fill and top band, platform
// end cap, three parallax layers, water surface and body, decorations and the menu island.
#include <cmath>
#include <functional>

#include "Art.h"
#include "Draw.h"

namespace rq::artgen {

namespace {

// Palette of one map. The name also picks shapes: the draw functions compare it with "grass",
// "desert" or "ice", and an unknown name takes the last branch, which gives sand ripples in
// GroundTop but snowy mountains in Far.
struct Theme {
    std::string name;
    Color skyTop, skyBottom, farAccent, nearAccent, groundSpeck;
    // The drawing code indexes these lists by fixed position: far, near, ground, top and water
    // need at least two colours, and decor needs four.
    std::vector<Color> far, near, ground, top, water, decor;
};

// The values fill Theme by position, so their order must match the member order; two swapped
// colours would still compile. A missing "name" throws through at().
Theme ReadTheme(const nlohmann::json& j) {
    return {j.at("name").get<std::string>(), JColor(j, "skyTop"),      JColor(j, "skyBottom"),
            JColor(j, "farAccent"),          JColor(j, "nearAccent"),  JColor(j, "groundSpeck"),
            JColors(j, "far"),               JColors(j, "near"),       JColors(j, "ground"),
            JColors(j, "top"),               JColors(j, "water"),      JColors(j, "decor")};
}

// Calls f three times shifted by -period, 0 and +period on x, so features wrap around the tile.
void WrapX(Canvas& c, double period, const std::function<void()>& f) {
    // With a period of 256, a shape centred at x = 250 runs over the right edge, and its copy at
    // -6 fills in the missing part on the left. One neighbour each way is enough while a shape
    // reaches less than a period past its tile.
    for (int k = -1; k <= 1; ++k) {
        c.save();
        c.translate(k * period, 0);
        f();
        c.restore();
    }
}

// A periodic silhouette y(x) over width w: sum of sines with whole numbers of cycles.
Path Ridge(double w, double h, double base, std::initializer_list<std::array<double, 3>> waves, bool sharp = false) {
    // Each wave is {cycles, height in pixels, phase}. Whole cycles make y at x = 0 equal y at x =
    // w, so the layer repeats without a step. The path starts and ends at the bottom corners,
    // which makes the silhouette solid down to h.
    Path p;
    p.moveTo(0, h);
    for (int i = 0; i <= 256; ++i) {
        double x = w * i / 256, y = base;
        for (const auto& wv : waves) {
            double s = std::sin(2 * kPi * wv[0] * x / w + wv[2]);
            // y grows downwards, so subtracting raises the ridge. The sharp form turns s = 0 into
            // +1 and s = 1 or -1 into -1, giving a pointed peak at each zero of the sine. That is
            // two peaks per cycle, so a wave of 4 cycles makes eight.
            y -= wv[1] * (sharp ? (1 - std::fabs(s)) * 2 - 1 : s);
        }
        p.lineTo(x, y);
    }
    p.lineTo(w, h);
    return p.close();
}

// Paints a square tile that repeats both ways: a noisy base, then big soft blots, then small
// specks with highlights. One Rng feeds both loops in turn, so changing the number of blots or
// their draws also moves every speck.
void GroundFill(Canvas& c, const Theme& t) {
    const double W = 256;
    Path all;
    all.rect(0, 0, W, W);
    Paint base = Paint::Solid(t.ground[0]);
    base.noise(0.07f, 32, 3, W);
    c.fill(all, base);
    Paint blot = Paint::Solid(WithAlpha(t.ground[1], 0.5f));
    Rng rng(11);
    for (int i = 0; i < 9; ++i) {
        double x = rng.range(0, W), y = rng.range(0, W), r = rng.range(18, 36);
        // Three rows times the three copies of WrapX give nine placements. Position and size are
        // drawn before these loops, so the copies are identical and meet at the tile's edges.
        for (int ky = -1; ky <= 1; ++ky)
            WrapX(c, W, [&] {
                Path p;
                p.ellipse(x, y + ky * W, r * 1.3, r * 0.8);
                c.fill(p, blot);
            });
    }
    for (int i = 0; i < 26; ++i) {
        double x = rng.range(0, W), y = rng.range(0, W), r = rng.range(4, 10);
        // Every third speck, starting with the first, is a darker shade of the blot colour: 9 of
        // the 26. The others use groundSpeck.
        Color col = i % 3 ? t.groundSpeck : Shade(t.ground[1], -0.2f);
        for (int ky = -1; ky <= 1; ++ky)
            WrapX(c, W, [&] {
                Path p;
                p.ellipse(x, y + ky * W, r * 1.2, r * 0.8);
                c.fill(p, col);
                Path hl;
                hl.ellipse(x - r * 0.3, y + ky * W - r * 0.3, r * 0.5, r * 0.25);
                c.fill(hl, WithAlpha(Shade(col, 0.4f), 0.7f));
            });
    }
}

// Draws the surface strip in two shapes: a 256 px tile, or a 64 px end piece rounded on the left
// and cut straight at x = 64 to meet the strip. Both share surf, colours and ink, so they line up
// side by side.
void GroundTop(Canvas& c, const Theme& t, bool cap) {
    // Surface line at y = 28; the band hangs down to about y = 72 with a wavy lower edge.
    const double W = cap ? 64 : 256, surf = 28;
    Path band;
    if (cap) {
        band.moveTo(64, surf).lineTo(34, surf).cubicTo(14, surf, 8, surf + 12, 10, surf + 26)
            .cubicTo(12, surf + 40, 30, surf + 46, 44, surf + 44).lineTo(64, surf + 42).close();
    } else {
        band.moveTo(0, surf);
        band.lineTo(W, surf);
        // The lower edge runs from right to left to carry on from the top right corner. Its waves
        // make 4 and 7 whole cycles, so both ends match, and it stays within 9 px of surf + 38.
        for (int i = 0; i <= 32; ++i) {
            double x = W - W * i / 32;
            double y = surf + 38 + 6 * std::sin(2 * kPi * 4 * x / W) + 3 * std::sin(2 * kPi * 7 * x / W + 1);
            band.lineTo(x, y);
        }
        band.close();
    }
    Color ink = Ink(t.top[1]);
    // Ink goes down before the fill, which then covers the inner half of the stroke. In the other
    // order a vertical ink line would show inside the band at each side of the tile, where the
    // path closes.
    c.stroke(band, 7, ink);
    c.fill(band, Paint::Linear({0, surf}, {0, surf + 44}, Shade(t.top[0], 0.1f), t.top[1]));
    c.save();
    c.clip(band);
    Path hl;
    hl.rect(0, surf, W, 6);
    c.fill(hl, WithAlpha(Shade(t.top[0], 0.5f), 0.6f));
    c.restore();
    if (t.name == "grass") {
        Rng rng(5);
        int n = cap ? 6 : 40;
        for (int i = 0; i < n; ++i) {
            // The cap spaces its six blades evenly from x = 20 to 55, clear of the rounded corner.
            // The strip spreads 40 over its width with a jitter of 2 px and wraps them.
            double x = cap ? 20 + i * 7 : W * i / n + rng.range(-2, 2), hgt = rng.range(10, 20);
            auto blade = [&] {
                Path b;
                b.moveTo(x - 5, surf + 2).quadTo(x - 1, surf - hgt * 0.5, x + rng.range(-3, 5), surf - hgt)
                    .quadTo(x + 2, surf - hgt * 0.4, x + 5, surf + 2).close();
                c.stroke(b, 4, ink);
                c.fill(b, Shade(t.top[0], 0.05f));
            };
            if (cap) blade();
            else WrapX(c, W, blade);
        }
        // The blades are rooted 2 px below the surface, so their base outlines cross the band.
        // This fade hides them, strongest at the surface and gone 10 px lower; the clip keeps it
        // off the blades above.
        Path cover;
        cover.rect(0, surf, W, 10);
        c.save();
        c.clip(band);
        c.fill(cover, Paint::Linear({0, surf}, {0, surf + 10}, Shade(t.top[0], 0.15f), WithAlpha(t.top[0], 0)));
        c.restore();
    } else if (t.name == "ice") {
        // Icicles under the snow.
        Rng rng(8);
        int n = cap ? 2 : 10;
        for (int i = 0; i < n; ++i) {
            // On the strip the centres run from 12.8 to 243.2, far enough inside the tile that the
            // icicles need no wrapping.
            double x = cap ? 30 + i * 14 : W * (i + 0.5) / n, len = rng.range(10, 22);
            // Repeats the formula of the band's lower edge so that each icicle hangs from the wave
            // at its own x. Change both together, or the icicles come loose from the snow. The cap
            // has no wave there and uses a fixed height.
            double y = cap ? surf + 40 : surf + 38 + 6 * std::sin(2 * kPi * 4 * x / W) + 3 * std::sin(2 * kPi * 7 * x / W + 1);
            Path ic;
            ic.moveTo(x - 6, y - 4).lineTo(x, y + len).lineTo(x + 6, y - 4).close();
            c.stroke(ic, 4, ink);
            c.fill(ic, Paint::Linear({0, y}, {0, y + len}, Hex(0xe8f6ff), Hex(0x9fd8ff)));
        }
    } else {
        Rng rng(9);
        c.save();
        // Ripples reach 14 px to each side of their centre, so the clip keeps them from spilling
        // past the band's outline, mainly at the cap's rounded corner.
        c.clip(band);
        for (int i = 0; i < (cap ? 2 : 8); ++i) {
            double x = rng.range(0, W), y = surf + rng.range(12, 30);
            auto rip = [&] {
                Path r;
                r.moveTo(x - 14, y).quadTo(x, y - 4, x + 14, y);
                c.stroke(r, 2.5, WithAlpha(Shade(t.top[1], -0.25f), 0.6f));
            };
            if (cap) rip();
            else WrapX(c, W, rip);
        }
        c.restore();
    }
}

// Colour changes only with y, so a narrow strip holds the whole sky and can be stretched sideways.
void Sky(Canvas& c, const Theme& t) {
    Path p;
    p.rect(0, 0, c.w, c.h);
    c.fill(p, Paint::Linear({0, 0}, {0, double(c.h)}, t.skyTop, t.skyBottom));
}

// The three puffs form one path filled once, so their overlaps are not blended twice when alpha is
// below 1. The gradient runs from the top of the largest puff (18 + 26 = 44 above y, times s) to
// the bottom of the flat base.
void Cloud(Canvas& c, double x, double y, double s, float alpha) {
    Path p;
    p.ellipse(x, y, 50 * s, 18 * s);
    p.circle(x - 20 * s, y - 12 * s, 20 * s);
    p.circle(x + 12 * s, y - 18 * s, 26 * s);
    c.fill(p, Paint::Linear({0, y - 44 * s}, {0, y + 18 * s}, Hex(0xffffff, alpha), Hex(0xe6f2ff, alpha)));
}

// Paints the distant layer from back to front, and the nearer ridge hides the feet of what stands
// behind it. Clouds, sun and mesas sit well inside the 1024 px width, so in those scenes only the
// ridges, which are periodic, touch the side edges.
void Far(Canvas& c, const Theme& t) {
    const double W = 1024, H = 384;
    if (t.name == "grass") {
        Cloud(c, 160, 70, 1.2, 0.9f);
        Cloud(c, 620, 110, 0.9, 0.85f);
        Cloud(c, 880, 50, 0.7, 0.8f);
        Path back = Ridge(W, H, 210, {{{2, 40, 0.3}}, {{5, 14, 1.1}}});
        c.fill(back, Paint::Linear({0, 150}, {0, H}, t.farAccent, t.far[0]));
        Path front = Ridge(W, H, 280, {{{3, 30, 2.0}}, {{7, 10, 0.5}}});
        c.fill(front, Paint::Linear({0, 230}, {0, H}, t.far[0], t.far[1]));
    } else if (t.name == "desert") {
        Path sun;
        sun.circle(300, 120, 60);
        Glow(c, 300, 120, 130, Hex(0xfff2c0), 0.6f);
        c.fill(sun, Hex(0xfff4d0, 0.95f));
        // Mesas.
        Path mesa;
        mesa.moveTo(560, H).lineTo(600, 190).lineTo(760, 184).lineTo(800, H).close();
        mesa.moveTo(60, H).lineTo(90, 230).lineTo(180, 226).lineTo(210, H).close();
        c.fill(mesa, Paint::Linear({0, 180}, {0, H}, Shade(t.far[1], -0.05f), t.far[1]));
        Path dunes = Ridge(W, H, 280, {{{2, 26, 0.8}}, {{4, 12, 2.2}}});
        c.fill(dunes, Paint::Linear({0, 240}, {0, H}, t.farAccent, t.far[0]));
    } else {
        Rng rng(31);
        for (int i = 0; i < 60; ++i) {
            double x = rng.range(0, W), y = rng.range(0, 200), r = rng.range(0.8, 2.2);
            Path s;
            // Indices 0, 9, 18 and so on become four-pointed stars, 7 of the 60; the rest are
            // plain dots.
            if (i % 9 == 0) s.star(x, y, r * 3.5, r, 4);
            else s.circle(x, y, r);
            c.fill(s, Hex(0xffffff, float(rng.range(0.5, 1.0))));
        }
        Path back = Ridge(W, H, 200, {{{4, 60, 0.3}}, {{9, 18, 1.0}}}, true);
        c.fill(back, Paint::Linear({0, 120}, {0, H}, t.far[0], t.far[1]));
        // Clipping to the mountains keeps the snow out of the sky. Its colour is full down to y =
        // 150 and then fades, so high peaks turn white and slopes below y = 190 get none.
        c.save();
        c.clip(back);
        Path snow;
        snow.rect(0, 0, W, 190);
        c.fill(snow, Paint::Linear({0, 150}, {0, 200}, t.farAccent, WithAlpha(t.farAccent, 0)));
        c.restore();
        Path front = Ridge(W, H, 290, {{{3, 30, 2.0}}, {{6, 10, 0.5}}});
        c.fill(front, Paint::Linear({0, 240}, {0, H}, Mix(t.far[1], t.farAccent, 0.4f), t.far[1]));
    }
}

// Spreads seven plants over the tile in slots of about 146 px, with random shift and size, then
// lays the land strip in front. The plant depends on the theme: round trees, cactuses or snowy
// firs.
void Near(Canvas& c, const Theme& t) {
    const double W = 1024, H = 384;
    Color a = t.near[0], b = t.near[1];
    Rng rng(77);
    auto ground = [&] {
        Path g = Ridge(W, H, 330, {{{3, 10, 0.4}}, {{8, 4, 1.7}}});
        // The strip of land under the layer: the map's own surface colour, a touch darker.
        Color g0 = t.name == "grass" ? a : Shade(t.top[1], -0.08f), g1 = t.name == "grass" ? b : Shade(t.top[1], -0.2f);
        c.fill(g, Paint::Linear({0, 300}, {0, H}, g0, g1));
    };
    for (int i = 0; i < 7; ++i) {
        // Position and scale are drawn once, before WrapX, so all three copies agree. The first
        // plant needs them: its centre lies between about 14 and 74, and a grass crown reaches 84
        // * s to the left, past the tile's edge.
        double x = W * (i + 0.3) / 7 + rng.range(-30, 30), s = rng.range(0.75, 1.15);
        WrapX(c, W, [&] {
            if (t.name == "grass") {
                Path trunk;
                trunk.roundRect(x - 9 * s, 230 - 40 * s, 18 * s, 120 * s, 6);
                DrawFlat(c, trunk, t.nearAccent, 0, kInk());
                Path crown;
                crown.circle(x, 170 - 40 * s + 40, 56 * s);
                crown.circle(x - 44 * s, 200 - 40 * s + 30, 40 * s);
                crown.circle(x + 42 * s, 196 - 40 * s + 30, 42 * s);
                c.fill(crown, Paint::Linear({0, 90}, {0, 260}, Shade(a, 0.25f), a));
                Path hl;
                hl.circle(x - 14 * s, 148 - 40 * s + 40, 18 * s);
                c.fill(hl, WithAlpha(Shade(a, 0.45f), 0.5f));
            } else if (t.name == "desert") {
                Path cac;
                // The foot stays at y = 340 while the top moves with the scale: s = 0.75 starts at
                // 200 and s = 1.15 at 168, so smaller cactuses are shorter but still reach the
                // ground.
                double top = 180 + (1 - s) * 80;
                cac.roundRect(x - 14 * s, top, 28 * s, 340 - top, 14 * s);
                cac.moveTo(x - 14 * s, top + 70).lineTo(x - 40 * s, top + 70).quadTo(x - 48 * s, top + 70, x - 48 * s, top + 60)
                    .lineTo(x - 48 * s, top + 30).quadTo(x - 48 * s, top + 20, x - 40 * s, top + 20)
                    .quadTo(x - 32 * s, top + 20, x - 32 * s, top + 30).lineTo(x - 32 * s, top + 56).lineTo(x - 14 * s, top + 56).close();
                cac.moveTo(x + 14 * s, top + 100).lineTo(x + 40 * s, top + 100).quadTo(x + 48 * s, top + 100, x + 48 * s, top + 90)
                    .lineTo(x + 48 * s, top + 50).quadTo(x + 48 * s, top + 40, x + 40 * s, top + 40)
                    .quadTo(x + 32 * s, top + 40, x + 32 * s, top + 50).lineTo(x + 32 * s, top + 86).lineTo(x + 14 * s, top + 86).close();
                c.fill(cac, Paint::Linear({x - 40, 0}, {x + 40, 0}, Shade(a, 0.2f), b));
            } else {
                double top = 120 + (1 - s) * 90;
                Path trunk;
                trunk.rect(x - 7 * s, 300, 14 * s, 40);
                c.fill(trunk, t.near[1]);
                for (int k = 0; k < 3; ++k) {
                    // At s = 1 the tiers start at 120, 175 and 230 and are 80 tall, so each lower
                    // one covers the last 25 px of the one above. Half widths grow from 40 to 58
                    // to 76.
                    double y0 = top + k * 55 * s, wdt = (40 + k * 18) * s;
                    Path tier;
                    tier.moveTo(x, y0).lineTo(x + wdt, y0 + 80 * s).lineTo(x - wdt, y0 + 80 * s).close();
                    c.fill(tier, Paint::Linear({0, y0}, {0, y0 + 80 * s}, Shade(a, 0.1f), b));
                    Path snow;
                    // The snow's corners lie on the tier's slanted sides because 44 / 80 equals
                    // the 0.55 used for the width. Change one and the other must follow, or the
                    // snow sticks out or falls short.
                    snow.moveTo(x, y0).lineTo(x + wdt * 0.55, y0 + 44 * s).quadTo(x, y0 + 34 * s, x - wdt * 0.55, y0 + 44 * s).close();
                    c.fill(snow, t.nearAccent);
                }
            }
        });
    }
    // Comes last so that the land lies over whatever reaches down into it, such as the cactus
    // stems that end at y = 340.
    ground();
}

// Draws either the plain body tile or the wavy top strip. The strip's gradient ends in the same
// colour and alpha, water[0] at 0.72, with which the body's begins, so the two join without a
// visible step.
void Water(Canvas& c, const Theme& t, bool surface) {
    if (!surface) {
        Path p;
        p.rect(0, 0, 64, 64);
        c.fill(p, Paint::Linear({0, 0}, {0, 64}, WithAlpha(t.water[0], 0.72f), WithAlpha(t.water[1], 0.88f)));
        return;
    }
    const double W = 256;
    Path p;
    p.moveTo(0, 48);
    // The crest points are kept apart from the filled path so that the white line follows only the
    // waves. Stroking the closed path would also outline the tile's sides and bottom.
    std::vector<Vec2> crest;
    for (int i = 0; i <= 64; ++i) {
        double x = W * i / 64, y = 18 + 6 * std::sin(2 * kPi * 2 * x / W) + 2.5 * std::sin(2 * kPi * 5 * x / W);
        p.lineTo(x, y);
        crest.push_back({x, y});
    }
    p.lineTo(W, 48).close();
    c.fill(p, Paint::Linear({0, 10}, {0, 48}, WithAlpha(Shade(t.water[0], 0.2f), 0.8f), WithAlpha(t.water[0], 0.72f)));
    Path line;
    line.moveTo(crest[0].x, crest[0].y);
    for (size_t i = 1; i < crest.size(); ++i) line.lineTo(crest[i].x, crest[i].y);
    c.stroke(line, 4, Hex(0xffffff, 0.9f));
    Rng rng(4);
    for (int i = 0; i < 6; ++i) {
        // The glints need no wrapping: the farthest right starts at 226 and is at most 24 long,
        // ending at 250 of 256. They start at y = 28, under the crest, whose lowest point is 26.5.
        double x = rng.range(10, W - 30), y = rng.range(28, 40);
        Path s;
        s.roundRect(x, y, rng.range(10, 24), 3, 1.5);
        c.fill(s, Hex(0xffffff, 0.5f));
    }
}

// Builds the bush from three circles and a rectangle that gives it a level foot at y = 98. Ice
// puts a snow cap on it; other themes get four berries in decor[1].
void Bush(Canvas& c, const Theme& t) {
    Color col = t.decor[0];
    Path p;
    p.circle(80, 62, 34);
    p.circle(48, 74, 26);
    p.circle(114, 74, 26);
    p.rect(30, 74, 102, 24);
    Toon tn{col};
    tn.outline = 4;
    tn.glossY = 0.25;
    DrawToon(c, p, tn);
    if (t.name == "ice") {
        Path snow;
        snow.moveTo(50, 50).quadTo(80, 16, 112, 50).quadTo(96, 44, 88, 52).quadTo(78, 42, 66, 54).quadTo(58, 46, 50, 50).close();
        DrawFlat(c, snow, Hex(0xf4fbff), 2.5, Ink(Hex(0xc6dcf2)));
    } else {
        for (auto [x, y] : std::initializer_list<std::pair<double, double>>{{60, 60}, {96, 52}, {110, 80}, {70, 86}}) {
            Path berry;
            berry.circle(x, y, 5);
            DrawFlat(c, berry, t.decor[1], 2, Ink(t.decor[1]));
        }
    }
}

void RockDecor(Canvas& c, const Theme& t) {
    // Read before the ice branch, which does not use it, so an ice palette needs a fourth decor
    // colour too.
    Color col = t.decor[3];
    if (t.name == "ice") {
        // Each entry is {centre x, height, half width}. Crystals are inked and filled one at a
        // time, so the middle one overlaps the left one and the right one overlaps the middle.
        for (auto [x, h, w] : std::initializer_list<std::array<double, 3>>{{30, 50, 16}, {52, 66, 18}, {74, 40, 14}}) {
            Path cr;
            cr.moveTo(x - w, 70).lineTo(x - w * 0.8, 70 - h * 0.7).lineTo(x, 70 - h).lineTo(x + w * 0.8, 70 - h * 0.7).lineTo(x + w, 70).close();
            c.stroke(cr, 7, Ink(Hex(0x7fc8f0)));
            c.fill(cr, Paint::Linear({x - w, 0}, {x + w, 0}, Hex(0xe8faff), Hex(0x7fc8f0)));
        }
        return;
    }
    Path r;
    r.moveTo(10, 70).cubicTo(8, 40, 30, 16, 56, 20).cubicTo(80, 22, 94, 44, 92, 70).close();
    Toon tn{col};
    tn.outline = 4;
    tn.noise = 0.06f;
    DrawToon(c, r, tn);
    if (t.name == "grass") {
        Path moss;
        moss.moveTo(26, 30).quadTo(50, 12, 76, 28).quadTo(60, 26, 50, 34).quadTo(40, 28, 26, 30).close();
        c.fill(moss, t.decor[0]);
    }
}

void Flower(Canvas& c, const Theme& t) {
    if (t.name == "desert") {
        // A small barrel cactus with a bloom.
        Path b;
        b.ellipse(32, 66, 20, 22);
        DrawToon(c, b, {t.decor[0], 3.5});
        for (int i = -1; i <= 1; ++i) Line(c, {{32.0 + i * 9, 50}, {32.0 + i * 10, 84}}, 2, WithAlpha(Ink(t.decor[0]), 0.5f));
        Path fl;
        fl.star(32, 42, 11, 5, 5);
        DrawFlat(c, fl, t.decor[1], 2.5, Ink(t.decor[1]));
        return;
    }
    // A wide ink line under a narrower green one leaves a 2 px outline on each side of the stem.
    Line(c, {{32, 88}, {32, 40}}, 8, Ink(Hex(0x3d8f3a)));
    Line(c, {{32, 88}, {32, 40}}, 4, Hex(0x4fae3b));
    Path leaf;
    leaf.moveTo(32, 72).quadTo(44, 58, 54, 64).quadTo(44, 74, 32, 72).close();
    DrawFlat(c, leaf, Hex(0x5fc04a), 2.5, Ink(Hex(0x3d8f3a)));
    Path petals;
    // Six circles of radius 8 sit 60 degrees apart at distance 12, so neighbours overlap. They
    // share one path that is stroked first and filled after, which hides the ink between petals
    // and leaves one outline around the bloom.
    for (int i = 0; i < 6; ++i) {
        double a = 2 * kPi * i / 6;
        petals.ellipse(32 + std::cos(a) * 12, 34 + std::sin(a) * 12, 8, 8);
    }
    Color pc = t.name == "ice" ? Hex(0x9fe8ff) : t.decor[1];
    c.stroke(petals, 6, Ink(pc));
    c.fill(petals, Paint::Linear({0, 18}, {0, 50}, Shade(pc, 0.3f), pc));
    Path centre;
    centre.circle(32, 34, 8);
    DrawFlat(c, centre, t.decor[2], 2.5, Ink(t.decor[2]));
}

// Drawn 40 px down a 296 px tall picture: the tree crown and the ice tiers reach above the rock's top.
void Island(Canvas& c, const Theme& t) {
    // Without this shift the highest ice tier would start at 96 - 110 = -14, above the canvas;
    // with it the tip lies at y = 26.
    c.translate(0, 40);
    Path rockP;
    rockP.moveTo(30, 120).lineTo(354, 120).cubicTo(340, 170, 290, 196, 250, 214).cubicTo(220, 250, 180, 252, 160, 230)
        .cubicTo(110, 214, 60, 170, 30, 120).close();
    Toon tr{t.ground[0]};
    tr.outline = 5;
    tr.noise = 0.06f;
    tr.noiseScale = 10;
    DrawToon(c, rockP, tr);
    Path topP;
    topP.roundRect(18, 100, 348, 36, 18);
    DrawToon(c, topP, {t.top[0], 5});
    c.save();
    // Puts the origin at the middle of the island, 4 px above the top slab. The shapes below use
    // negative y for up and end at 4 to 8, so they touch or overlap the slab.
    c.translate(192, 96);
    if (t.name == "grass") {
        Path trunk;
        trunk.roundRect(-8, -50, 16, 54, 5);
        DrawToon(c, trunk, {t.nearAccent, 4});
        Path crown;
        crown.circle(0, -70, 34);
        crown.circle(-26, -54, 24);
        crown.circle(26, -54, 24);
        DrawToon(c, crown, {t.near[0], 4});
    } else if (t.name == "desert") {
        Path pyr;
        pyr.moveTo(-70, 6).lineTo(0, -90).lineTo(70, 6).close();
        DrawToon(c, pyr, {Hex(0xf0c070), 4});
        Line(c, {{0, -90}, {16, 6}}, 3, WithAlpha(Ink(Hex(0xf0c070)), 0.5f));
    } else {
        for (int k = 0; k < 3; ++k) {
            Path tier;
            double y0 = -110 + k * 34, w = 26 + k * 12;
            tier.moveTo(0, y0).lineTo(w, y0 + 50).lineTo(-w, y0 + 50).close();
            DrawToon(c, tier, {t.near[0], 4});
        }
    }
    c.restore();
}

}  // namespace

// Registers the same twelve sprites for each entry of "maps", on a page of its own. Page and
// sprite names carry the theme's name, so the names must differ between maps. A missing "maps" key
// throws, and an empty list adds nothing.
void AddThemes(Registry& reg, const nlohmann::json& data) {
    for (const auto& jm : data.at("maps")) {
        Theme t = ReadTheme(jm);
        const std::string page = "theme_" + t.name, n = t.name;
        // The lambdas capture t by value because it lives only for one pass of the loop, so each
        // keeps its own palette for whenever it is called.
        reg.add("ground_fill_" + n, page, 256, 256, [t](Canvas& c) { GroundFill(c, t); });
        // Pivots count from the bottom: 68 of 96 px up is y = 28 from the top, the surface line in
        // GroundTop. Moving surf means changing this and the cap's pivot, whose x of 1.0 is the
        // straight edge that meets the strip.
        reg.add("ground_top_" + n, page, 256, 96, [t](Canvas& c) { GroundTop(c, t, false); }).pivot = {0.5, 68.0 / 96};
        reg.add("platform_cap_" + n, page, 64, 96, [t](Canvas& c) { GroundTop(c, t, true); }).pivot = {1.0, 68.0 / 96};
        auto& sky = reg.add("bg_sky_" + n, page, 16, 512, [t](Canvas& c) { Sky(c, t); });
        sky.ppu = kPpuBackground;
        reg.add("bg_far_" + n, page, 1024, 384, [t](Canvas& c) { Far(c, t); }).ppu = kPpuBackground;
        auto& nearDef = reg.add("bg_near_" + n, page, 1024, 384, [t](Canvas& c) { Near(c, t); });
        nearDef.ppu = kPpuBackground;
        // The pivot at the bottom edge lets the layer be placed by the foot of its land strip.
        nearDef.pivot = {0.5, 0.0};
        reg.add("water_surface_" + n, page, 256, 48, [t](Canvas& c) { Water(c, t, true); }).pivot = {0.5, 0.0};
        reg.add("water_body_" + n, page, 64, 64, [t](Canvas& c) { Water(c, t, false); });
        // The small offsets put the pivot at the foot of the drawing, not at the canvas edge: 0.06
        // of 104 is about 6 px, which is y = 98, the bush's base. Rock and flower work the same
        // way, with bases at 70 and 88.
        reg.add("decor_" + n + "_bush", page, 160, 104, [t](Canvas& c) { Bush(c, t); }).pivot = {0.5, 0.06};
        reg.add("decor_" + n + "_rock", page, 100, 76, [t](Canvas& c) { RockDecor(c, t); }).pivot = {0.5, 0.08};
        reg.add("decor_" + n + "_flower", page, 64, 92, [t](Canvas& c) { Flower(c, t); }).pivot = {0.5, 0.04};
        reg.add("map_island_" + n, page, 384, 296, [t](Canvas& c) { Island(c, t); }).ppu = kPpuUi;
    }
}

}  // namespace rq::artgen
