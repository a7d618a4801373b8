// The scene change's badge: the hero ball, smiling, that the closing iris wipe shows at the centre
// of the screen while the next scene loads. The wipe itself is geometry drawn by the game.
#include <cmath>

#include "../Art.h"
#include "../Draw.h"

namespace rq::artgen {

void AddTransition(Registry& reg, const nlohmann::json& data) {
    (void)data;
    // 160 px at ppu 100: 1.6 units a side, drawn 120 canvas units wide on the 1280x720 canvas.
    reg.add("transition_ball", "ui", 160, 160, [](Canvas& c) {
        c.translate(80, 80);
        Path ball;
        ball.circle(0, 0, 62);
        DropShadow(c, ball, 0, 6, 8, 0.45f);
        DrawToon(c, ball, {Hex(0xf0453a), 6, kInk(), 0.25f, 0.25f, 0.4f, 0.6f});
        // Happy closed eyes and an open smile, leaning into the roll.
        for (double x : {-20.0, 18.0}) {
            Path e;
            e.moveTo(x - 11, -8).quadTo(x, -24, x + 11, -8);
            c.stroke(e, 6.5, kInk());
        }
        Path m;
        m.moveTo(-24, 10).quadTo(-1, 20, 22, 10).quadTo(18, 34, -1, 34).quadTo(-20, 34, -24, 10).close();
        c.stroke(m, 6, kInk());
        c.fill(m, Hex(0x7a1f2b));
        Path cheeks;
        cheeks.ellipse(-38, 8, 9, 6).ellipse(36, 8, 9, 6);
        c.fill(cheeks, Hex(0xff8a8a, 0.7f));
        // A star-shaped glint on the upper left.
        Path glint;
        glint.star(-30, -34, 9, 3.5, 4);
        c.fill(glint, Hex(0xffffff, 0.9f));
    }).ppu = kPpuUi;
}

}  // namespace rq::artgen
