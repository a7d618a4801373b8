// The shop's interface art: the menu's shop button face, a toon shopping bag with a coin on it
// (the plain white glyph icon_shop is for small inline uses).
#include "../Art.h"
#include "../Draw.h"

namespace rq::artgen {

void AddShop(Registry& reg, const nlohmann::json& data) {
    (void)data;
    // 96 px at ppu 100, shown 56 canvas units on the round menu button.
    reg.add("ui_menu_shop", "ui", 96, 96, [](Canvas& c) {
        c.translate(48, 50);
        Path bag;
        bag.moveTo(-30, -14).lineTo(30, -14).lineTo(34, 34).quadTo(34, 38, 30, 38).lineTo(-30, 38)
            .quadTo(-34, 38, -34, 34).close();
        DropShadow(c, bag, 0, 3, 4, 0.35f);
        // Handles first, so the bag's top edge covers their ends.
        Path handle;
        handle.moveTo(-16, -12).cubicTo(-16, -38, 16, -38, 16, -12);
        c.stroke(handle, 9, kInk());
        c.stroke(handle, 4.5, Hex(0xffd35a));
        DrawToon(c, bag, {Hex(0x4fb8e8), 4, kInk(), 0.3f, 0.25f, 0.3f, 0.55f});
        // A fold along the top.
        Path fold;
        fold.rect(-30, -14, 60, 8);
        c.fill(fold, Hex(0x2f86c0, 0.8f));
        Path coin;
        coin.circle(0, 14, 14);
        DrawToon(c, coin, {Hex(0xffc531), 3.5, kInk(), 0.35f, 0.2f, 0.3f, 0.7f});
        Path mark;
        mark.star(0, 14, 7, 3, 5);
        c.fill(mark, Hex(0xfff0a8));
    }).ppu = kPpuUi;
}

}  // namespace rq::artgen
