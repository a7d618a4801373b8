// The player ball: skin bodies (patterns from assets/Art/art.json), an upright highlight overlay,
// separately drawn face parts for the rig and a ground shadow. All at kPpuBall.
#include <cmath>
#include <cstdio>
#include <functional>

#include "Art.h"
#include "Draw.h"

namespace rq::artgen {

namespace {

// Registers the ball's sprites as named drawing callbacks, each with its own canvas size and the
// shared kPpuBall scale. For every entry in ballSkins, AddBall captures a pattern name and a
// palette, and DrawBallBody later turns these into a body: clip to the disc, run one pattern
// function, shade the rim, drop the clip, stroke the outline. Pattern functions draw around the
// origin in units of r and may overshoot the disc, relying on that clip to trim them. They index
// the palette directly, so each needs a minimum number of colours. The highlight, shadow and face
// parts are separate sprites with fixed colours and pixel coordinates.
constexpr double kRadius = 0.31 * kPpuBall;  // 79.4 px
constexpr double kOutline = 7;
// Half the box is 84 px against a ball radius of about 79.4 px, which leaves some 4.6 px of empty
// margin on each side. Raising kRadius needs a larger box.
constexpr int kBox = 168;

Path Circle(double r) {
    Path p;
    p.circle(0, 0, r);
    return p;
}

// Also the base coat for several other patterns. The disc is filled to r + 1 so that its own soft
// edge falls outside the clip at r; filling to exactly r would thin the rim pixels twice.
void PatternPlain(Canvas& c, const std::vector<Color>& k, double r) {
    c.fill(Circle(r + 1), Paint::Radial({0, 0}, r, {{0, Shade(k[0], 0.12f)}, {0.7f, k[0]}, {1, Shade(k[0], -0.08f)}}));
}

void PatternStripes(Canvas& c, const std::vector<Color>& k, double r) {
    PatternPlain(c, k, r);
    c.save();
    c.rotate(-0.6);
    // i steps by 2 so stripe and gap are equally wide: centres lie at -0.96r, -0.48r, 0, 0.48r and
    // 0.96r, each stripe 0.24r wide. The rects reach 1.2r so their ends stay outside the disc
    // after the rotation.
    for (int i = -4; i <= 4; i += 2) {
        Path s;
        s.rect(i * r * 0.24 - r * 0.12, -r * 1.2, r * 0.24, r * 2.4);
        c.fill(s, k[1]);
    }
    c.restore();
}

void PatternDots(Canvas& c, const std::vector<Color>& k, double r) {
    PatternPlain(c, k, r);
    // Each row is x, y and dot radius, as fractions of r.
    const double pos[][3] = {{0, 0, 0.2},      {-0.55, -0.35, 0.16}, {0.55, -0.4, 0.17}, {-0.45, 0.5, 0.17},
                             {0.5, 0.48, 0.15}, {0, -0.78, 0.14},    {0, 0.8, 0.14},     {-0.88, 0.05, 0.13},
                             {0.88, 0.02, 0.13}};
    for (auto& d : pos) {
        Path p;
        p.circle(d[0] * r, d[1] * r, d[2] * r);
        c.fill(p, k[1]);
    }
}

// rr is the distance from centre to corner. With rot = 0 the first corner points straight up,
// because y grows downwards and the angle starts at -90°.
Path Pentagon(double cx, double cy, double rr, double rot) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 5; ++i) {
        double a = rot - kPi / 2 + 2 * kPi * i / 5;
        pts.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
    }
    Path p;
    return p.polygon(pts);
}

