// Nine-sliced panels at the fractional canvas scales of real screens (1560x720 gives 1.104 canvas
// pixels a unit, 960x720 0.866): the slices must meet without a seam, both as geometry and as
// pixels drawn by SDL's software renderer, the one headless runs and screenshots use.
#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <cmath>
#include <set>

#include "RenderTestUtil.h"
#include "engine/render/DrawList.h"

namespace {

struct Scale {
    const char* name;
    float k;        // pixels per local unit
    float ox, oy;   // where the local origin lands, in pixels
};

class SlicedSeamTest : public ::testing::TestWithParam<Scale> {
protected:
    void SetUp() override {
        rq::SpriteAtlas::Clear();
        // A 12 px sprite with a 4 px red ring around blue.
        panel = rqtest::FramedSprite("seam_panel", 12, 4, 0xFF0000FFu, 0x0000FFFFu, 100);
    }
    void TearDown() override { rq::SpriteAtlas::Clear(); }

    // A panel of 301 x 93 local units at (10.3, 7.7), with borders 0.7 units a pixel.
    void Queue(rq::DrawList& list, int targetH) const {
        const Scale& s = GetParam();
        list.SetTransform(rq::Affine2D::FlipY(float(targetH)) * rq::Affine2D::Translate({s.ox, s.oy}) *
                          rq::Affine2D::Scale({s.k, s.k}));
        list.Sliced(*panel, rq::Rect{10.3f, 7.7f, 301.0f, 93.0f}, rq::Color::White(), 0.7f);
    }

    const rq::Sprite* panel = nullptr;
};

TEST_P(SlicedSeamTest, SlicesMeetOnWholePixelsAndReadWholeTexels) {
    rq::DrawList list;
    Queue(list, 400);
    const std::vector<rq::DrawVertex>& v = list.vertices();
    ASSERT_EQ(v.size(), 36u);  // nine quads
    std::set<float> xs, ys;
    for (const rq::DrawVertex& p : v) {
        EXPECT_EQ(p.x, std::round(p.x)) << p.x;
        EXPECT_EQ(p.y, std::round(p.y)) << p.y;
        xs.insert(p.x);
        ys.insert(p.y);
        // Texel boundaries as a renderer that truncates u * size finds them: 0, 4, 8 or 12.
        int tu = int(p.u * float(panel->texture->width())), tv = int(p.v * float(panel->texture->height()));
        EXPECT_TRUE(tu == 0 || tu == 4 || tu == 8 || tu == 12) << p.u;
        EXPECT_TRUE(tv == 0 || tv == 4 || tv == 8 || tv == 12) << p.v;
    }
    // Four shared lines each way: neighbouring slices use the very same edge, no gap, no overlap.
    EXPECT_EQ(xs.size(), 4u);
    EXPECT_EQ(ys.size(), 4u);
}

TEST_P(SlicedSeamTest, TheSoftwareRendererLeavesNoSeamBetweenSlices) {
    constexpr int kW = 420, kH = 140;
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surf, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surf);
    ASSERT_NE(renderer, nullptr);
    {
        rq::TextureUploads uploads(renderer);
        rq::TextureUploads::Register(renderer, &uploads);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        rq::DrawList list;
        Queue(list, kH);
        // The panel's pixel box, from its outer vertices.
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        for (const rq::DrawVertex& p : list.vertices())
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        list.Flush(renderer);
        SDL_RenderPresent(renderer);
        rq::TextureUploads::Unregister(renderer);

        auto at = [&](int x, int y) {
            const auto* p = static_cast<const uint8_t*>(surf->pixels) + y * surf->pitch + x * 4;
            return std::array<int, 3>{p[0], p[1], p[2]};
        };
        int holes = 0;
        for (int y = int(y0); y < int(y1); ++y)
            for (int x = int(x0); x < int(x1); ++x) {
                auto c = at(x, y);
                holes += (c[0] + c[1] + c[2] < 60) ? 1 : 0;  // background showing through
            }
        EXPECT_EQ(holes, 0) << "panel box " << x0 << ".." << x1 << " x " << y0 << ".." << y1;
        // Just outside the box nothing was drawn.
        EXPECT_LT(at(int(x1) + 1, int((y0 + y1) / 2))[0], 30);
        EXPECT_LT(at(int(x0) - 1, int((y0 + y1) / 2))[0], 30);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surf);
}

INSTANTIATE_TEST_SUITE_P(CanvasScales, SlicedSeamTest,
                         ::testing::Values(Scale{"Whole", 1.0f, 0.0f, 0.0f}, Scale{"Wide1560", 1.10397f, 3.37f, 1.61f},
                                           Scale{"Narrow960", 0.866025f, 0.45f, 2.9f},
                                           Scale{"Odd", 1.21875f, 0.77f, 0.13f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
