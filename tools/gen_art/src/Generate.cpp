#include "Generate.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "Font.h"

namespace rq::artgen {

std::vector<AtlasSprite> RenderAll(const Registry& reg, int threads) {
    const auto& defs = reg.all();
    std::vector<AtlasSprite> out(defs.size());
    std::atomic<size_t> next{0};
    auto work = [&]() {
        for (size_t i = next++; i < defs.size(); i = next++) {
            const SpriteDef& d = defs[i];
            Canvas c(d.w, d.h);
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
    for (int t = 1; t < std::max(1, threads); ++t) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
    return out;
}

namespace {

void FillRect(Image8& img, int x0, int y0, int w, int h, const uint8_t c[4]) {
    for (int y = std::max(0, y0); y < std::min(img.h, y0 + h); ++y)
        for (int x = std::max(0, x0); x < std::min(img.w, x0 + w); ++x) std::copy(c, c + 4, img.at(x, y));
}

// Blends src (straight alpha) scaled to dw x dh at (dx, dy) over the opaque sheet.
void Blit(Image8& dst, const Image8& src, int dx, int dy, int dw, int dh) {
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
            for (int c = 0; c < 3; ++c)
                d[c] = uint8_t(std::clamp(int(std::lround((p[c] + d[c] / 255.0f * (1 - p[3])) * 255)), 0, 255));
        }
}

}  // namespace

Image8 ContactSheet(const std::vector<AtlasSprite>& sprites) {
    const int cellW = 168, imgH = 132, cellH = imgH + 26, cols = 12, margin = 12, headerH = 28;
    // Sprites grouped by page, in order of first appearance.
    std::vector<std::string> groups;
    for (const auto& s : sprites)
        if (std::find(groups.begin(), groups.end(), s.group) == groups.end()) groups.push_back(s.group);
    int height = margin;
    for (const auto& g : groups) {
        int n = int(std::count_if(sprites.begin(), sprites.end(), [&](const AtlasSprite& s) { return s.group == g; }));
        height += headerH + (n + cols - 1) / cols * cellH + margin;
    }
    Image8 sheet(margin * 2 + cols * cellW, height);
    const uint8_t bg[4] = {74, 78, 92, 255}, cellA[4] = {96, 101, 116, 255}, cellB[4] = {88, 93, 108, 255};
    const uint8_t text[4] = {236, 238, 244, 255}, head[4] = {255, 214, 102, 255};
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
            double k = std::min({double(cellW - 12) / s.image.w, double(imgH - 8) / s.image.h, 2.0});
            int dw = std::max(1, int(s.image.w * k)), dh = std::max(1, int(s.image.h * k));
            Blit(sheet, s.image, cx + (cellW - 4 - dw) / 2, cy + (imgH - dh) / 2, dw, dh);
            std::string label = s.name;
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