void PatternFootball(Canvas& c, const std::vector<Color>& k, double r) {
    PatternPlain(c, k, r);
    Color ink = k[1];
    c.fill(Pentagon(0, 0, r * 0.3, 0), ink);
    // Each pass handles one corner of the centre pentagon: a spoke from the corner at 0.3r to
    // 0.62r, then a branch to 0.75r at 36° further round, then a line past the rim to 1.1r.
    for (int i = 0; i < 5; ++i) {
        double a = -kPi / 2 + 2 * kPi * i / 5;
        double vx = std::cos(a) * r * 0.3, vy = std::sin(a) * r * 0.3;
        double ox = std::cos(a) * r * 0.93, oy = std::sin(a) * r * 0.93;
        Line(c, {{vx, vy}, {std::cos(a) * r * 0.62, std::sin(a) * r * 0.62}}, r * 0.05, ink);
        // This rotation puts corners at a + 36° + 72°·i, so the one for i = 2 lies at a + 180° and
        // points at the ball's centre. It sits at 0.93r - 0.27r = 0.66r, just beyond the spoke's
        // end at 0.62r.
        c.fill(Pentagon(ox, oy, r * 0.27, a + kPi / 2 + kPi / 5), ink);
        double b = a + kPi / 5;
        Line(c, {{std::cos(a) * r * 0.62, std::sin(a) * r * 0.62}, {std::cos(b) * r * 0.75, std::sin(b) * r * 0.75}},
             r * 0.05, ink);
        Line(c, {{std::cos(b) * r * 0.75, std::sin(b) * r * 0.75}, {std::cos(b) * r * 1.1, std::sin(b) * r * 1.1}},
             r * 0.05, ink);
    }
}

void PatternBasketball(Canvas& c, const std::vector<Color>& k, double r) {
    Paint p = Paint::Radial({0, 0}, r, {{0, Shade(k[0], 0.1f)}, {1, Shade(k[0], -0.05f)}});
    p.noise(0.06f, 2.5, 3);
    c.fill(Circle(r + 1), p);
    double lw = r * 0.06;
    Line(c, {{0, -r}, {0, r}}, lw, k[1]);
    Line(c, {{-r, 0}, {r, 0}}, lw, k[1]);
    Path a;
    // The curve gets only halfway to its control point: at mid-height x is 0.5 · -0.7r + 0.5 ·
    // -0.2r = -0.45r. The ends lie about 1.03r from the centre, so the clip cuts them at the rim.
    a.moveTo(-r * 0.7, -r * 0.75).quadTo(-r * 0.2, 0, -r * 0.7, r * 0.75);
    c.stroke(a, lw, k[1]);
    Path b;
    b.moveTo(r * 0.7, -r * 0.75).quadTo(r * 0.2, 0, r * 0.7, r * 0.75);
    c.stroke(b, lw, k[1]);
}

// Seven wavy stripes, 0.3r apart, run from -1.1r to 1.1r through 13 points each. Adding i to the
// sine's phase keeps neighbouring stripes from waving in step.
void PatternWatermelon(Canvas& c, const std::vector<Color>& k, double r) {
    PatternPlain(c, k, r);
    for (int i = -3; i <= 3; ++i) {
        std::vector<Vec2> pts;
        for (int j = 0; j <= 12; ++j) {
            double y = -r * 1.1 + j * r * 2.2 / 12;
            pts.push_back({i * r * 0.3 + std::sin(j * 1.3 + i) * r * 0.05, y});
        }
        c.stroke(SmoothCurve(pts), r * 0.11, k[1]);
    }
}

// Needs three colours: sea, land and clouds.
void PatternPlanet(Canvas& c, const std::vector<Color>& k, double r) {
    PatternPlain(c, k, r);
    Color land = k[1];
    // Takes the points by value because it scales them in place from fractions of r to pixels.
    auto blob = [&](std::vector<Vec2> pts) {
        for (auto& p : pts) p = p * r;
        Path b = SmoothBlob(pts);
        c.fill(b, Paint::Linear({0, -r}, {0, r}, Shade(land, 0.15f), Shade(land, -0.15f)));
    };
    blob({{-0.7, -0.5}, {-0.3, -0.7}, {0.0, -0.45}, {-0.1, -0.1}, {-0.45, 0.05}, {-0.8, -0.15}});
    blob({{0.25, 0.0}, {0.6, -0.2}, {0.9, 0.1}, {0.7, 0.5}, {0.35, 0.7}, {0.15, 0.35}});
    blob({{-0.6, 0.45}, {-0.3, 0.4}, {-0.2, 0.7}, {-0.5, 0.85}});
    for (int i = 0; i < 3; ++i) {
        Path cl;
        // Each cloud is 0.6r further right and 0.35r lower than the last, with tops at -0.65r,
        // -0.3r and 0.05r. The corner radius is half the height, so the ends are fully round.
        cl.roundRect(-r * 0.9 + i * r * 0.6, -r * 0.25 + i * r * 0.35 - r * 0.4, r * 0.55, r * 0.1, r * 0.05);
        c.fill(cl, WithAlpha(k[2], 0.75f));
    }
}

