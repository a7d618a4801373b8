#include "Png.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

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
            if (a8 == 0) continue;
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
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        error = "cannot open " + path + " for writing";
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        error = "libpng failed writing " + path;
        return false;
    }
    png_init_io(png, f);
    png_set_compression_level(png, 6);
    png_set_IHDR(png, info, png_uint_32(img.w), png_uint_32(img.h), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < img.h; ++y) png_write_row(png, img.px.data() + size_t(y) * img.w * 4);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return true;
}

bool ReadPng(const std::string& path, Image8& img, std::string& error) {
    png_image pi{};
    pi.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&pi, path.c_str())) {
        error = "cannot read " + path;
        return false;
    }
    pi.format = PNG_FORMAT_RGBA;
    img = Image8(int(pi.width), int(pi.height));
    if (!png_image_finish_read(&pi, nullptr, img.px.data(), 0, nullptr)) {
        error = "cannot decode " + path;
        return false;
    }
    return true;
}

}  // namespace rq::artgen
