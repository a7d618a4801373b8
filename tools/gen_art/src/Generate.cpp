/*
 * Renders registered sprites on several threads, then composes finished sprites into two pictures
 * for viewing: a labelled sheet and mock level views. Worker threads share one counter and write
 * to the slot matching the definition's index, so the result keeps registry order for any thread
 * count. The sheet is blended in 8 bits onto an opaque background. The level views turn sprites
 * back into premultiplied floats, layer them from back to front in a Scene, and go back to 8 bits
 * once at the end.
 */
#include "Generate.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "Font.h"

namespace rq::artgen {

std::vector<AtlasSprite> RenderAll(const Registry& reg, int threads) {
    const auto& defs = reg.all();
    // Sized before the threads start, so no reallocation can move a slot that a worker is filling.
    std::vector<AtlasSprite> out(defs.size());
    // The atomic increment gives an index to one worker only, so writes to out need no lock.
    std::atomic<size_t> next{0};
    auto work = [&]() {
        for (size_t i = next++; i < defs.size(); i = next++) {
            const SpriteDef& d = defs[i];
            Canvas c(d.w, d.h);
            // Draw callbacks run concurrently, so they must not change shared state without their
            // own locking.
            d.draw(c);
            AtlasSprite& s = out[i];
            s.name = d.name;
            s.group = d.page;
            s.image = ToImage8(c);
            s.pivot = d.pivot;
            s.ppu = d.ppu;
            s.border = d.border;
        }
    };
    std::vector<std::thread> pool;
    // The calling thread works too: 4 threads means three extra, and 1 or less means none.
    for (int t = 1; t < std::max(1, threads); ++t) pool.emplace_back(work);
    work();
    // The workers use locals of this function by reference, so they must finish before it returns.
    for (auto& t : pool) t.join();
    return out;
}

namespace {

// Overwrites without blending and clips to the image: x0 = -3 with w = 10 fills columns 0 to 6.
void FillRect(Image8& img, int x0, int y0, int w, int h, const uint8_t c[4]) {
    for (int y = std::max(0, y0); y < std::min(img.h, y0 + h); ++y)
        for (int x = std::max(0, x0); x < std::min(img.w, x0 + w); ++x) std::copy(c, c + 4, img.at(x, y));
}

// Blends src (straight alpha) scaled to dw x dh at (dx, dy) over the opaque sheet.
void Blit(Image8& dst, const Image8& src, int dx, int dy, int dw, int dh) {
    // Colour is multiplied by alpha before resizing, or the hidden colour of transparent pixels
    // would leak into the edges.
    Image f(src.w, src.h);
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x) {
            const uint8_t* s = src.at(x, y);
            float a = s[3] / 255.0f;
            float* p = f.at(x, y);
            p[0] = s[0] / 255.0f * a;
            p[1] = s[1] / 255.0f * a;
            p[2] = s[2] / 255.0f * a;
            p[3] = a;
        }
    Image r = (dw == src.w && dh == src.h) ? f : f.resized(dw, dh);
    for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x) {
            int tx = dx + x, ty = dy + y;
            if (tx < 0 || ty < 0 || tx >= dst.w || ty >= dst.h) continue;
            const float* p = r.at(x, y);
            uint8_t* d = dst.at(tx, ty);
            // Alpha is left alone, which is right only because the sheet is already opaque.
            for (int c = 0; c < 3; ++c)
                d[c] = uint8_t(std::clamp(int(std::lround((p[c] + d[c] / 255.0f * (1 - p[3])) * 255)), 0, 255));
        }
}

}  // namespace