void PatternMetal(Canvas& c, const std::vector<Color>& k, double r) {
    Paint p = Paint::Radial({0, 0}, r, {{0, Shade(k[0], 0.45f)}, {0.55f, k[0]}, {0.85f, k[1]}, {1, Shade(k[0], 0.1f)}});
    p.noise(0.05f, 1.2, 9);
    c.fill(Circle(r + 1), p);
    Path ring;
    ring.circle(0, 0, r * 0.72);
    c.stroke(ring, r * 0.04, WithAlpha(Shade(k[1], -0.3f), 0.6f));
    // Eight rivets, 45° apart, span 0.78r to 0.9r and so clear the ring, which ends at 0.74r. Each
    // gradient is centred slightly up and left of its rivet to make it look raised.
    for (int i = 0; i < 8; ++i) {
        double a = 2 * kPi * i / 8;
        Path b;
        b.circle(std::cos(a) * r * 0.84, std::sin(a) * r * 0.84, r * 0.06);
        c.fill(b, Paint::Radial({std::cos(a) * r * 0.84 - r * 0.02, std::sin(a) * r * 0.84 - r * 0.02}, r * 0.07,
                                Shade(k[0], 0.6f), k[1]));
    }
}

// Works with any number of colours, one horizontal band each from top to bottom; an empty palette
// paints nothing. No base coat is needed, as the bands together cover the disc.
void PatternRainbow(Canvas& c, const std::vector<Color>& k, double r) {
    int n = int(k.size());
    for (int i = 0; i < n; ++i) {
        Path b;
        // Each band extends 1 px beyond its share at top and bottom, so neighbours overlap by 2 px
        // and no soft-edged gap shows between them.
        b.rect(-r * 1.2, -r + 2 * r * i / n - 1, r * 2.4, 2 * r / n + 2);
        c.fill(b, Paint::Linear({-r, 0}, {r, 0}, Shade(k[size_t(i)], 0.1f), Shade(k[size_t(i)], -0.05f)));
    }
}

void PatternBeach(Canvas& c, const std::vector<Color>& k, double r) {
    for (int i = 0; i < 6; ++i) {
        double a0 = 2 * kPi * i / 6 - kPi / 2, a1 = 2 * kPi * (i + 1) / 6 - kPi / 2;
        Path w;
        w.moveTo(0, 0);
        // Eight chords stand in for the arc. At 1.2r even their midpoints stay outside the disc,
        // so the clip supplies the round edge.
        for (int s = 0; s <= 8; ++s) {
            double a = a0 + (a1 - a0) * s / 8;
            w.lineTo(std::cos(a) * r * 1.2, std::sin(a) * r * 1.2);
        }
        w.close();
        // Even wedges take k[0]; odd wedges 1, 3 and 5 give i / 2 = 0, 1 and 2 and so take k[1],
        // k[2] and k[3]. The palette therefore needs four colours.
        c.fill(w, i % 2 == 0 ? k[0] : k[size_t(1 + (i / 2) % 3)]);
    }
    Path cap;
    cap.circle(0, 0, r * 0.16);
    c.fill(cap, k[0]);
    c.stroke(cap, r * 0.03, WithAlpha(kInk(), 0.4f));
}

