// Culling: what lies wholly outside the target (or the current clip) never reaches the renderer,
// what lies partly inside goes whole, and frames look exactly as they did without culling.
#include <gtest/gtest.h>

#include <cstring>

#include "RenderTestUtil.h"
#include "engine/render/DrawList.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteShapeRenderer.h"
#include "engine/render/TextRenderer.h"

namespace {

using rqtest::RenderTest;

// A 100 x 50 pixel target; every case is a 10 x 10 quad at (x, y), pixels, y down.
struct QuadCase {
    const char* name;
    float x, y;
    bool kept;
};

class QuadCulling : public ::testing::TestWithParam<QuadCase> {};

TEST_P(QuadCulling, AQuadIsKeptWholeOrDroppedWhole) {
    const QuadCase& c = GetParam();
    rq::DrawList list;
    list.SetCullRect({0, 0, 100, 50});
    list.Quad(nullptr, rq::Rect{c.x, c.y, 10, 10}, rq::Rect{0, 0, 1, 1}, rq::Color::White());
    EXPECT_EQ(list.vertexCount(), c.kept ? 4u : 0u);
    EXPECT_EQ(list.itemCount(), c.kept ? 1u : 0u);  // a dropped quad leaves no empty batch behind
}

INSTANTIATE_TEST_SUITE_P(
    Edges, QuadCulling,
    ::testing::Values(QuadCase{"inside", 40, 20, true}, QuadCase{"acrossLeft", -5, 20, true},
                      QuadCase{"acrossRight", 95, 20, true}, QuadCase{"acrossTop", 40, -5, true},
                      QuadCase{"acrossBottom", 40, 45, true}, QuadCase{"acrossCorner", -8, -8, true},
                      // Touching an edge from outside covers no pixel centre; a quarter pixel over it stays.
                      QuadCase{"touchingLeft", -10, 20, false}, QuadCase{"touchingBottom", 40, 50, false},
                      QuadCase{"quarterOverLeft", -9.75f, 20, true}, QuadCase{"quarterOverRight", 99.75f, 20, true},
                      QuadCase{"left", -12, 20, false}, QuadCase{"right", 102, 20, false},
                      QuadCase{"above", 40, -12, false}, QuadCase{"below", 40, 52, false},
                      QuadCase{"farDiagonal", 300, -300, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrawListCulling, ClipsCullTooAndCullingCanBeTurnedOff) {
    rq::DrawList list;
    list.SetCullRect({0, 0, 100, 50});
    const rq::Rect onScreen{60, 20, 10, 10};
    list.PushClip(rq::Rect{0, 0, 40, 50});  // the quad is on the target but outside the clip
    list.Quad(nullptr, onScreen, rq::Rect{0, 0, 1, 1}, rq::Color::White());
    EXPECT_EQ(list.vertexCount(), 0u);
    list.PopClip();
    list.Quad(nullptr, onScreen, rq::Rect{0, 0, 1, 1}, rq::Color::White());
    EXPECT_EQ(list.vertexCount(), 4u);

    list.Clear();  // the cull rect outlives Clear
    list.Quad(nullptr, rq::Rect{200, 20, 10, 10}, rq::Rect{0, 0, 1, 1}, rq::Color::White());
    EXPECT_EQ(list.vertexCount(), 0u);
    list.SetCulling(false);
    list.Quad(nullptr, rq::Rect{200, 20, 10, 10}, rq::Rect{0, 0, 1, 1}, rq::Color::White());
    EXPECT_EQ(list.vertexCount(), 4u);
}

TEST(DrawListCulling, RotatedAndScaledSpacesCullByTheirPixelBounds) {
    rq::DrawList list;
    list.SetCullRect({0, 0, 100, 50});
    // A unit square turned 45 degrees and scaled 20 times, centred 12 px left of the target: its
    // corner reaches 14 px to the right of its centre, over the edge; unturned it would not.
    list.SetTransform(rq::Affine2D::Translate({-12, 25}) * rq::Affine2D::Rotate(45) * rq::Affine2D::Scale({20, 20}));
    EXPECT_TRUE(list.Visible(rq::Rect{-0.5f, -0.5f, 1, 1}));
    list.Sprite(*rqtest::SolidSprite("w", 4, 4, 0xFFFFFFFFu), rq::Rect{-0.5f, -0.5f, 1, 1}, rq::Color::White());
    EXPECT_EQ(list.vertexCount(), 4u);
    list.SetTransform(rq::Affine2D::Translate({-12, 25}) * rq::Affine2D::Scale({20, 20}));
    EXPECT_FALSE(list.Visible(rq::Rect{-0.5f, -0.5f, 1, 1}));
    // The local view holds every local point that can land on the target, here x 0.6..5.6.
    const rq::Rect view = list.LocalView();
    EXPECT_NEAR(view.xMin(), 12 / 20.0f, 1e-4f);
    EXPECT_NEAR(view.xMax(), 112 / 20.0f, 1e-4f);
    EXPECT_NEAR(view.yMin(), -25 / 20.0f, 1e-4f);
    EXPECT_NEAR(view.yMax(), 25 / 20.0f, 1e-4f);
}

TEST(DrawListCulling, GeometryGoesWholeOrNotAtAllAndRunsOfALargerMeshKeepTheirIndices) {
    rq::DrawList list;
    list.SetCullRect({0, 0, 100, 50});
    // Two separate squares in one mesh: one on the target, one far off it.
    const rq::Vector2 pos[8] = {{10, 10}, {10, 20}, {20, 10}, {20, 20}, {500, 10}, {500, 20}, {510, 10}, {510, 20}};
    const int idx[12] = {0, 1, 2, 2, 1, 3, 4, 5, 6, 6, 5, 7};
    list.Geometry(nullptr, pos + 4, nullptr, nullptr, 4, idx + 6, 6, rq::Color::White(), 4);
    EXPECT_EQ(list.vertexCount(), 0u);
    list.Geometry(nullptr, pos, nullptr, nullptr, 8, idx, 12);  // one call reaching onto the target: whole
    EXPECT_EQ(list.vertexCount(), 8u);
    list.Clear();
    // The second square on its own, its indices counted from vertex 4 of the mesh.
    const rq::Vector2 moved[4] = {{30, 10}, {30, 20}, {40, 10}, {40, 20}};
    list.Geometry(nullptr, moved, nullptr, nullptr, 4, idx + 6, 6, rq::Color::White(), 4);
    ASSERT_EQ(list.vertexCount(), 4u);
    EXPECT_EQ(list.vertices()[3].x, 40.0f);
}

// A world full of things half in and half out of the view: ground much wider than it, a turned
// and scaled sprite over a corner, a tiled strip, text running off the right edge, particles.
class CullingScene : public RenderTest {
protected:
    void Build() {
        MakeCamera(0, 0, 5);
        rqtest::SolidSprite("fill", 8, 8, 0x3366AAFFu);
        rqtest::SolidSprite("edge", 16, 8, 0x33CC33FFu);
        rqtest::SolidSprite("red", 10, 10, 0xFF0000FFu);
        rqtest::SolidSprite("tile", 4, 4, 0xFFCC00C0u, 10.0f, {0, 0});
        profile._fillSprite = rq::SpriteRef("fill");
        profile._fillTileSize = 1;
        profile._edgeSprite = rq::SpriteRef("edge");
        profile._edgeHeight = 0.6f;
        ground = rq::GameObject::Create("ground")->AddComponent<rq::SpriteShapeRenderer>();
        ground->SetProfile(&profile);
        ground->SetPoints({{-60, -5}, {-60, -2}, {-3, -2.5f}, {4, -1.2f}, {60, -2}, {60, -5}});

        auto* turned = rq::GameObject::Create("red");
        turned->transform()->SetPosition({9.8f, 4.6f, 0});
        turned->transform()->SetLocalEulerAngles({0, 0, 30});
        turned->transform()->SetLocalScale({1.5f, 0.7f, 1});
        turned->AddComponent<rq::SpriteRenderer>()->SetSprite("red");

        auto* strip = rq::GameObject::Create("strip")->AddComponent<rq::SpriteRenderer>();
        strip->transform()->SetPosition({-30, 1, 0});
        strip->SetSprite("tile");
        strip->SetDrawMode(rq::SpriteRenderer::DrawMode::Tiled);
        strip->SetSize({60, 0.8f});

        auto* text = rq::GameObject::Create("label")->AddComponent<rq::TextRenderer>();
        text->transform()->SetPosition({7, 2, 0});
        text->SetText("Culled at the edge");
        text->SetSize(1.2f);
        text->SetAlignment(rq::TextAlign::Left);
        text->SetOutline({0, 0, 0, 1}, 0.05f);

        auto* fx = rq::GameObject::Create("fx");
        fx->transform()->SetPosition({-10, 3, 0});
        auto* ps = fx->AddComponent<rq::ParticleSystem>();
        ps->SetSprite("red");
        ps->SetSpeed(1, 3);
        ps->SetSize(0.3f, 0.6f);
        ps->shape()._radius = 1.5f;
        ps->Emit(60);
        Frame();
    }
    // A frame and its triangle count, with culling on or off.
    std::pair<rq::FrameImage, int> Draw(bool culling) {
        system->SetCulling(culling);
        rq::FrameImage img = Shot(200, 100);
        int triangles = system->lastTriangleCount();
        system->SetCulling(true);
        return {std::move(img), triangles};
    }

    rq::SpriteShapeProfile profile;
    rq::SpriteShapeRenderer* ground = nullptr;
};

TEST_F(CullingScene, FramesAreIdenticalWithFewerTriangles) {
    Build();
    auto [culled, culledTriangles] = Draw(true);
    auto [full, fullTriangles] = Draw(false);
    ASSERT_EQ(culled.rgba.size(), full.rgba.size());
    EXPECT_TRUE(std::memcmp(culled.rgba.data(), full.rgba.data(), full.rgba.size()) == 0)
        << "culling changed the picture";
    EXPECT_LT(culledTriangles * 3, fullTriangles) << culledTriangles << " of " << fullTriangles;
    // Every triangle culling dropped lay wholly off the frame, and none it kept does but halves of
    // quads that reach onto it (the turned sprite over the corner).
    system->SetMeasureOffscreen(true);
    (void)Shot(200, 100);
    const int keptOff = system->lastOffscreenTriangleCount();
    system->SetCulling(false);
    (void)Shot(200, 100);
    const int allOff = system->lastOffscreenTriangleCount();
    system->SetCulling(true);
    system->SetMeasureOffscreen(false);
    EXPECT_EQ(allOff - keptOff, fullTriangles - culledTriangles);
    EXPECT_LE(keptOff, 1);
    EXPECT_GT(allOff, 0);
}

TEST_F(CullingScene, GroundSubmitsOnlyThePartsInView) {
    Build();
    // The camera's view is 20 x 10 units of a ground 120 units wide, tiled by 1.
    rq::DrawList list;
    list.SetCullRect({0, 0, 200, 100});
    rq::Camera* cam = rq::Camera::main();
    rq::Camera::SetTargetSize(200, 100);
    rq::RenderContext ctx{list, cam->WorldToPixels(200, 100), cam->ViewRect(), 10, cam};
    ground->Draw(ctx);
    const size_t inView = list.vertexCount();
    list.Clear();
    list.SetCulling(false);
    ground->Draw(ctx);
    const size_t all = list.vertexCount();
    rq::Camera::SetTargetSize(0, 0);
    EXPECT_GT(inView, 0u);
    EXPECT_LT(inView * 4, all) << inView << " of " << all;
    // Moving the ground brings other parts into view: the parts follow the object, not the frame.
    ground->transform()->SetPosition({50, 0, 0});
    Frame();
    auto [moved, movedTriangles] = Draw(true);
    auto [movedFull, movedFullTriangles] = Draw(false);
    EXPECT_TRUE(std::memcmp(moved.rgba.data(), movedFull.rgba.data(), moved.rgba.size()) == 0);
    EXPECT_LT(movedTriangles, movedFullTriangles);
}

// Interface quads in screen pixels: one half on the right edge, two off the screen.
void OverlayQuads(rq::DrawList& list, int w, int h) {
    list.Quad(nullptr, rq::Rect{float(w) - 5, 10, 10, 10}, rq::Rect{0, 0, 1, 1}, rq::Color::White());
    list.Quad(nullptr, rq::Rect{float(w) + 20, 10, 10, 10}, rq::Rect{0, 0, 1, 1}, rq::Color::White());
    list.Quad(nullptr, rq::Rect{10, float(h) + 20, 10, 10}, rq::Rect{0, 0, 1, 1}, rq::Color::White());
}

TEST_F(RenderTest, TheOverlayIsCulledAgainstTheScreen) {
    MakeCamera(0, 0, 5);
    system->onDrawOverlay().Add(rq::Delegate<rq::DrawList&, int, int>::Function(&OverlayQuads));
    Frame();
    rq::FrameImage img = Shot(200, 100);
    EXPECT_EQ(system->lastTriangleCount(), 2);
    EXPECT_TRUE(rqtest::Near(img.At(198, 15), {1, 1, 1}));
}

}  // namespace
