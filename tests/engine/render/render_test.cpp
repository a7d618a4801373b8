#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>

#include "RenderTestUtil.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using rqtest::Near;
using rqtest::RenderTest;
const rq::Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kBlack{0, 0, 0};

rq::SpriteRenderer* Place(const std::string& sprite, rq::Vector3 pos, const std::string& layer = "Default",
                          int order = 0) {
    auto* go = rq::GameObject::Create(sprite);
    go->transform()->SetPosition(pos);
    auto* sr = go->AddComponent<rq::SpriteRenderer>();
    sr->SetSprite(sprite);
    sr->SetSortingLayerName(layer);
    sr->SetSortingOrder(order);
    return sr;
}

TEST_F(RenderTest, CameraMapsWorldPointsToPixelsBothWays) {
    // 200 x 100 target, size 5: the view spans x -10..10 and y -5..5 around (2, 1).
    rq::Camera* cam = MakeCamera(2, 1, 5);
    rq::Camera::SetTargetSize(200, 100);
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
    rq::Vector3 s = cam->WorldToScreenPoint({7, 3.5f, 0});
    EXPECT_NEAR(s.x, 150, 1e-3);
    EXPECT_NEAR(s.y, 75, 1e-3);  // screen points count from the bottom
    rq::Vector3 w = cam->ScreenToWorldPoint({50, 25, 10});
    EXPECT_NEAR(w.x, -3, 1e-4);
    EXPECT_NEAR(w.y, -1.5f, 1e-4);
    rq::Camera::SetTargetSize(0, 0);

    // A 1 x 1 unit red square at world (7, 3.5) lands on pixel (150, 100 - 75) of the picture.
    rqtest::SolidSprite("red", 10, 10, 0xFF0000FFu);
    Place("red", {7, 3.5f, 0});
    Frame();
    rq::FrameImage img = Shot(200, 100);
    EXPECT_TRUE(Near(img.At(150, 25), kRed));
    EXPECT_TRUE(Near(img.At(146, 25), kRed));   // 1 unit = 10 px: spans 145..154
    EXPECT_TRUE(Near(img.At(143, 25), kBlack));
    EXPECT_TRUE(Near(img.At(150, 32), kBlack));
}

TEST_F(RenderTest, SortingLayersThenOrderThenDepthDecideWhatIsOnTop) {
    MakeCamera(0, 0, 5);
    rqtest::SolidSprite("red", 10, 10, 0xFF0000FFu);
    rqtest::SolidSprite("green", 10, 10, 0x00FF00FFu);
    rqtest::SolidSprite("blue", 10, 10, 0x0000FFFFu);
    // Created front-most first, so submission order alone would get every case wrong.
    Place("red", {-5, 0, 0}, "Player", 0);
    Place("green", {-5, 0, 0}, "Background", 50);
    Place("green", {0, 0, 0}, "Default", 2);
    Place("blue", {0, 0, 0}, "Default", 1);
    Place("blue", {5, 0, -1}, "Default", 0);  // nearer the camera
    Place("red", {5, 0, 3}, "Default", 0);
    Frame();
    rq::FrameImage img = Shot(200, 100);
    EXPECT_TRUE(Near(img.At(50, 50), kRed));    // Player above Background whatever the order
    EXPECT_TRUE(Near(img.At(100, 50), kGreen));  // order 2 above order 1
    EXPECT_TRUE(Near(img.At(150, 50), kBlue));   // same layer and order: nearer z on top
}

TEST_F(RenderTest, SlicedSpriteKeepsItsCornersAndStretchesItsMiddle) {
    MakeCamera(0, 0, 5);
    // 20 px sprite, 4 px red frame, blue inside, 10 px per unit: border = 0.4 units.
    rqtest::FramedSprite("panel", 20, 4, 0xFF0000FFu, 0x0000FFFFu, 10);
    auto* sr = Place("panel", {0, 0, 0});
    sr->SetDrawMode(rq::SpriteRenderer::DrawMode::Sliced);
    sr->SetSize({8, 6});
    Frame();
    rq::FrameImage img = Shot(200, 100);  // 10 px per unit: the panel spans x 60..140, y 20..80
    // Frame stays 4 px wide at every edge (stretching would make it 16 px wide horizontally).
    EXPECT_TRUE(Near(img.At(61, 50), kRed));
    EXPECT_TRUE(Near(img.At(63, 50), kRed));
    EXPECT_TRUE(Near(img.At(66, 50), kBlue));
    EXPECT_TRUE(Near(img.At(100, 21), kRed));
    EXPECT_TRUE(Near(img.At(100, 26), kBlue));
    EXPECT_TRUE(Near(img.At(138, 78), kRed));
    EXPECT_TRUE(Near(img.At(135, 75), kBlue));
    EXPECT_TRUE(Near(img.At(58, 50), kBlack));

    // Smaller than its borders: the corners shrink together instead of overlapping.
    sr->SetSize({0.4f, 0.4f});
    img = Shot(200, 100);
    EXPECT_TRUE(Near(img.At(99, 49), kRed));
    EXPECT_TRUE(Near(img.At(103, 50), kBlack));
}