void PatternTennis(Canvas& c, const std::vector<Color>& k, double r) {
    Paint p = Paint::Radial({0, 0}, r, Shade(k[0], 0.1f), Shade(k[0], -0.1f));
    p.noise(0.1f, 1.0, 5);
    c.fill(Circle(r + 1), p);
    Path s1;
    // The ends lie about 1.17r from the centre and are clipped away. At mid-height the seam comes
    // in to x = (2 · -0.75r + 6 · -0.05r) / 8 = -0.225r; s2 mirrors it.
    s1.moveTo(-r * 0.75, -r * 0.9).cubicTo(-r * 0.05, -r * 0.4, -r * 0.05, r * 0.4, -r * 0.75, r * 0.9);
    Path s2;
    s2.moveTo(r * 0.75, -r * 0.9).cubicTo(r * 0.05, -r * 0.4, r * 0.05, r * 0.4, r * 0.75, r * 0.9);
    c.stroke(s1, r * 0.11, k[1]);
    c.stroke(s2, r * 0.11, k[1]);
}

void PatternLava(Canvas& c, const std::vector<Color>& k, double r) {
    Paint p = Paint::Radial({0, 0}, r, Shade(k[0], 0.15f), Shade(k[0], -0.2f));
    p.noise(0.12f, 8, 11);
    c.fill(Circle(r + 1), p);
    // The fixed seed gives the same cracks on every run. Adding, removing or reordering a draw
    // from rng changes all cracks after it.
    Rng rng(42);
    for (int i = 0; i < 7; ++i) {
        double a = rng.range(0, 2 * kPi), d = rng.range(0.1, 0.6) * r;
        std::vector<Vec2> pts;
        Vec2 q{std::cos(a) * d, std::sin(a) * d};
        double dir = rng.range(0, 2 * kPi);
        // A short random walk: four points, 0.22r apart, turning by up to 0.9 rad at each step.
        for (int j = 0; j < 4; ++j) {
            pts.push_back(q);
            dir += rng.range(-0.9, 0.9);
            q = q + Vec2{std::cos(dir), std::sin(dir)} * (r * 0.22);
        }
        Path crack = SmoothCurve(pts);
        // Widest stroke first: a faint halo, then the crack, then a thin core in k[2]. In any
        // other order the wider strokes would cover the narrower ones.
        c.stroke(crack, r * 0.16, WithAlpha(k[1], 0.35f));
        c.stroke(crack, r * 0.08, k[1]);
        c.stroke(crack, r * 0.03, k[2]);
    }
}

void PatternGalaxy(Canvas& c, const std::vector<Color>& k, double r) {
    c.fill(Circle(r + 1), Paint::Radial({0, 0}, r, Shade(k[0], 0.1f), Shade(k[0], -0.3f)));
    Glow(c, -r * 0.3, -r * 0.2, r * 0.7, k[1], 0.7f);
    Glow(c, r * 0.4, r * 0.35, r * 0.5, Hex(0xff6fd0), 0.45f);
    Rng rng(7);
    for (int i = 0; i < 26; ++i) {
        // Positions come from the enclosing square, so specks in its corners are clipped away. The
        // three draws are taken in this order for each speck, which the fixed seed depends on.
        double x = rng.range(-1, 1) * r, y = rng.range(-1, 1) * r, s = rng.range(0.02, 0.05) * r;
        Path st;
        // i = 0, 5, 10, 15, 20 and 25 become four-pointed stars; the other 20 are dots.
        if (i % 5 == 0) st.star(x, y, s * 2.6, s * 0.8, 4);
        else st.circle(x, y, s);
        c.fill(st, k[2]);
    }
}

void PatternLadybug(Canvas& c, const std::vector<Color>& k, double r) {
    PatternPlain(c, k, r);
    Line(c, {{0, -r * 1.1}, {0, r * 1.1}}, r * 0.07, k[1]);
    const double pos[][3] = {{-0.45, -0.4, 0.17}, {0.45, -0.4, 0.17}, {-0.55, 0.25, 0.19},
                             {0.55, 0.25, 0.19},  {-0.25, 0.7, 0.14}, {0.25, 0.7, 0.14}};
    for (auto& d : pos) {
        Path p;
        p.circle(d[0] * r, d[1] * r, d[2] * r);
        c.fill(p, k[1]);
    }
}

