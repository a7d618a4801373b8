// A tiny built-in 5x7 bitmap font for labelling the contact sheet.
#pragma once

#include <string>

#include "Png.h"

namespace rq::artgen {

constexpr int kGlyphW = 5, kGlyphH = 7, kGlyphAdvance = 6;

// Draws text with its top-left at (x, y), each font pixel a scale x scale block.
void DrawText(Image8& img, int x, int y, const std::string& text, const uint8_t rgba[4], int scale = 1);
[[nodiscard]] int TextWidth(const std::string& text, int scale = 1);

}  // namespace rq::artgen
