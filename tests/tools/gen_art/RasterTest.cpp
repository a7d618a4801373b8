// The art pipeline does real work: coverage of filled shapes, anti-aliased edges, gradients,
// strokes, fill rules, atlas packing without overlaps, edge extrusion, and deterministic output.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "Atlas.h"
#include "Art.h"
#include "Generate.h"
#include "Raster.h"

using namespace rq::artgen;

namespace {

// Checks the drawing and packing code against values worked out by hand from geometry. The raster
// cases fill or stroke a Path on a small Canvas and read single pixels, where pixel x covers the
// span from x to x + 1 and its centre lies at x + 0.5. The atlas cases examine the rectangles from
// PackShelves and the page pixels from BuildAtlas. The last case takes real art data through
// registry, rendering and atlas in turn.
float Alpha(const Image& img, int x, int y) { return img.at(x, y)[3]; }

// Fills a white circle on an otherwise untouched square canvas, so a pixel's alpha is simply its
// coverage. The circle has to fit inside size for sums over the canvas to equal its area.
Canvas FilledCircle(double cx, double cy, double r, int size = 64) {
    Canvas c(size, size);
    Path p;
    p.circle(cx, cy, r);
    c.fill(p, Hex(0xffffff));
    return c;
}

}  // namespace

TEST(Raster, CircleIsOpaqueInsideAndEmptyOutside) {
    Canvas c = FilledCircle(32, 32, 20);
    EXPECT_FLOAT_EQ(Alpha(c, 32, 32), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(c, 20, 32), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(c, 2, 2), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(c, 32, 60), 0.0f);
    // The circle spans 12 to 52 across, so pixel 53 starts one unit beyond the edge and has to be
    // exactly empty.
    EXPECT_FLOAT_EQ(Alpha(c, 53, 32), 0.0f);
}

TEST(Raster, EdgePixelThroughTheMiddleIsHalfCovered) {
    // The right edge at x = 52.5 crosses pixel 52 in its middle.
    Canvas c = FilledCircle(32, 32.5, 20.5);
    EXPECT_NEAR(Alpha(c, 52, 32), 0.5f, 0.08f);
    EXPECT_GT(Alpha(c, 51, 32), 0.95f);
    EXPECT_LT(Alpha(c, 53, 32), 0.02f);
}

TEST(Raster, TotalCoverageMatchesTheArea) {
    Canvas c = FilledCircle(40.3, 38.7, 25.2, 96);
    double sum = 0;
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) sum += Alpha(c, x, y);
    // The area is about 1995 pixels, so 0.4 percent allows an error of about 8. The fractional
    // centre and radius keep the edge off the pixel grid.
    EXPECT_NEAR(sum, kPi * 25.2 * 25.2, kPi * 25.2 * 25.2 * 0.004);
}

TEST(Raster, SlantedEdgeIsAntiAliased) {
    Canvas c(32, 32);
    Path p;
    p.polygon({{2, 2}, {30, 8}, {20, 30}});
    c.fill(p, Hex(0xff0000));
    int partial = 0;
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            float a = Alpha(c, x, y);
            if (a > 0.05f && a < 0.95f) ++partial;
        }
    EXPECT_GT(partial, 20);
    // Colour is unpremultiplied back to pure red on an edge pixel.
    for (int x = 0; x < c.w; ++x)
        if (Alpha(c, x, 5) > 0.1f && Alpha(c, x, 5) < 0.9f) {
            Color col = c.get(x, 5);
            EXPECT_NEAR(col.r, 1.0f, 1e-4f);
            EXPECT_NEAR(col.g, 0.0f, 1e-4f);
        }
}

TEST(Raster, LinearGradientHitsItsEndpoints) {
    Canvas c(100, 4);
    Path p;
    p.rect(0, 0, 100, 4);
    // The end points are the centres of the first and last pixels, so those two take the pure
    // colours. Pixel 50 lies at 50 / 99, about 0.505, well within the tolerance.
    c.fill(p, Paint::Linear({0.5, 0}, {99.5, 0}, Hex(0xff0000), Hex(0x0000ff)));
    Color a = c.get(0, 1), b = c.get(99, 1), m = c.get(50, 1);
    EXPECT_NEAR(a.r, 1.0f, 1e-3f);
    EXPECT_NEAR(a.b, 0.0f, 1e-3f);
    EXPECT_NEAR(b.r, 0.0f, 1e-3f);
    EXPECT_NEAR(b.b, 1.0f, 1e-3f);
    EXPECT_NEAR(m.r, 0.5f, 0.02f);
    EXPECT_NEAR(m.b, 0.5f, 0.02f);
}

TEST(Raster, RadialGradientRunsFromCentreToRadius) {
    Canvas c(64, 64);
    Path p;
    p.rect(0, 0, 64, 64);
    c.fill(p, Paint::Radial({32, 32}, 30, Hex(0xffffff), Hex(0x000000)));
    // The centre of this pixel is 0.7 from the gradient's centre, so it is already slightly dark:
    // 1 - 0.7 / 30 is about 0.98.
    EXPECT_GT(c.get(32, 32).r, 0.95f);
    // This pixel's centre is 30.5 away, just past the radius, where the end colour has to
    // continue.
    EXPECT_LT(c.get(1, 32).r, 0.02f);
    EXPECT_NEAR(c.get(47, 32).r, 0.5f, 0.05f);
}