// Works in two passes, measuring the height and then drawing; both must advance by the same
// amounts per group, or the last rows fall outside the sheet.
Image8 ContactSheet(const std::vector<AtlasSprite>& sprites) {
    const int cellW = 168, imgH = 132, cellH = imgH + 26, cols = 12, margin = 12, headerH = 28;
    // Sprites grouped by page, in order of first appearance.
    std::vector<std::string> groups;
    for (const auto& s : sprites)
        if (std::find(groups.begin(), groups.end(), s.group) == groups.end()) groups.push_back(s.group);
    int height = margin;
    for (const auto& g : groups) {
        int n = int(std::count_if(sprites.begin(), sprites.end(), [&](const AtlasSprite& s) { return s.group == g; }));
        // Rounds the row count up: 13 sprites in 12 columns give (13 + 11) / 12 = 2 rows.
        height += headerH + (n + cols - 1) / cols * cellH + margin;
    }
    Image8 sheet(margin * 2 + cols * cellW, height);
    const uint8_t bg[4] = {74, 78, 92, 255}, cellA[4] = {96, 101, 116, 255}, cellB[4] = {88, 93, 108, 255};
    const uint8_t text[4] = {236, 238, 244, 255}, head[4] = {255, 214, 102, 255};
    // A new Image8 has zero alpha, so this fill must come before any Blit.
    FillRect(sheet, 0, 0, sheet.w, sheet.h, bg);
    int y = margin;
    for (const auto& g : groups) {
        DrawText(sheet, margin, y + 6, "PAGE " + g, head, 2);
        y += headerH;
        int i = 0;
        for (const auto& s : sprites) {
            if (s.group != g) continue;
            int cx = margin + (i % cols) * cellW, cy = y + (i / cols) * cellH;
            // Checker cell so transparency and white art both read.
            for (int yy = 0; yy < imgH; yy += 12)
                for (int xx = 0; xx < cellW - 4; xx += 12)
                    FillRect(sheet, cx + xx, cy + yy, std::min(12, cellW - 4 - xx), std::min(12, imgH - yy),
                             ((xx + yy) / 12) % 2 ? cellA : cellB);
            // Fits the art in 156 x 124 pixels and enlarges it at most twice: a 64 x 64 sprite
            // gets min(2.44, 1.94, 2) and becomes 124 x 124.
            double k = std::min({double(cellW - 12) / s.image.w, double(imgH - 8) / s.image.h, 2.0});
            int dw = std::max(1, int(s.image.w * k)), dh = std::max(1, int(s.image.h * k));
            Blit(sheet, s.image, cx + (cellW - 4 - dw) / 2, cy + (imgH - dh) / 2, dw, dh);
            std::string label = s.name;
            // 164 / 6 gives 27 characters a line; with two lines, a name is cut after 54.
            size_t maxChars = size_t((cellW - 4) / kGlyphAdvance);
            DrawText(sheet, cx + 1, cy + imgH + 3, label.substr(0, maxChars), text);
            if (label.size() > maxChars) DrawText(sheet, cx + 1, cy + imgH + 13, label.substr(maxChars, maxChars), text);
            ++i;
        }
        y += (i + cols - 1) / cols * cellH + margin;
    }
    return sheet;
}

}  // namespace rq::artgen

namespace rq::artgen {

namespace {

// Undoes the straight-alpha storage of Image8. Colour stored under zero alpha is multiplied away
// here.
Image ToFloat(const Image8& src) {
    Image f(src.w, src.h);
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x) {
            const uint8_t* s = src.at(x, y);
            float a = s[3] / 255.0f;
            float* p = f.at(x, y);
            for (int c = 0; c < 3; ++c) p[c] = s[c] / 255.0f * a;
            p[3] = a;
        }
    return f;
}

// One level view being composed. World coordinates are in units with y up from the bottom edge,
// while stretch and ui take screen pixels with y down. It keeps a reference to the sprite list,
// which must outlive it.
class Scene {
public:
    Scene(const std::vector<AtlasSprite>& sprites, int w, int h, double pxPerUnit)
        : sprites_(sprites), img_(w, h), k_(pxPerUnit) {}

    // Draws a sprite with its pivot at world (x, y) (y up), scaled by s.
    void place(const std::string& name, double x, double y, double s = 1, bool flip = false) {
        const AtlasSprite* sp = find(name);
        if (!sp) return;
        // Converts sprite pixels to screen pixels: at 54 pixels per unit, a sprite 128 pixels wide
        // with ppu 128 becomes 54 wide.
        double scale = k_ / sp->ppu * s;
        int w = std::max(1, int(std::lround(sp->image.w * scale))), h = std::max(1, int(std::lround(sp->image.h * scale)));
        Image f = ToFloat(sp->image).resized(w, h);
        // Mirrors by swapping columns up to the middle; with w = 5, columns 0-4 and 1-3 swap and 2
        // stays.
        if (flip)
            for (int yy = 0; yy < h; ++yy)
                for (int xx = 0; xx < w / 2; ++xx)
                    for (int c = 0; c < 4; ++c) std::swap(f.at(xx, yy)[c], f.at(w - 1 - xx, yy)[c]);
        // A mirrored sprite needs a mirrored pivot, so 0.25 from the left becomes 0.75.
        double px = x * k_ - (flip ? 1 - sp->pivot[0] : sp->pivot[0]) * w;
        // The pivot is measured from the sprite's bottom but rows count from the top. For y = 2.4
        // at 54 pixels per unit, the pivot lands at 540 - 129.6 = 410.4.
        double py = img_.h - y * k_ - (1 - sp->pivot[1]) * h;
        img_.draw(f, int(std::lround(px)), int(std::lround(py)));
    }
    // Stretches a sprite over a screen rectangle (pixels).
    void stretch(const std::string& name, int x, int y, int w, int h) {
        const AtlasSprite* sp = find(name);
        if (sp) img_.draw(ToFloat(sp->image).resized(w, h), x, y);
    }
    // Places a UI sprite at screen pixel position (centre), scaled.
    void ui(const std::string& name, double cx, double cy, double s) {
        const AtlasSprite* sp = find(name);
        if (!sp) return;
        int w = int(sp->image.w * s), h = int(sp->image.h * s);
        img_.draw(ToFloat(sp->image).resized(w, h), int(cx - w / 2.0), int(cy - h / 2.0));
    }
    [[nodiscard]] Image& image() { return img_; }

private:
    // Linear search; the first of several equal names wins, and callers skip drawing on null.
    const AtlasSprite* find(const std::string& name) const {
        for (const auto& s : sprites_)
            if (s.name == name) return &s;
        return nullptr;
    }
    const std::vector<AtlasSprite>& sprites_;
    Image img_;
    double k_;
};

}  // namespace

