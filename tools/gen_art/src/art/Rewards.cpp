// The reward screens (kPpuUi): the menu's calendar icon, the daily reward's day cards (plain, the
// glowing frame of today's card, the claimed stamp) and the gift list's big present.
#include "Art.h"
#include "Draw.h"

namespace rq::artgen {

namespace {
const Color kRewardInk = Hex(0x3a2550), kCardCream = Hex(0xfff1d6), kCardEdge = Hex(0xd9a86a),
            kGold = Hex(0xffc83a), kRed = Hex(0xff5a6a), kGreen = Hex(0x5fd143);
}  // namespace

void AddRewards(Registry& reg, const nlohmann::json&) {
    auto ui = [&](const std::string& name, int w, int h, std::function<void(Canvas&)> f) -> SpriteDef& {
        SpriteDef& d = reg.add(name, "ui", w, h, std::move(f));
        d.ppu = kPpuUi;
        return d;
    };
    // The menu's daily button: a tear-off calendar page with a red header, rings and a star.
    ui("icon_calendar", 80, 80, [](Canvas& c) {
        Path page;
        page.roundRect(12, 16, 56, 54, 9);
        DropShadow(c, page, 0, 3, 3, 0.35f, kRewardInk);
        DrawToon(c, page, {kCardCream, 4, kRewardInk, 0.1f, 0.15f, 0.2f, 0.3f});
        Path head;
        head.roundRect(12, 16, 56, 17, 8).rect(12, 24, 56, 9);
        DrawFlat(c, head, kRed, 0, kRewardInk);
        c.stroke(page, 4, kRewardInk);
        for (int i = 0; i < 2; ++i) {
            Path ring;
            ring.roundRect(24 + i * 26, 8, 7, 16, 3.5);
            DrawFlat(c, ring, Hex(0xd8d2e0), 3, kRewardInk);
        }
        Path star;
        star.star(40, 51, 14, 6.5, 5, -kPi / 2);
        DrawToon(c, star, {kGold, 3, kRewardInk, 0.25f, 0.2f, 0.2f, 0.4f});
    });
    // A day's card: cream with a warm edge and a soft inner shade; 9-sliced.
    ui("ui_day_card", 96, 112, [](Canvas& c) {
        Path p;
        p.roundRect(5, 5, 86, 100, 18);
        DropShadow(c, p, 0, 3, 3, 0.25f, kRewardInk);
        c.fill(p, Paint::Linear({0, 5}, {0, 105}, kCardCream, Shade(kCardCream, -0.08f)));
        c.save();
        c.clip(p);
        Path inner;
        inner.roundRect(5, 13, 86, 100, 18);
        c.stroke(inner, 8, WithAlpha(kCardEdge, 0.45f));
        c.restore();
        c.stroke(p, 4, kCardEdge);
    }).border = std::array<int, 4>{28, 28, 28, 28};
    // Today's frame, over the card: a gold ring with a glow outside; 9-sliced, open in the middle.
    ui("ui_day_card_focus", 112, 128, [](Canvas& c) {
        Path outer, ring;
        outer.roundRect(6, 6, 100, 116, 24);
        c.stroke(outer, 10, WithAlpha(kGold, 0.35f));
        ring.roundRect(10, 10, 92, 108, 21);
        c.stroke(ring, 7, kRewardInk);
        c.stroke(ring, 4, kGold);
    }).border = std::array<int, 4>{34, 34, 34, 34};
    // The claimed stamp: a green disc with a white check, laid over a claimed card.
    ui("ui_day_claimed", 96, 96, [](Canvas& c) {
        Path disc;
        disc.circle(48, 48, 38);
        DropShadow(c, disc, 0, 3, 4, 0.35f, kRewardInk);
        DrawToon(c, disc, {kGreen, 4.5, kRewardInk});
        Line(c, {{30, 50}, {43, 63}, {67, 36}}, 16, kRewardInk);
        Line(c, {{30, 50}, {43, 63}, {67, 36}}, 9, Hex(0xffffff));
    });
    // The gift list's present: a red box with a gold ribbon and bow, seen a little from above.
    ui("reward_gift_box", 160, 160, [](Canvas& c) {
        Path box;
        box.roundRect(28, 70, 104, 76, 10);
        DropShadow(c, box, 0, 5, 5, 0.35f, kRewardInk);
        DrawToon(c, box, {kRed, 5, kRewardInk});
        Path lid;
        lid.roundRect(20, 50, 120, 30, 10);
        DrawToon(c, lid, {Shade(kRed, 0.15f), 5, kRewardInk});
        Path band;
        band.rect(70, 52, 20, 92);
        DrawFlat(c, band, kGold, 0, kRewardInk);
        Path bandEdge;
        bandEdge.rect(70, 50, 20, 96);
        c.stroke(bandEdge, 3, WithAlpha(kRewardInk, 0.6f));
        for (int s = -1; s <= 1; s += 2) {
            Path loop;
            loop.ellipse(80 + s * 22, 36, 22, 15);
            DrawToon(c, loop, {kGold, 4, kRewardInk, 0.25f, 0.2f, 0.2f, 0.35f});
        }
        Path knot;
        knot.circle(80, 44, 11);
        DrawToon(c, knot, {Shade(kGold, -0.1f), 4, kRewardInk});
    });
}

}  // namespace rq::artgen