TEST(Raster, StrokeCoversItsWidthWithRoundCaps) {
    Canvas c(64, 32);
    Path p;
    p.moveTo(10, 16).lineTo(50, 16);
    c.stroke(p, 6, Hex(0xffffff));
    EXPECT_FLOAT_EQ(Alpha(c, 30, 16), 1.0f);
    // A width of 6 reaches 3 to each side of y = 16, so rows 13 to 18 are covered and row 22 is
    // clear.
    EXPECT_FLOAT_EQ(Alpha(c, 30, 14), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(c, 30, 22), 0.0f);
    EXPECT_GT(Alpha(c, 8, 16), 0.9f);   // round cap beyond the end point
    // The cap has radius 3 and ends at x = 7, so pixel 5 has to stay empty.
    EXPECT_FLOAT_EQ(Alpha(c, 5, 16), 0.0f);
}

TEST(Raster, EvenOddLeavesAHole) {
    Canvas c(64, 64);
    Path p;
    p.circle(32, 32, 28).circle(32, 32, 12);
    c.fill(p, Paint::Solid(Hex(0xffffff)), FillRule::EvenOdd);
    // The centre lies inside both circles, an even count, so it is left out. The pixel below is
    // about 20 from the centre, inside the large circle only.
    EXPECT_FLOAT_EQ(Alpha(c, 32, 32), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(c, 32, 12), 1.0f);
}

TEST(Raster, SourceOverCompositing) {
    Canvas c(8, 8);
    Path p;
    p.rect(0, 0, 8, 8);
    c.fill(p, Hex(0x0000ff));
    // Half red over opaque blue gives red 0.5, blue 1 x (1 - 0.5) = 0.5 and alpha 0.5 + 1 x 0.5 =
    // 1.
    c.fill(p, Hex(0xff0000, 0.5f));
    Color col = c.get(4, 4);
    EXPECT_NEAR(col.a, 1.0f, 1e-5f);
    EXPECT_NEAR(col.r, 0.5f, 1e-5f);
    EXPECT_NEAR(col.b, 0.5f, 1e-5f);
}

TEST(Raster, ClipLimitsDrawing) {
    Canvas c(32, 32);
    // Saved before the clip is set, so that restore returns to the unclipped state.
    c.save();
    Path clip;
    clip.rect(0, 0, 16, 32);
    c.clip(clip);
    Path all;
    all.rect(0, 0, 32, 32);
    c.fill(all, Hex(0xffffff));
    c.restore();
    EXPECT_FLOAT_EQ(Alpha(c, 8, 8), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(c, 24, 8), 0.0f);
}

TEST(Raster, PeriodicNoiseTiles) {
    for (double y = 0; y < 8; y += 0.7)
        EXPECT_NEAR(ValueNoise(0.3, y, 5, 8), ValueNoise(8.3, y, 5, 8), 1e-6);
}

TEST(Atlas, PackingHasNoOverlapsAndStaysInsideItsPages) {
    // A fixed seed keeps the sizes the same from run to run, so a failing pair can be reproduced.
    Rng rng(1234);
    std::vector<PackItem> items;
    for (int i = 0; i < 400; ++i) items.push_back({rng.rangeInt(4, 300), rng.rangeInt(4, 300)});
    // One very wide item among the small ones: with padding on both sides it still has to fit
    // within kMaxPageSize.
    items.push_back({2040, 100});
    PackResult r = PackShelves(items);
    ASSERT_EQ(r.rects.size(), items.size());
    EXPECT_GT(r.pageSizes.size(), 1u);
    for (size_t i = 0; i < items.size(); ++i) {
        const auto& a = r.rects[i];
        // Stops the test on a bad page number, because the checks below index pageSizes with it.
        ASSERT_LT(size_t(a.page), r.pageSizes.size());
        // A rectangle gives the position of the sprite itself. Its padding lies outside, so that
        // has to fit on the page as well.
        EXPECT_GE(a.x - kPadding, 0);
        EXPECT_GE(a.y - kPadding, 0);
        EXPECT_LE(a.x + items[i].w + kPadding, r.pageSizes[size_t(a.page)][0]);
        EXPECT_LE(a.y + items[i].h + kPadding, r.pageSizes[size_t(a.page)][1]);
        EXPECT_LE(r.pageSizes[size_t(a.page)][0], kMaxPageSize);
        EXPECT_LE(r.pageSizes[size_t(a.page)][1], kMaxPageSize);
        for (size_t j = i + 1; j < items.size(); ++j) {
            const auto& b = r.rects[j];
            if (a.page != b.page) continue;
            // Padded cells must not overlap.
            bool apart = a.x + items[i].w + kPadding <= b.x - kPadding || b.x + items[j].w + kPadding <= a.x - kPadding ||
                         a.y + items[i].h + kPadding <= b.y - kPadding || b.y + items[j].h + kPadding <= a.y - kPadding;
            EXPECT_TRUE(apart) << "items " << i << " and " << j;
        }
    }
}