// Here k[1] colours the middle and k[0] the rim. The 40 pores are scattered over a square, so
// about a fifth of them can be expected to miss the disc.
void PatternCitrus(Canvas& c, const std::vector<Color>& k, double r) {
    Paint p = Paint::Radial({0, 0}, r, Shade(k[1], 0.05f), k[0]);
    p.noise(0.09f, 0.9, 13);
    c.fill(Circle(r + 1), p);
    Rng rng(3);
    for (int i = 0; i < 40; ++i) {
        double x = rng.range(-1, 1) * r, y = rng.range(-1, 1) * r;
        Path d;
        d.circle(x, y, r * 0.025);
        c.fill(d, WithAlpha(Shade(k[0], -0.25f), 0.5f));
    }
}

// Draws one complete body. A pattern name that matches nothing falls through to the plain look,
// which needs only k[0].
void DrawBallBody(Canvas& c, const std::string& pattern, const std::vector<Color>& k) {
    // The outline is stroked centred on this radius, about 75.9 px, so its outer edge lands
    // exactly on kRadius.
    const double r = kRadius - kOutline * 0.5;
    // Done before save(), so the centred origin is still in force for the outline after restore().
    c.translate(kBox / 2.0, kBox / 2.0);
    c.save();
    c.clip(Circle(r));
    if (pattern == "stripes") PatternStripes(c, k, r);
    else if (pattern == "dots") PatternDots(c, k, r);
    else if (pattern == "football") PatternFootball(c, k, r);
    else if (pattern == "basketball") PatternBasketball(c, k, r);
    else if (pattern == "watermelon") PatternWatermelon(c, k, r);
    else if (pattern == "planet") PatternPlanet(c, k, r);
    else if (pattern == "metal") PatternMetal(c, k, r);
    else if (pattern == "rainbow") PatternRainbow(c, k, r);
    else if (pattern == "beach") PatternBeach(c, k, r);
    else if (pattern == "tennis") PatternTennis(c, k, r);
    else if (pattern == "lava") PatternLava(c, k, r);
    else if (pattern == "galaxy") PatternGalaxy(c, k, r);
    else if (pattern == "ladybug") PatternLadybug(c, k, r);
    else if (pattern == "citrus") PatternCitrus(c, k, r);
    else PatternPlain(c, k, r);
    // Rotation-invariant volume: darker towards the rim, so the body may spin freely.
    c.fill(Circle(r + 1), Paint::Radial({0, 0}, r, {{0, Color{0, 0, 0, 0}}, {0.62f, Color{0, 0, 0, 0}},
                                                     {0.9f, Hex(0x1a0f2a, 0.18f)}, {1, Hex(0x1a0f2a, 0.38f)}}));
    // The clip has to go before the outline is stroked, or the outer half of the line would be cut
    // off.
    c.restore();
    c.stroke(Circle(r), kOutline, kInk());
}

}  // namespace

