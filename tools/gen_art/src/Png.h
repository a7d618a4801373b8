// PNG output of float images: unpremultiplied, dithered to 8 bits, no time stamps (deterministic).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Raster.h"

namespace rq::artgen {

// 8-bit straight-alpha RGBA pixels.
struct Image8 {
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    Image8() = default;
    Image8(int width, int height) : w(width), h(height), px(size_t(width) * height * 4, 0) {}
    [[nodiscard]] uint8_t* at(int x, int y) { return &px[(size_t(y) * w + x) * 4]; }
    [[nodiscard]] const uint8_t* at(int x, int y) const { return &px[(size_t(y) * w + x) * 4]; }
};

// Converts with a small ordered dither against gradient banding; fully transparent pixels take the
// colour of their nearest visible neighbours (a few pixels deep) so filtering never pulls in black.
[[nodiscard]] Image8 ToImage8(const Image& img);

// Writes the image; returns false with a message in error on failure.
bool WritePng(const std::string& path, const Image8& img, std::string& error);
bool ReadPng(const std::string& path, Image8& img, std::string& error);

}  // namespace rq::artgen
