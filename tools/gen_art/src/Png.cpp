/*
 * Converts premultiplied float images to straight-alpha bytes and moves those bytes to and from
 * PNG files through libpng's simplified API. Conversion quantises the visible pixels first and
 * then spreads their colour outwards, so the second step depends on the first. File functions
 * return false and fill error on failure.
 */
#include "Png.h"

#include <png.h>

#include <algorithm>
#include <cmath>

namespace rq::artgen {

Image8 ToImage8(const Image& img) {
    // 4x4 Bayer matrix, centred on zero, in units of one 8-bit step.
    static const float kBayer[16] = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
    Image8 out(img.w, img.h);
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            const float* p = img.at(x, y);
            uint8_t* d = out.at(x, y);
            float a = std::clamp(p[3], 0.0f, 1.0f);
            int a8 = int(std::lround(a * 255.0f));
            // Leaves the pixel zeroed for the spreading step, and keeps zero alpha out of the
            // division below.
            if (a8 == 0) continue;
            // Ranges from -0.469 to +0.469, less than half a step, so a colour that is already an
            // exact byte value survives rounding.
            float dither = (kBayer[(y & 3) * 4 + (x & 3)] + 0.5f) / 16.0f - 0.5f;
            for (int c = 0; c < 3; ++c) {
                float v = std::clamp(p[c] / p[3], 0.0f, 1.0f) * 255.0f + dither;
                d[c] = uint8_t(std::clamp(int(std::lround(v)), 0, 255));
            }
            d[3] = uint8_t(a8);
        }
    // Bleed colour into transparent pixels (alpha stays 0).
    std::vector<uint8_t> known(size_t(out.w) * out.h);
    for (size_t i = 0; i < known.size(); ++i) known[i] = out.px[i * 4 + 3] > 0;
    for (int pass = 0; pass < 4; ++pass) {
        // A pass reads only pixels known when it began, so colour grows by one ring per pass
        // whatever the scan order, four rings at most.
        std::vector<uint8_t> next = known;
        bool any = false;
        for (int y = 0; y < out.h; ++y)
            for (int x = 0; x < out.w; ++x) {
                size_t i = size_t(y) * out.w + x;
                if (known[i]) continue;
                int sum[3] = {0, 0, 0}, n = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        int xx = x + dx, yy = y + dy;
                        if (xx < 0 || yy < 0 || xx >= out.w || yy >= out.h) continue;
                        size_t j = size_t(yy) * out.w + xx;
                        if (!known[j]) continue;
                        for (int c = 0; c < 3; ++c) sum[c] += out.px[j * 4 + c];
                        ++n;
                    }
                if (n == 0) continue;
                for (int c = 0; c < 3; ++c) out.px[i * 4 + c] = uint8_t(sum[c] / n);
                next[i] = 1;
                any = true;
            }
        known.swap(next);
        if (!any) break;
    }
    return out;
}

bool WritePng(const std::string& path, const Image8& img, std::string& error) {
    // The simplified API keeps libpng's longjmp error handling inside libpng and writes no time
    // stamp, so the same pixels always give the same bytes.
    png_image pi{};
    pi.version = PNG_IMAGE_VERSION;
    pi.width = png_uint_32(img.w);
    pi.height = png_uint_32(img.h);
    pi.format = PNG_FORMAT_RGBA;
    // A row stride of 0 tells libpng that the rows are tightly packed, as in Image8.
    if (!png_image_write_to_file(&pi, path.c_str(), 0, img.px.data(), 0, nullptr)) {
        error = "cannot write " + path + ": " + pi.message;
        png_image_free(&pi);
        return false;
    }
    return true;
}

bool ReadPng(const std::string& path, Image8& img, std::string& error) {
    png_image pi{};
    pi.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&pi, path.c_str())) {
        error = "cannot read " + path;
        return false;
    }
    // Setting the format between the two read calls makes libpng convert other pixel layouts to
    // the four bytes that Image8 holds.
    pi.format = PNG_FORMAT_RGBA;
    // Replaces the caller's image before decoding, so its old content is gone even if decoding
    // fails.
    img = Image8(int(pi.width), int(pi.height));
    if (!png_image_finish_read(&pi, nullptr, img.px.data(), 0, nullptr)) {
        error = "cannot decode " + path;
        return false;
    }
    return true;
}

}  // namespace rq::artgen