// Skin sprites are named by position, from ball_skin_00 up, so reordering ballSkins changes which
// skin a name refers to. A missing ballSkins or pattern key makes at() throw.
void AddBall(Registry& reg, const nlohmann::json& data) {
    const auto& skins = data.at("ballSkins");
    for (size_t i = 0; i < skins.size(); ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "ball_skin_%02zu", i);
        std::string pattern = skins[i].at("pattern").get<std::string>();
        std::vector<Color> colors = JColors(skins[i], "colors");
        // Pattern and colours are captured by value, since both locals end with this loop pass and
        // the callback must not refer to them.
        reg.add(name, "ball", kBox, kBox, [pattern, colors](Canvas& c) { DrawBallBody(c, pattern, colors); }).ppu =
            kPpuBall;
    }
    // Upright light: stays unrotated over the spinning body.
    reg.add("ball_highlight", "ball", kBox, kBox, [](Canvas& c) {
           // A full outline width is taken off, which is the outline's inner edge, so the light
           // never spills onto the ink.
           const double r = kRadius - kOutline;
           c.translate(kBox / 2.0, kBox / 2.0);
           c.save();
           c.clip(Circle(r));
           Path g;
           g.ellipse(-r * 0.28, -r * 0.5, r * 0.55, r * 0.32);
           // The ellipse spans -0.82r to -0.18r, so the fade from -0.85r to -0.15r covers it and
           // is almost clear at its lower edge.
           c.fill(g, Paint::Linear({0, -r * 0.85}, {0, -r * 0.15}, Color{1, 1, 1, 0.75f}, Color{1, 1, 1, 0.0f}));
           Path s;
           s.ellipse(-r * 0.55, -r * 0.5, r * 0.1, r * 0.07);
           c.fill(s, Color{1, 1, 1, 0.9f});
           Path bounce;
           bounce.circle(0, 0, r);
           c.fill(bounce, Paint::Radial({r * 0.2, r * 0.9}, r * 0.7, Color{1, 1, 1, 0.18f}, Color{1, 1, 1, 0}));
           c.restore();
       }).ppu = kPpuBall;
    reg.add("ball_shadow", "ball", 176, 56, [](Canvas& c) {
           Path e;
           // Leaves 22 px at the sides and 14 px above and below for the blur to spread into. The
           // blur works on pixels already drawn, so it comes after the fill.
           e.ellipse(88, 28, 66, 14);
           c.fill(e, Hex(0x1a0f2a, 0.5f));
           c.blur(12);
       }).ppu = kPpuBall;

    // Face parts, drawn for the left eye; the rig mirrors them for the right one.
    static constexpr int ew = 52, eh = 60;
    // Moves the origin to the centre of the sprite, so eye parts draw within ±26 by ±30. The inner
    // lambda copies f, because the parameter is gone once this helper returns.
    auto eyeSprite = [&](const char* name, std::function<void(Canvas&)> f) {
        reg.add(name, "ball", ew, eh, [f](Canvas& c) {
               c.translate(ew / 2.0, eh / 2.0);
               f(c);
           }).ppu = kPpuBall;
    };
    eyeSprite("ball_eye_open", [](Canvas& c) { Eye(c, 0, 2, 17, 22, 0.25, 0.05, 3.5); });
    eyeSprite("ball_eye_white", [](Canvas& c) {
        Path e;
        e.ellipse(0, 2, 17, 22);
        // Stroking before filling lets the fill hide the inner half of the line, leaving 3.5 px of
        // ink outside the shape. The mouths below use the same order.
        c.stroke(e, 7, kInk());
        c.fill(e, Paint::Linear({0, -20}, {0, 24}, Hex(0xffffff), Hex(0xdfe4f0)));
    });
    eyeSprite("ball_eye_pupil", [](Canvas& c) {
        Path p;
        p.ellipse(0, 0, 10.5, 11.5);
        c.fill(p, Paint::Radial({0, 3}, 12, Hex(0x4a3a6a), Hex(0x1a1226)));
        Path h;
        h.circle(-3.6, -4.4, 3.6);
        c.fill(h, Hex(0xffffff));
        Path h2;
        h2.circle(3.5, 3.8, 1.5);
        c.fill(h2, Hex(0xffffff, 0.8f));
    });
    eyeSprite("ball_eye_closed", [](Canvas& c) {
        Path a;
        // The lid's lowest point is y = 0.5 · 2 + 0.5 · 16 = 9. The middle lash starts at 11,
        // inside the 6 px stroke, so the two join.
        a.moveTo(-15, 2).quadTo(0, 16, 15, 2);
        c.stroke(a, 6, kInk());
        Line(c, {{-11, 8}, {-15, 14}}, 3.5, kInk());
        Line(c, {{0, 11}, {0, 17}}, 3.5, kInk());
    });
    eyeSprite("ball_eye_happy", [](Canvas& c) {
        Path a;
        a.moveTo(-15, 8).quadTo(0, -14, 15, 8);
        c.stroke(a, 7, kInk());
    });
    eyeSprite("ball_eye_hurt", [](Canvas& c) {
        Line(c, {{-12, -11}, {12, 13}}, 7, kInk());
        Line(c, {{12, -11}, {-12, 13}}, 7, kInk());
    });
    eyeSprite("ball_eye_worried", [](Canvas& c) {
        Eye(c, 0, 6, 15, 19, 0.1, -0.5, 3.5);
        Path brow;
        brow.moveTo(-16, -14).quadTo(-2, -26, 14, -25);
        c.stroke(brow, 5, kInk());
    });
    eyeSprite("ball_cheek", [](Canvas& c) {
        Path e;
        e.ellipse(0, 0, 16, 9);
        c.fill(e, Paint::Radial({0, 0}, 16, Hex(0xff6f91, 0.7f), Hex(0xff6f91, 0)));
    });

    static constexpr int mw = 84, mh = 56;
    // Same scheme as eyeSprite, with room for ±42 by ±28 around the origin.
    auto mouth = [&](const char* name, std::function<void(Canvas&)> f) {
        reg.add(name, "ball", mw, mh, [f](Canvas& c) {
               c.translate(mw / 2.0, mh / 2.0);
               f(c);
           }).ppu = kPpuBall;
    };
    const Color mouthIn = Hex(0x5a1a2e), tongue = Hex(0xff6f7d);
    mouth("ball_mouth_smile", [=](Canvas& c) {
        Path m;
        m.moveTo(-24, -6).quadTo(0, 4, 24, -6).quadTo(20, 20, 0, 20).quadTo(-20, 20, -24, -6).close();
        c.stroke(m, 7, kInk());
        c.fill(m, mouthIn);
        c.save();
        c.clip(m);
        Path t;
        // The tongue reaches y = 30 but the mouth ends at 20; the clip leaves only its rounded top
        // showing.
        t.ellipse(2, 21, 14, 9);
        c.fill(t, tongue);
        c.restore();
    });
    mouth("ball_mouth_open", [=](Canvas& c) {
        Path m;
        m.ellipse(0, 2, 13, 16);
        c.stroke(m, 7, kInk());
        c.fill(m, mouthIn);
        c.save();
        c.clip(m);
        Path t;
        t.ellipse(0, 16, 10, 8);
        c.fill(t, tongue);
        c.restore();
    });
    mouth("ball_mouth_grin", [=](Canvas& c) {
        Path m;
        m.moveTo(-32, -10).quadTo(0, -4, 32, -10).quadTo(28, 22, 0, 22).quadTo(-28, 22, -32, -10).close();
        c.stroke(m, 7, kInk());
        c.fill(m, mouthIn);
        c.save();
        c.clip(m);
        Path teeth;
        teeth.rect(-34, -14, 68, 12);
        c.fill(teeth, Hex(0xffffff));
        Path t;
        t.ellipse(0, 24, 18, 10);
        c.fill(t, tongue);
        c.restore();
        // Teeth and tongue are painted right up to the clip edge, so a thin second stroke puts 1.5
        // px of ink back over them. It follows restore() so that the clip does not trim it.
        c.stroke(m, 3, kInk());
    });
    mouth("ball_mouth_frown", [](Canvas& c) {
        Path a;
        a.moveTo(-18, 10).quadTo(0, -8, 18, 10);
        c.stroke(a, 7, kInk());
    });
    mouth("ball_mouth_wavy", [](Canvas& c) {
        Path a;
        // Three humps peaking at y = -5.5, 9.5 and -5.5. The control points on either side of each
        // join lie on one line through it, which keeps the wave free of kinks.
        a.moveTo(-24, 2).cubicTo(-18, -8, -12, -8, -8, 2).cubicTo(-4, 12, 4, 12, 8, 2).cubicTo(12, -8, 18, -8, 24, 2);
        c.stroke(a, 6, kInk());
    });
}

}  // namespace rq::artgen
