// Interface art (kPpuUi, 1 sprite pixel = 1 reference pixel at 1280x720 x 1.5): 9-sliced panels,
// buttons and bars, round buttons, icons, touch pads, fortune wheel, ribbon, level nodes, stars.
#include <cmath>
#include <functional>

#include "Art.h"
#include "Draw.h"

namespace rq::artgen {

namespace {

// Registers the interface sprites: each gets a name, a pixel size and a callback that paints it on
// a Canvas. AddUi is the entry point; it adds panels, buttons, bars, nodes and stars itself and
// calls AddIcons for the icon set. Painting is shared through ButtonShape for raised faces,
// IconGlyph for closed shapes and IconStroke for open lines, which lay dark ink down first and
// lighter paint over it. The callbacks outlive the code that registers them, so they capture what
// they need by value. Borders and the pivot are set on the SpriteDef that registration returns.
const Color kCream = Hex(0xfff6e6), kPanelInk = Hex(0x3a2550);

// One entry yields two sprites, ui_button_ and ui_button_round_ followed by the name. Only the
// base colour is stored; ButtonShape derives the lip, gradient and rim from it.
struct ButtonColor {
    const char* name;
    uint32_t face;
};
const ButtonColor kButtons[] = {{"green", 0x5fd143}, {"blue", 0x3d9af0}, {"orange", 0xff9a2a}, {"grey", 0xa8afbd}};

// A chunky button: darker lip under the face, gradient face, gloss on the upper half.
void ButtonShape(Canvas& c, const Path& face, const Path& lip, Color col) {
    // The shadow comes from the lip because the lip is the lower of the two shapes; a shadow of
    // the face would mostly hide beneath it.
    DropShadow(c, lip, 0, 3, 4, 0.35f);
    // Ink goes down before the fills, which then cover the inner half of the stroke and leave
    // about 4 of its 8 pixels outside the lip.
    c.stroke(lip, 8, kPanelInk);
    c.fill(lip, Shade(col, -0.35f));
    c.fill(face, Paint::Linear({0, face.bounds()[1]}, {0, face.bounds()[3]}, Shade(col, 0.22f), Shade(col, -0.08f)));
    // Bounds are left, top, right, bottom. The 144 by 86 button face at (8, 6) gives 8, 6, 152,
    // 92.
    auto b = face.bounds();
    c.save();
    // The clip keeps the gloss inside the rounded face. It is lifted again before the rim stroke,
    // which straddles the edge and would lose its outer half.
    c.clip(face);
    Path g;
    double w = b[2] - b[0], h = b[3] - b[1];
    // The inset is fixed but the height is relative: an 86 px high face gets a gloss 36.1 px high
    // with a 17.2 px corner radius, just under half that height. A face 16 px wide or less would
    // leave no width for it.
    g.roundRect(b[0] + 8, b[1] + 5, w - 16, h * 0.42, h * 0.2);
    c.fill(g, Paint::Linear({0, b[1]}, {0, b[1] + h * 0.45}, Color{1, 1, 1, 0.45f}, Color{1, 1, 1, 0.08f}));
    c.restore();
    c.stroke(face, 1.5, WithAlpha(Shade(col, 0.5f), 0.8f));
}

// White icon glyph with ink outline and a soft shadow.
void IconGlyph(Canvas& c, const Path& p, FillRule rule = FillRule::NonZero, Color fill = Hex(0xffffff)) {
    // The fill rule applies to the fill alone. With EvenOdd an inner subpath becomes a hole, but
    // the stroke still follows its edge, so the hole gets an ink rim as well.
    DropShadow(c, p, 0, 3, 3, 0.35f, kPanelInk);
    c.stroke(p, 6, kPanelInk);
    c.fill(p, Paint::Solid(fill), rule);
}

// Counterpart of IconGlyph for open lines. Ink is stroked 6 px wider than the white line, which
// leaves a 3 px rim on either side.
void IconStroke(Canvas& c, const Path& p, double w) {
    Canvas tmp(c.w, c.h);
    // The scratch canvas takes the size and matrix of the target so that the line lands on the
    // same pixels in both.
    tmp.setMatrix(c.matrix());
    tmp.stroke(p, w + 6, kPanelInk);
    // The copy has to be taken before tinting and blurring, since the sharp original is still
    // drawn over its shadow.
    Canvas sh = tmp;
    sh.tint(WithAlpha(kPanelInk, 1));
    sh.blur(3);
    c.draw(sh, 0, 3, 0.35f);
    c.draw(tmp, 0, 0);
    c.stroke(p, w, Hex(0xffffff));
}

Path Arrow(double dir) {  // pointing right when dir = 0
    Path p;
    std::vector<Vec2> pts = {{-22, -9}, {2, -9}, {2, -22}, {26, 0}, {2, 22}, {2, 9}, {-22, 9}};
    // Both new coordinates read the old v, because the braced value is complete before it is
    // assigned. With y pointing down, dir = -kPi / 2 takes the tip from (26, 0) to (0, -26), which
    // is up.
    for (auto& v : pts) v = {v.x * std::cos(dir) - v.y * std::sin(dir), v.x * std::sin(dir) + v.y * std::cos(dir)};
    return p.polygon(pts);
}

Path Speaker() {
    Path p;
    p.polygon({{-24, -8}, {-12, -8}, {2, -22}, {2, 22}, {-12, 8}, {-24, 8}});
    return p;
}

Path Note() {
    Path p;
    p.ellipse(-10, 16, 10, 8);
    p.ellipse(16, 10, 10, 8);
    // A single outline forms both stems and the beam: up the left stem, along the beam, down the
    // right stem, then back along the inner side.
    p.polygon({{-2, 16}, {-2, -20}, {24, -26}, {24, 10}, {19, 10}, {19, -16}, {3, -12}, {3, 16}});
    return p;
}

Path GearShape() {
    Path p;
    std::vector<Vec2> pts;
    for (int i = 0; i < 8; ++i) {
        // Teeth are 45 degrees apart and the factors are fractions of that step. The outer points
        // lie at -12.6 and 12.6 degrees, the inner ones at 22.5 and 32.4. Since 0.72 equals 1 -
        // 0.28, the last inner point shares its angle with the next tooth's first outer point, so
        // one flank is radial and the other slopes.
        double a = 2 * kPi * i / 8, s = 2 * kPi / 8;
        for (double f : {-0.28, 0.28}) pts.push_back({std::cos(a + f * s) * 27, std::sin(a + f * s) * 27});
        for (double f : {0.5, 0.72}) pts.push_back({std::cos(a + f * s) * 19, std::sin(a + f * s) * 19});
    }
    p.polygon(pts);
    // This circle is a hole only when the path is filled with EvenOdd, as the settings icon does.
    p.circle(0, 0, 9);
    return p;
}

void CoinIcon(Canvas& c) {
    Path o;
    o.circle(0, 0, 26);
    DropShadow(c, o, 0, 3, 3, 0.35f, kPanelInk);
    c.stroke(o, 7, Hex(0x6a3a0a));
    c.fill(o, Paint::Linear({0, -26}, {0, 26}, Hex(0xfff07a), Hex(0xffb41e)));
    Path in;
    in.circle(0, 0, 18);
    c.stroke(in, 3, Hex(0xd98a12));
    Path s;
    s.star(0, 1, 11, 5, 5);
    c.fill(s, Hex(0xfff6b0));
    Path g;
    g.ellipse(-9, -14, 9, 4);
    c.fill(g, Color{1, 1, 1, 0.7f});
}

void HeartIcon(Canvas& c) {
    Path h;
    // The outline starts and ends at the bottom tip. The right half repeats the left control
    // points in reverse with x negated, so a change on one side needs its mirror on the other.
    h.moveTo(0, 24).cubicTo(-12, 15, -29, 3, -27, -10).cubicTo(-25, -26, -7, -27, 0, -13)
        .cubicTo(7, -27, 25, -26, 27, -10).cubicTo(29, 3, 12, 15, 0, 24).close();
    DropShadow(c, h, 0, 3, 3, 0.35f, kPanelInk);
    c.stroke(h, 7, Hex(0x5a0f24));
    c.fill(h, Paint::Linear({0, -24}, {0, 24}, Hex(0xff7a8c), Hex(0xe81e46)));
    Path g;
    g.ellipse(-13, -12, 6, 4);
    c.fill(g, Color{1, 1, 1, 0.8f});
}

// Widths and offsets are multiples of r, so the star keeps its proportions at the radii used here:
// 15, 28 and 52. Full and empty stars share one outline, and the empty one returns early without
// the widened body or gloss.
void StarShape(Canvas& c, double r, bool empty) {
    Path s;
    s.star(0, r * 0.06, r, r * 0.5, 5);
    if (empty) {
        c.stroke(s, r * 0.3, Hex(0x6a6478));
        c.fill(s, Paint::Linear({0, -r}, {0, r}, Hex(0xb8b4c4), Hex(0x8e889e)));
        return;
    }
    c.stroke(s, r * 0.34, Hex(0x7a3a08));
    Paint body = Paint::Linear({0, -r}, {0, r}, Hex(0xfff27a), Hex(0xffa81e));
    // Stroking with the body paint fattens the star by 0.06 r over the dark outline. At r = 52 the
    // outline reaches 8.8 px out and the body 3.1 px, leaving about 5.7 px of dark edge.
    c.stroke(s, r * 0.12, body);
    c.fill(s, body);
    Path g;
    g.ellipse(-r * 0.25, -r * 0.25, r * 0.28, r * 0.16);
    c.fill(g, Color{1, 1, 1, 0.7f});
}

void Icon(Registry& reg, const std::string& name, std::function<void(Canvas&)> f) {
    // The callback holds its own copy of f, which would otherwise end with this call. Icons are
    // drawn around an origin at (40, 38), so there are 42 px below it and 38 above, room for
    // shadows that fall downwards.
    reg.add("icon_" + name, "ui", 80, 80, [f](Canvas& c) {
           c.translate(40, 38);
           f(c);
       }).ppu = kPpuUi;
}

void AddIcons(Registry& reg) {
    Icon(reg, "pause", [](Canvas& c) {
        Path p;
        p.roundRect(-18, -22, 13, 44, 4).roundRect(5, -22, 13, 44, 4);
        IconGlyph(c, p);
    });
    Icon(reg, "play", [](Canvas& c) {
        Path p;
        p.moveTo(-14, -24).lineTo(24, 0).lineTo(-14, 24).close();
        c.save();
        IconGlyph(c, p);
        c.restore();
    });
    Icon(reg, "home", [](Canvas& c) {
        Path p;
        p.polygon({{0, -26}, {28, 0}, {19, 0}, {19, 24}, {6, 24}, {6, 8}, {-6, 8}, {-6, 24}, {-19, 24}, {-19, 0}, {-28, 0}});
        IconGlyph(c, p);
    });
    Icon(reg, "replay", [](Canvas& c) {
        // A circular arrow: an arc of 290 degrees ending in a head along its tangent.
        const double r = 19, a0 = -kPi * 0.35, a1 = a0 + kPi * 1.6;
        // The arc runs from -63 to 225 degrees in 32 chords of 9 degrees each. With y down,
        // growing angles turn clockwise.
        Path a;
        for (int i = 0; i <= 32; ++i) {
            double t = a0 + (a1 - a0) * i / 32;
            if (i == 0) a.moveTo(std::cos(t) * r, std::sin(t) * r);
            else a.lineTo(std::cos(t) * r, std::sin(t) * r);
        }
        IconStroke(c, a, 8);
        // e is the end of the arc, tg the direction of travel there and nr the outward radius. At
        // 225 degrees e is about (-13.4, -13.4) and tg points up and to the right. The head is 24
        // px across and 14 px long, and is drawn last so that it covers the end of the arc.
        Vec2 e{std::cos(a1) * r, std::sin(a1) * r}, tg{-std::sin(a1), std::cos(a1)}, nr{std::cos(a1), std::sin(a1)};
        Path h;
        h.polygon({e + nr * 12, e + tg * 14, e - nr * 12});
        IconGlyph(c, h);
    });
    Icon(reg, "settings", [](Canvas& c) { IconGlyph(c, GearShape(), FillRule::EvenOdd); });
    for (int on = 0; on < 2; ++on) {
        // The value of on is captured by copy because the loop variable is gone by the time a
        // stored callback runs later.
        Icon(reg, on ? "sound_on" : "sound_off", [on](Canvas& c) {
            IconGlyph(c, Speaker());
            if (on) {
                for (int k = 0; k < 2; ++k) {
                    Path w;
                    double r = 10 + k * 9;
                    // The curve imitates an arc of radius r around (6, 0). Its ends lie at x =
                    // 0.70 r and its control point at 1.35 r, so its middle reaches their average,
                    // about 1.02 r.
                    w.moveTo(6 + std::cos(-0.8) * r, std::sin(-0.8) * r).quadTo(6 + r * 1.35, 0, 6 + std::cos(0.8) * r, std::sin(0.8) * r);
                    IconStroke(c, w, 5);
                }
            } else {
                Path x1, x2;
                x1.moveTo(10, -10).lineTo(26, 10);
                x2.moveTo(26, -10).lineTo(10, 10);
                IconStroke(c, x1, 6);
                IconStroke(c, x2, 6);
            }
        });
        Icon(reg, on ? "music_on" : "music_off", [on](Canvas& c) {
            IconGlyph(c, Note());
            if (!on) {
                Path s;
                s.moveTo(-24, -24).lineTo(26, 26);
                IconStroke(c, s, 6);
            }
        });
    }
    Icon(reg, "vibration", [](Canvas& c) {
        Path ph;
        ph.roundRect(-12, -24, 24, 48, 6);
        // The second rectangle is the screen, which EvenOdd leaves unfilled.
        ph.roundRect(-7, -17, 14, 30, 2);
        IconGlyph(c, ph, FillRule::EvenOdd);
        for (int s = -1; s <= 1; s += 2) {
            Path z;
            z.moveTo(s * 19, -12).lineTo(s * 25, -4).lineTo(s * 19, 4).lineTo(s * 25, 12);
            IconStroke(c, z, 4);
        }
    });
    Icon(reg, "close", [](Canvas& c) {
        Path x;
        // Both bars belong to one path, so the ink for both is down before any white and the
        // crossing stays white. Two IconStroke calls, as in sound_off, let the second bar's ink
        // cut across the first.
        x.moveTo(-18, -18).lineTo(18, 18).moveTo(18, -18).lineTo(-18, 18);
        IconStroke(c, x, 11);
    });
    Icon(reg, "lock", [](Canvas& c) {
        Path sh;
        // The legs of the shackle end at y = 0 while the body starts at y = -4, so the body has to
        // be drawn afterwards to hide the ends.
        sh.moveTo(-12, 0).lineTo(-12, -10).cubicTo(-12, -30, 12, -30, 12, -10).lineTo(12, 0);
        IconStroke(c, sh, 7);
        Path b;
        b.roundRect(-20, -4, 40, 30, 7);
        b.circle(0, 8, 5);
        IconGlyph(c, b, FillRule::EvenOdd);
    });
    Icon(reg, "video", [](Canvas& c) {
        Path b;
        b.roundRect(-26, -16, 36, 32, 7);
        b.polygon({{12, -4}, {26, -14}, {26, 14}, {12, 4}});
        IconGlyph(c, b);
        Path t;
        t.moveTo(-14, -8).lineTo(0, 0).lineTo(-14, 8).close();
        c.fill(t, Hex(0xff5a5a));
    });
    Icon(reg, "gift", [](Canvas& c) {
        Path box;
        box.roundRect(-22, -6, 44, 30, 4);
        DrawToon(c, box, {Hex(0xff5a7a), 3.5, kPanelInk});
        Path lid;
        lid.roundRect(-26, -16, 52, 13, 4);
        DrawToon(c, lid, {Hex(0xff7a94), 3.5, kPanelInk});
        Path rib;
        // The ribbon runs from the top of the lid at y = -16 to the bottom of the box at y = 24.
        // It must change along with either of them.
        rib.rect(-5, -16, 10, 40);
        c.fill(rib, Hex(0xffd23a));
        for (int s = -1; s <= 1; s += 2) {
            Path bow;
            bow.ellipse(s * 10, -22, 10, 7);
            DrawFlat(c, bow, Hex(0xffd23a), 3, kPanelInk);
        }
    });
    Icon(reg, "wheel", [](Canvas& c) {
        Path d;
        d.circle(0, 0, 26);
        c.stroke(d, 7, kPanelInk);
        const uint32_t cols[] = {0xff5a5a, 0xffd23a, 0x45a8ff, 0x62d35a};
        for (int i = 0; i < 8; ++i) {
            Path w;
            double a0 = 2 * kPi * i / 8, a1 = 2 * kPi * (i + 1) / 8;
            w.moveTo(0, 0);
            for (int s = 0; s <= 6; ++s) w.lineTo(std::cos(a0 + (a1 - a0) * s / 6) * 26, std::sin(a0 + (a1 - a0) * s / 6) * 26);
            w.close();
            // Four colours over eight slices give slices i and i + 4, which face each other, the
            // same colour.
            c.fill(w, Hex(cols[i % 4]));
        }
        Path hub;
        hub.circle(0, 0, 6);
        DrawFlat(c, hub, Hex(0xffffff), 2, kPanelInk);
    });
    Icon(reg, "shop", [](Canvas& c) {
        Path cart;
        cart.moveTo(-28, -20).lineTo(-18, -20).lineTo(-12, 8).lineTo(20, 8).lineTo(26, -12).lineTo(-15, -12);
        IconStroke(c, cart, 6);
        Path w;
        w.circle(-8, 18, 5).circle(16, 18, 5);
        IconGlyph(c, w);
    });
    Icon(reg, "coin", CoinIcon);
    Icon(reg, "heart", HeartIcon);
    Icon(reg, "star", [](Canvas& c) { StarShape(c, 28, false); });
    Icon(reg, "arrow_left", [](Canvas& c) { IconGlyph(c, Arrow(kPi)); });
    Icon(reg, "arrow_right", [](Canvas& c) { IconGlyph(c, Arrow(0)); });
    Icon(reg, "arrow_up", [](Canvas& c) { IconGlyph(c, Arrow(-kPi / 2)); });
    Icon(reg, "check", [](Canvas& c) {
        Path p;
        p.moveTo(-20, 0).lineTo(-6, 14).lineTo(20, -14);
        IconStroke(c, p, 10);
    });
    Icon(reg, "plus", [](Canvas& c) {
        Path p;
        p.roundRect(-6, -20, 12, 40, 4).roundRect(-20, -6, 40, 12, 4);
        IconGlyph(c, p);
    });
}

void Pad(Canvas& c, double dir) {
    c.translate(80, 80);
    Path d;
    d.circle(0, 0, 70);
    // Low alpha keeps the disc see-through, from 0.32 near the centre down to 0.14 at the edge.
    c.fill(d, Paint::Radial({0, -20}, 80, Hex(0xffffff, 0.32f), Hex(0xffffff, 0.14f)));
    c.stroke(d, 5, Hex(0xffffff, 0.55f));
    Path in;
    in.circle(0, 0, 64);
    c.stroke(in, 2, Hex(0x2a1b3d, 0.25f));
    // Scaling after the circles enlarges the arrow alone: its tip moves from 26 to 39 px, still
    // well inside the inner ring at 64.
    c.scale(1.5);
    Path a = Arrow(dir);
    c.stroke(a, 5, Hex(0x2a1b3d, 0.35f));
    c.fill(a, Hex(0xffffff, 0.9f));
}

void Wheel(Canvas& c) {
    c.translate(256, 256);
    Path rim;
    rim.circle(0, 0, 246);
    DropShadow(c, rim, 0, 6, 8, 0.4f);
    c.stroke(rim, 10, kPanelInk);
    c.fill(rim, Paint::Linear({0, -246}, {0, 246}, Hex(0xffd86a), Hex(0xe8a020)));
    const uint32_t cols[] = {0xff5a5a, 0xffd23a, 0x45a8ff, 0x62d35a, 0xff8a3a, 0xb57aff, 0x3fd3c9, 0xff7eb6};
    const double r = 214;
    for (int i = 0; i < 8; ++i) {
        // Segment i is centred on angle 45 * i degrees, counter-clockwise from the right
        // (screen y is down, so counter-clockwise means negative angles here).
        double mid = -2 * kPi * i / 8, a0 = mid - kPi / 8, a1 = mid + kPi / 8;
        // For i = 2 mid is -90 degrees, so the slice spans -112.5 to -67.5 and sits at the top.
        // The rim is approximated by 16 chords, and the order of cols fixes which colour lies at
        // which angle.
        Path w;
        w.moveTo(0, 0);
        for (int s = 0; s <= 16; ++s) w.lineTo(std::cos(a0 + (a1 - a0) * s / 16) * r, std::sin(a0 + (a1 - a0) * s / 16) * r);
        w.close();
        Color col = Hex(cols[i]);
        c.fill(w, Paint::Radial({0, 0}, r, {{0, Shade(col, 0.35f)}, {0.7f, col}, {1, Shade(col, -0.15f)}}));
        c.stroke(w, 5, Hex(0xffffff, 0.9f));
    }
    // Drawn after the slices so that the ink ring covers their outer edges and the ends of the
    // white dividers. The same path clips the gloss below.
    Path inner;
    inner.circle(0, 0, r);
    c.stroke(inner, 6, kPanelInk);
    for (int i = 0; i < 16; ++i) {
        // The half step puts bulbs at 11.25, 33.75 degrees and so on, which keeps them off both
        // the dividers and the slice centres. Radius 231 is about midway between the slices at 214
        // and the rim at 246.
        double a = 2 * kPi * (i + 0.5) / 16;
        Path bulb;
        bulb.circle(std::cos(a) * 231, std::sin(a) * 231, 7);
        Glow(c, std::cos(a) * 231, std::sin(a) * 231, 14, Hex(0xffffff), 0.6f);
        c.fill(bulb, Paint::Radial({std::cos(a) * 229, std::sin(a) * 229}, 8, Hex(0xffffff), Hex(0xfff0a0)));
    }
    Path gloss;
    gloss.ellipse(-40, -120, 150, 80);
    c.save();
    c.clip(inner);
    c.fill(gloss, Paint::Linear({0, -200}, {0, -40}, Color{1, 1, 1, 0.3f}, Color{1, 1, 1, 0}));
    c.restore();
}

}  // namespace

void AddUi(Registry& reg, const nlohmann::json&) {
    // Hands back the registry's own entry so that a border or pivot can be chained onto the call.
    // It holds reg by reference, which is fine because it is used only within this function.
    auto ui = [&](const std::string& name, int w, int h, std::function<void(Canvas&)> f) -> SpriteDef& {
        SpriteDef& d = reg.add(name, "ui", w, h, std::move(f));
        d.ppu = kPpuUi;
        return d;
    };
    // The 44 px border takes in whole corners: at the sides the curve ends 8 + 30 = 38 px in. The
    // 40 px left in the middle contain only straight edges and can stretch without distorting the
    // corners.
    ui("ui_panel", 128, 128, [](Canvas& c) {
        Path p;
        p.roundRect(8, 6, 112, 112, 30);
        DropShadow(c, p, 0, 4, 5, 0.35f);
        c.stroke(p, 9, kPanelInk);
        c.fill(p, Paint::Linear({0, 6}, {0, 118}, Hex(0xfffaf0), Hex(0xf6e2c4)));
        Path in;
        in.roundRect(14, 12, 100, 100, 24);
        c.stroke(in, 3, Hex(0xffffff, 0.8f));
    }).border = std::array<int, 4>{44, 44, 44, 44};
    ui("ui_panel_inner", 96, 96, [](Canvas& c) {
        Path p;
        p.roundRect(4, 4, 88, 88, 22);
        c.fill(p, Hex(0xe9cfa8));
        c.save();
        c.clip(p);
        Path sh;
        // The outline is shifted 6 px down, so inside the clip its stroke shows along the top, at
        // y 6 to 14, and thinly at the sides. The bottom edge, at y 94 to 102, falls beyond the
        // clip's end at 92, which makes the panel look sunken.
        sh.roundRect(4, 10, 88, 88, 22);
        c.stroke(sh, 8, Hex(0xc9a77a, 0.6f));
        c.restore();
        c.stroke(p, 2.5, Hex(0xc9a77a));
    }).border = std::array<int, 4>{30, 30, 30, 30};
    ui("ui_panel_title", 192, 80, [](Canvas& c) {
        Path p;
        p.roundRect(6, 6, 180, 62, 24);
        // Passing one path as both face and lip hides the lip, so the title strip has the gloss
        // but no raised edge.
        ButtonShape(c, p, p, Hex(0x8a5ad8));
    }).border = std::array<int, 4>{34, 30, 34, 30};
    for (const auto& b : kButtons) {
        Color col = Hex(b.face);
        ui(std::string("ui_button_") + b.name, 160, 112, [col](Canvas& c) {
            Path face, lip;
            // The lip is the face moved 10 px down, which leaves a 10 px band visible beneath it.
            // The round button uses the same offset but gets no border, as slicing would spoil a
            // circle.
            face.roundRect(8, 6, 144, 86, 30);
            lip.roundRect(8, 16, 144, 86, 30);
            ButtonShape(c, face, lip, col);
        }).border = std::array<int, 4>{44, 50, 44, 40};
        ui(std::string("ui_button_round_") + b.name, 112, 120, [col](Canvas& c) {
            Path face, lip;
            face.circle(56, 52, 46);
            lip.circle(56, 62, 46);
            ButtonShape(c, face, lip, col);
        });
    }
    AddIcons(reg);
    ui("ui_pad_left", 160, 160, [](Canvas& c) { Pad(c, kPi); });
    ui("ui_pad_right", 160, 160, [](Canvas& c) { Pad(c, 0); });
    ui("ui_pad_jump", 160, 160, [](Canvas& c) { Pad(c, -kPi / 2); });
    ui("ui_wheel_disc", 512, 512, [](Canvas& c) { Wheel(c); });
    ui("ui_wheel_pointer", 80, 104, [](Canvas& c) {
        Path p;
        p.moveTo(40, 98).cubicTo(24, 70, 8, 52, 8, 36).cubicTo(8, 14, 24, 6, 40, 6).cubicTo(56, 6, 72, 14, 72, 36)
            .cubicTo(72, 52, 56, 70, 40, 98).close();
        DropShadow(c, p, 0, 4, 4, 0.4f);
        DrawToon(c, p, {Hex(0xff4a5a), 4.5, kPanelInk});
        Path d;
        d.circle(40, 36, 12);
        DrawFlat(c, d, Hex(0xffffff), 3, kPanelInk);
    }).pivot = {0.5, 0.06};
    ui("ui_wheel_hub", 112, 112, [](Canvas& c) {
        Path p;
        p.circle(56, 56, 44);
        DropShadow(c, p, 0, 4, 4, 0.4f);
        DrawToon(c, p, {Hex(0xffc828), 5, kPanelInk});
        Path s;
        s.star(56, 58, 24, 11, 5);
        c.fill(s, Hex(0xffffff));
    });
    ui("ui_bar_frame", 96, 44, [](Canvas& c) {
        Path p;
        // The round cap takes 4 + 18 = 22 px, exactly the side border. The bar fill follows the
        // same rule with 2 + 12 = 14, so both lengthen without deforming their ends.
        p.roundRect(4, 4, 88, 36, 18);
        c.stroke(p, 6, kPanelInk);
        c.fill(p, Paint::Linear({0, 4}, {0, 40}, Hex(0x3a2f50), Hex(0x5a4a70)));
    }).border = std::array<int, 4>{22, 20, 22, 20};
    ui("ui_bar_fill", 64, 28, [](Canvas& c) {
        Path p;
        p.roundRect(2, 2, 60, 24, 12);
        c.fill(p, Paint::Linear({0, 2}, {0, 26}, Hex(0x9af06a), Hex(0x3fb82a)));
        Path g;
        g.roundRect(8, 5, 48, 7, 3.5);
        c.fill(g, Color{1, 1, 1, 0.5f});
    }).border = std::array<int, 4>{14, 12, 14, 12};
    ui("ui_ribbon", 384, 112, [](Canvas& c) {
        for (int s = -1; s <= 1; s += 2) {
            // Tails are centred at x = 42 and 342, with s mirroring them, and go first so that the
            // band overlaps their inner ends. The 110 px side borders hold each tail whole,
            // leaving 164 px in the middle to stretch.
            double x = 192 + s * 150;
            Path tail;
            tail.polygon({{x - s * 30, 34}, {x + s * 38, 34}, {x + s * 22, 62}, {x + s * 38, 90}, {x - s * 30, 90}});
            DrawFlat(c, tail, Hex(0xc0283a), 4.5, kPanelInk);
        }
        Path band;
        band.moveTo(46, 14).quadTo(192, 2, 338, 14).lineTo(338, 78).quadTo(192, 66, 46, 78).close();
        DropShadow(c, band, 0, 4, 4, 0.3f);
        DrawToon(c, band, {Hex(0xf0404f), 4.5, kPanelInk});
    }).border = std::array<int, 4>{110, 0, 110, 0};
    // Level selection nodes.
    struct Node {
        const char* name;
        uint32_t col;
    };
    for (const Node& n : {Node{"locked", 0x9aa0ae}, Node{"open", 0x3d9af0}, Node{"completed", 0x5fd143}}) {
        Color col = Hex(n.col);
        // Compared as std::string because == on two char pointers would compare addresses.
        bool locked = std::string(n.name) == "locked";
        ui(std::string("ui_level_node_") + n.name, 128, 136, [col, locked](Canvas& c) {
            Path face, lip;
            face.roundRect(10, 8, 108, 104, 30);
            lip.roundRect(10, 18, 108, 104, 30);
            ButtonShape(c, face, lip, col);
            if (locked) {
                // The origin moves to the centre of the face, (10 + 54, 8 + 52). The padlock
                // repeats the geometry of the lock icon at 0.9 scale, so the two should be changed
                // together.
                c.translate(64, 60);
                c.scale(0.9);
                Path sh;
                sh.moveTo(-12, 0).lineTo(-12, -10).cubicTo(-12, -30, 12, -30, 12, -10).lineTo(12, 0);
                IconStroke(c, sh, 7);
                Path b;
                b.roundRect(-20, -4, 40, 30, 7);
                b.circle(0, 8, 5);
                IconGlyph(c, b, FillRule::EvenOdd);
            }
        });
    }
    ui("ui_level_focus", 160, 168, [](Canvas& c) {
        Path p;
        // The canvas is 16 px larger on each side than a level node. With both centred, the
        // frame's path runs 12 px outside the node at the top and sides and 6 px below its lip.
        p.roundRect(14, 12, 132, 132, 38);
        c.stroke(p, 16, Hex(0xfff2a0, 0.35f));
        c.stroke(p, 7, Hex(0xffe45a));
    });
    // Pagination knob of the level pages (tinted: dim for other pages, lit for the one shown).
    ui("ui_page_dot", 32, 32, [](Canvas& c) {
        Path p;
        p.circle(16, 16, 11);
        DrawToon(c, p, {Hex(0xffffff), 3, kPanelInk});
    });
    ui("ui_star_small", 40, 40, [](Canvas& c) {
        c.translate(20, 20);
        StarShape(c, 15, false);
    });
    ui("ui_star_small_empty", 40, 40, [](Canvas& c) {
        c.translate(20, 20);
        StarShape(c, 15, true);
    });
    ui("ui_star_big", 128, 128, [](Canvas& c) {
        c.translate(64, 64);
        StarShape(c, 52, false);
    });
    ui("ui_star_big_empty", 128, 128, [](Canvas& c) {
        c.translate(64, 64);
        StarShape(c, 52, true);
    });
    ui("ui_health_pip", 40, 40, [](Canvas& c) {
        Path p;
        p.roundRect(6, 6, 28, 28, 8);
        DrawToon(c, p, {Hex(0xff4a5a), 3.5, kPanelInk});
    });
    ui("ui_badge", 40, 40, [](Canvas& c) {
        Path p;
        p.circle(20, 20, 14);
        DrawToon(c, p, {Hex(0xff3a3a), 3.5, kPanelInk});
        Path e;
        e.roundRect(17.5, 10, 5, 12, 2.5).circle(20, 27, 2.8);
        c.fill(e, Hex(0xffffff));
    });
    ui("ui_ring", 128, 128, [](Canvas& c) {
        Path r;
        r.circle(64, 64, 54);
        c.stroke(r, 14, Hex(0xffffff));
    });
    ui("ui_halo", 384, 384, [](Canvas& c) {
        c.translate(192, 192);
        for (int i = 0; i < 16; ++i) {
            // w is half a ray's angle in radians. Rays are 0.39 apart and 0.2 wide, so light and
            // gaps are about equal.
            double a = 2 * kPi * i / 16, w = 0.1;
            Path ray;
            ray.moveTo(0, 0).lineTo(std::cos(a - w) * 190, std::sin(a - w) * 190).lineTo(std::cos(a + w) * 190, std::sin(a + w) * 190).close();
            c.fill(ray, Paint::Radial({0, 0}, 190, Hex(0xfff2a0, 0.8f), Hex(0xfff2a0, 0)));
        }
        Glow(c, 0, 0, 120, Hex(0xffffff), 0.7f);
    });
    ui("ui_skin_random", 160, 160, [](Canvas& c) {
        Path b;
        b.circle(80, 80, 66);
        DrawToon(c, b, {Hex(0xb57aff), 7, kPanelInk});
        Path q;
        q.moveTo(60, 62).cubicTo(60, 38, 100, 38, 100, 62).cubicTo(100, 78, 80, 78, 80, 94);
        IconStroke(c, q, 13);
        Path dot;
        dot.circle(80, 114, 8);
        IconGlyph(c, dot);
    });
    ui("ui_white", 8, 8, [](Canvas& c) {
        Path p;
        // Painted right up to the edges with no transparent margin, so it remains a solid block
        // when stretched.
        p.rect(0, 0, 8, 8);
        c.fill(p, Hex(0xffffff));
    });
}

}  // namespace rq::artgen