Image8 ScenePreview(const std::vector<AtlasSprite>& sprites, const nlohmann::json& data) {
    const int W = 960, H = 540;
    // 540 / 10 gives 54 pixels per unit, so the 960-pixel width shows about 17.8 units.
    const double k = H / 10.0;  // the camera shows 10 world units of height
    const auto& maps = data.at("maps");
    Image out(W, H * int(maps.size()));
    const char* enemiesGround[] = {"enemy_slug_walk_0", "enemy_hedgehog_walk_0", "enemy_slug_walk_1"};
    const char* enemiesAir[] = {"enemy_bee_fly_0", "enemy_bat_fly_1", "enemy_bat_fly_0"};
    const char* balls[] = {"ball_skin_00", "ball_skin_09", "ball_skin_06"};
    for (size_t m = 0; m < maps.size(); ++m) {
        std::string n = maps[m].at("name").get<std::string>();
        Scene s(sprites, W, H, k);
        // Draw order is depth order from here on: later calls cover earlier ones.
        s.stretch("bg_sky_" + n, 0, 0, W, H);
        for (int i = 0; i < 2; ++i) s.place("bg_far_" + n, 8 + i * 16, 4.6, 1.0);
        for (int i = 0; i < 2; ++i) s.place("bg_near_" + n, 6.4 + i * 12.8, 1.2, 0.8);
        const double surf = 2.4;
        // Six columns centred at x = 1 to 11, with rows at 0.4 and -1.6 under the surface.
        for (double x = 0; x < 12; x += 2)
            for (double y = surf - 2; y > -2; y -= 2) s.place("ground_fill_" + n, x + 1, y, 1.0);
        for (double x = 0; x < 12; x += 2) s.place("ground_top_" + n, x + 1, surf);
        s.place("platform_cap_" + n, 12.0 + 0.5, surf, 1, true);
        // Runs beyond the right edge of the view; Image::draw clips the excess.
        for (double x = 12.5; x < 18.5; x += 0.5) s.place("water_body_" + n, x + 0.25, 0.6, 8.0);
        for (double x = 12.5; x < 18.5; x += 2) s.place("water_surface_" + n, x + 1, surf - 0.5);
        s.place("decor_" + n + "_bush", 0.9, surf - 0.05);
        s.place("decor_" + n + "_flower", 4.6, surf - 0.05);
        s.place("decor_" + n + "_rock", 10.7, surf - 0.05);
        s.place("checkpoint_flag_raised", 11.5, surf - 0.05);
        s.place("box_crate", 8.3, surf + 0.5);
        // The modulo reuses the three choices when there are more maps.
        s.place(enemiesGround[m % 3], 6.4, surf - 0.02, 1, true);
        s.place(enemiesAir[m % 3], 15.0, 5.2, 1, true);
        s.place("platform_move", 14.5, 3.9);
        s.place("spikes", 9.5, surf);
        for (int i = 0; i < 4; ++i) s.place("coin_spin_" + std::to_string(i % 3), 4.6 + i * 0.7, 4.2 + std::sin(i * 0.9) * 0.3);
        s.place("star", 14.5, 5.2);
        // The ball: shadow, body, light, face.
        double bx = 2.8, by = surf + 0.31;
        s.place("ball_shadow", bx, surf + 0.03, 1);
        s.place(balls[m % 3], bx, by);
        s.place("ball_highlight", bx, by);
        s.place("ball_eye_open", bx + 0.02, by + 0.06);
        s.place("ball_eye_open", bx + 0.17, by + 0.06, 1, true);
        s.place("ball_mouth_smile", bx + 0.1, by - 0.1);
        // HUD.
        s.ui("ui_button_round_orange", 50, 48, 0.6);
        s.ui("icon_pause", 50, 45, 0.55);
        s.ui("icon_coin", 120, 42, 0.5);
        for (int i = 0; i < 3; ++i) s.ui(i == 0 ? "ui_star_small" : "ui_star_small_empty", W / 2.0 - 36 + i * 36, 40, 0.9);
        s.ui("ui_pad_left", 80, H - 80, 0.75);
        s.ui("ui_pad_right", 190, H - 80, 0.75);
        s.ui("ui_pad_jump", W - 90, H - 80, 0.75);
        out.draw(s.image(), 0, H * int(m));
    }
    return ToImage8(out);
}

}  // namespace rq::artgen
