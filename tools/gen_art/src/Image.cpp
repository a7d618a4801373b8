// Images: pixel access, blur, compositing, resampling and tinting of rasterised pictures.
#include "Raster.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace rq::artgen {

// Pixels are stored premultiplied, so colour is divided by alpha: (0.25, 0, 0, 0.5) reads as (0.5,
// 0, 0, 0.5). Zero alpha returns early to avoid dividing by it.
Color Image::get(int x, int y) const {
    const float* p = at(x, y);
    if (p[3] <= 0) return {0, 0, 0, 0};
    return {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
}

void Image::clear(Color c) {
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = c.r * c.a;
        px[i + 1] = c.g * c.a;
        px[i + 2] = c.b * c.a;
        px[i + 3] = c.a;
    }
}

void Image::blur(double radius) {
    // Three box blurs in a row approximate a Gaussian. Radius 5 gives r = 3, a window of 7 pixels;
    // even radius 0 still blurs with r = 1.
    int r = std::max(1, int(std::lround(radius / 1.7)));
    std::vector<float> tmp(px.size());
    auto pass = [&](bool horiz) {
        int len = horiz ? w : h, lines = horiz ? h : w;
        // The divisor stays the same at the borders, so pixels outside count as transparent and
        // edges fade.
        const float inv = 1.0f / float(2 * r + 1);
        for (int l = 0; l < lines; ++l) {
            auto idx = [&](int i) { return horiz ? (size_t(l) * w + i) * 4 : (size_t(i) * w + l) * 4; };
            float acc[4] = {0, 0, 0, 0};
            for (int i = -r; i <= r; ++i)
                if (i >= 0 && i < len)
                    for (int c = 0; c < 4; ++c) acc[c] += px[idx(i) + c];
            for (int i = 0; i < len; ++i) {
                for (int c = 0; c < 4; ++c) tmp[idx(i) + c] = acc[c] * inv;
                // Slides the running sum one pixel, which makes the cost independent of r: with r
                // = 2, going from 5 to 6 adds pixel 8 and drops pixel 3.
                int add = i + r + 1, sub = i - r;
                if (add < len)
                    for (int c = 0; c < 4; ++c) acc[c] += px[idx(add) + c];
                if (sub >= 0)
                    for (int c = 0; c < 4; ++c) acc[c] -= px[idx(sub) + c];
            }
        }
        px.swap(tmp);
    };
    for (int k = 0; k < 3; ++k) {
        pass(true);
        pass(false);
    }
    // Repeated adding and subtracting can leave tiny negative values from rounding.
    for (float& v : px) v = std::max(0.0f, v);
}

// Source-over on premultiplied pixels, clipped to this image. Opacity must scale colour and alpha
// alike.
void Image::draw(const Image& src, int dx, int dy, float opacity) {
    for (int y = 0; y < src.h; ++y) {
        int ty = y + dy;
        if (ty < 0 || ty >= h) continue;
        for (int x = 0; x < src.w; ++x) {
            int tx = x + dx;
            if (tx < 0 || tx >= w) continue;
            const float* s = src.at(x, y);
            float a = s[3] * opacity;
            if (a <= 0) continue;
            float* d = at(tx, ty);
            float k = 1 - a;
            for (int c = 0; c < 3; ++c) d[c] = s[c] * opacity + d[c] * k;
            d[3] = a + d[3] * k;
        }
    }
}

Image Image::resized(int nw, int nh) const {
    Image out(nw, nh);
    double sx = double(w) / nw, sy = double(h) / nh;
    // Shrinking averages several bilinear samples per pixel so that no source detail is skipped:
    // 100 to 30 pixels uses 4 across. Enlarging uses one.
    int kx = std::max(1, int(std::ceil(sx))), ky = std::max(1, int(std::ceil(sy)));
    auto sample = [&](double fx, double fy, float* acc) {
        // Pixel centres lie at half coordinates, so this shift keeps the picture from moving.
        fx -= 0.5;
        fy -= 0.5;
        int ix = int(std::floor(fx)), iy = int(std::floor(fy));
        float tx = float(fx - ix), ty = float(fy - iy);
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 2; ++i) {
                int xx = std::clamp(ix + i, 0, w - 1), yy = std::clamp(iy + j, 0, h - 1);
                float wgt = (i ? tx : 1 - tx) * (j ? ty : 1 - ty);
                const float* p = at(xx, yy);
                for (int c = 0; c < 4; ++c) acc[c] += p[c] * wgt;
            }
    };
    for (int y = 0; y < nh; ++y)
        for (int x = 0; x < nw; ++x) {
            float acc[4] = {0, 0, 0, 0};
            for (int j = 0; j < ky; ++j)
                for (int i = 0; i < kx; ++i) sample((x + (i + 0.5) / kx) * sx, (y + (j + 0.5) / ky) * sy, acc);
            float* d = out.at(x, y);
            for (int c = 0; c < 4; ++c) d[c] = acc[c] / float(kx * ky);
        }
    return out;
}

// Replaces the colour and keeps the shape: old alpha times c.a becomes the new alpha.
void Image::tint(Color c) {
    for (size_t i = 0; i < px.size(); i += 4) {
        float a = px[i + 3] * c.a;
        px[i] = c.r * a;
        px[i + 1] = c.g * a;
        px[i + 2] = c.b * a;
        px[i + 3] = a;
    }
}

}  // namespace rq::artgen