TEST_F(RenderTest, TintFlipAlphaAndGrayscale) {
    MakeCamera(0, 0, 5, kBlack);
    rqtest::SolidSprite("red", 10, 10, 0xFF0000FFu);
    rqtest::SolidSprite("white", 10, 10, 0xFFFFFFFFu);
    auto* tinted = Place("white", {-5, 0, 0});
    tinted->SetColor({0, 0, 1, 1});
    auto* half = Place("white", {0, 0, 0});
    half->SetColor({1, 1, 1, 0.5f});
    auto* gray = Place("red", {5, 0, 0});
    gray->SetMaterial(rq::Material::Grayscale());
    Frame();
    rq::FrameImage img = Shot(200, 100);
    EXPECT_TRUE(Near(img.At(50, 50), kBlue));
    EXPECT_TRUE(Near(img.At(100, 50), {0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(Near(img.At(150, 50), {0.299f, 0.299f, 0.299f}));
}

TEST_F(RenderTest, FlipMirrorsAroundThePivot) {
    MakeCamera(0, 0, 5);
    // Pivot at the left edge: the sprite extends to the right, flipped to the left.
    rqtest::SolidSprite("bar", 20, 10, 0x00FF00FFu, 10, {0, 0.5f});
    auto* sr = Place("bar", {0, 0, 0});
    Frame();
    rq::FrameImage img = Shot(200, 100);
    EXPECT_TRUE(Near(img.At(110, 50), kGreen));
    EXPECT_TRUE(Near(img.At(90, 50), kBlack));
    sr->SetFlipX(true);
    img = Shot(200, 100);
    EXPECT_TRUE(Near(img.At(110, 50), kBlack));
    EXPECT_TRUE(Near(img.At(90, 50), kGreen));
}

TEST_F(RenderTest, ParentRotationAndScaleCarryToChildren) {
    MakeCamera(0, 0, 5);
    rqtest::SolidSprite("red", 10, 10, 0xFF0000FFu);
    auto* parent = rq::GameObject::Create("parent");
    parent->transform()->SetPosition({0, 0, 0});
    parent->transform()->SetLocalEulerAngles({0, 0, 90});
    parent->transform()->SetLocalScale({2, 2, 1});
    auto* child = Place("red", {0, 0, 0});
    child->transform()->SetParent(parent->transform(), false);
    child->transform()->SetLocalPosition({2, 0, 0});  // rotated 90 degrees: lands at world (0, 4)
    Frame();
    rq::FrameImage img = Shot(200, 100);
    EXPECT_TRUE(Near(img.At(100, 10), kRed));
    EXPECT_TRUE(Near(img.At(109, 10), kRed));  // scaled to 2 units = 20 px
    EXPECT_TRUE(Near(img.At(140, 50), kBlack));
}

TEST_F(RenderTest, InactiveDisabledAndCulledRenderersDrawNothing) {
    MakeCamera(0, 0, 5);
    rqtest::SolidSprite("red", 10, 10, 0xFF0000FFu);
    auto* off = Place("red", {-5, 0, 0});
    off->gameObject()->SetActive(false);
    auto* disabled = Place("red", {0, 0, 0});
    disabled->SetEnabled(false);
    auto* masked = Place("red", {5, 0, 0});
    masked->gameObject()->SetLayer(3);
    rq::Camera::main()->SetCullingMask(~(1 << 3));
    Frame();
    rq::FrameImage img = Shot(200, 100);
    for (int x : {50, 100, 150}) EXPECT_TRUE(Near(img.At(x, 50), kBlack)) << x;
}

TEST_F(RenderTest, ScheduledScreenshotIsWrittenAtItsGameTimeAsPng) {
    MakeCamera(0, 0, 5);
    rqtest::SolidSprite("white", 10, 10, 0xFFFFFFFFu);
    auto* sr = Place("white", {0, 0, 0});
    sr->SetColor({1, 0, 0, 1});
    std::string dir = ::testing::TempDir();
    std::string path = dir + "/rq_shot.png";
    std::filesystem::remove(path);
    system->ScheduleScreenshot(path, 0.5, 64, 32);
    Frame(20);
    EXPECT_TRUE(system->screenshotsPending());
    EXPECT_FALSE(std::filesystem::exists(path));
    sr->SetColor({0, 1, 0, 1});  // what the frame at 0.5 s shows
    Frame(20);
    EXPECT_FALSE(system->screenshotsPending());
    SDL_Surface* s = IMG_Load(path.c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 64);
    EXPECT_EQ(s->h, 32);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + 16 * rgba->pitch + 32 * 4;
    EXPECT_EQ(p[0], 0);
    EXPECT_EQ(p[1], 255);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(s);
    EXPECT_FALSE(system->RenderOffscreenPng("/nonexistent-dir/x.png", 8, 8));
}

}  // namespace