// Every page pixel is held by the graphics driver while the page is in use: the packing must not
// leave a third of a page empty. The sizes are those of a map theme's page, which a page width
// picked near the square root of the area packed into 1840 x 1004 (35 % more than needed).
TEST(Atlas, PagesWasteLittleArea) {
    const std::vector<PackItem> theme = {{1024, 384}, {1024, 384}, {16, 512}, {160, 104}, {64, 92}, {100, 76},
                                         {256, 256}, {256, 96},   {384, 296}, {64, 96},   {64, 64}, {256, 48}};
    long long cells = 0;
    // Counts each sprite with its padding on both sides, the least area a page could need. The
    // page may exceed that by less than 30 percent.
    for (const PackItem& it : theme) cells += (long long)(it.w + 2 * kPadding) * (it.h + 2 * kPadding);
    PackResult r = PackShelves(theme);
    ASSERT_EQ(r.pageSizes.size(), 1u);
    const long long page = (long long)r.pageSizes[0][0] * r.pageSizes[0][1];
    EXPECT_LT(page, cells * 13 / 10) << r.pageSizes[0][0] << " x " << r.pageSizes[0][1];
    // Deterministic: the same sprites give the same pages.
    PackResult again = PackShelves(theme);
    EXPECT_EQ(again.pageSizes, r.pageSizes);
}

TEST(Atlas, ExtrudesEdgesIntoThePadding) {
    std::vector<AtlasSprite> sprites(2);
    for (int k = 0; k < 2; ++k) {
        sprites[size_t(k)].name = "s" + std::to_string(k);
        sprites[size_t(k)].group = "page";
        sprites[size_t(k)].image = Image8(5, 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x) {
                uint8_t* p = sprites[size_t(k)].image.at(x, y);
                // Red encodes the column and the sprite, green the row. In sprite 1 red runs 1,
                // 41, 81, 121, 161, so padding copied from the wrong column or the wrong sprite
                // shows up as a different value.
                p[0] = uint8_t(x * 40 + k);
                p[1] = uint8_t(y * 60);
                p[2] = 7;
                p[3] = 255;
            }
    }
    sprites[1].border = std::array<int, 4>{1, 1, 1, 1};
    Atlas atlas = BuildAtlas(sprites);
    ASSERT_EQ(atlas.pages.size(), 1u);
    const auto& js = atlas.index.at("sprites");
    EXPECT_TRUE(js.at("s1").contains("border"));
    EXPECT_FALSE(js.at("s0").contains("border"));
    for (const auto& e : atlas.entries) {
        const Image8& page = atlas.pages[size_t(e.page)];
        // Steps through the full depth of the padding, comparing each pixel with the nearest edge
        // pixel on the left, right and bottom. The diagonal check makes sure the corner is filled
        // too.
        for (int d = 1; d <= kPadding; ++d) {
            EXPECT_EQ(page.at(e.x - d, e.y)[0], page.at(e.x, e.y)[0]);
            EXPECT_EQ(page.at(e.x + e.w - 1 + d, e.y + 1)[0], page.at(e.x + e.w - 1, e.y + 1)[0]);
            EXPECT_EQ(page.at(e.x + 2, e.y + e.h - 1 + d)[1], page.at(e.x + 2, e.y + e.h - 1)[1]);
            EXPECT_EQ(page.at(e.x - d, e.y - d)[3], 255);
        }
    }
}

TEST(Art, BallFamilyIsDeterministicAndWellFormed) {
    std::ifstream in(std::string(RQ_SOURCE_ASSETS) + "/Art/art.json");
    // Has to stop here, since parsing an unreadable stream would throw instead of giving a clear
    // failure.
    ASSERT_TRUE(in.good());
    nlohmann::json data = nlohmann::json::parse(in);
    Registry reg;
    AddBall(reg, data);
    ASSERT_GE(reg.all().size(), 14u + 10u);
    auto a = RenderAll(reg, 2);
    auto b = RenderAll(reg, 1);
    ASSERT_EQ(a.size(), b.size());
    // Compares the pixel data in order, so the two runs must agree on the sequence of sprites as
    // well as on their content.
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].image.px, b[i].image.px) << a[i].name;
    // A skin is opaque at its centre and transparent in its corners.
    const Image8& skin = a[0].image;
    EXPECT_EQ(skin.at(skin.w / 2, skin.h / 2)[3], 255);
    EXPECT_EQ(skin.at(0, 0)[3], 0);
    Atlas atlas = BuildAtlas(a);
    // The index is keyed by sprite name, so equal counts also show that no two sprites share a
    // name.
    EXPECT_EQ(atlas.index.at("sprites").size(), a.size());
    EXPECT_EQ(atlas.index.at("sprites").at("ball_skin_00").at("ppu"), kPpuBall);
}
