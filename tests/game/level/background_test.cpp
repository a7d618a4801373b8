// The parallax background: a layer's row sized for the view, how far each factor lets it move with
// the camera and when it wraps, the root following the zoom, and the shipped map backgrounds
// covering the view at phone aspects and zooms wherever the camera goes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "framework/core/Messenger.h"
#include "game/data/GameConfig.h"
#include "game/level/background/BackgroundManager.h"
#include "game/level/background/BackgroundParallax.h"
#include "game/level/camera/CameraView.h"
#include "game/objects/mesh/HTiledMesh.h"

using rq::Json;
using rq::Vector3;
using PFramework::GameEvent;
using PFramework::Messenger;

namespace {

class BackgroundTest : public ::testing::Test {
protected:
    void SetUp() override {
        rq::Assets::SetRoots({RQ_TEST_FIXTURES, RQ_SOURCE_ASSETS, RQ_GENERATED_ASSETS});
        engine = std::make_unique<rq::Engine>();
        rq::GameObject* g = rq::GameObject::Create("Main Camera");
        g->SetTag("MainCamera");
        g->transform()->SetPosition({0, 0, -10});
        camera = g->AddComponent<rq::Camera>();
        // The game's fitted view: 9.92 x 5.58 units.
        camera->SetAspect(16.0f / 9.0f);
        Game::CameraView::SetHeight(*camera, 5.58f);
        // A 4 x 2 unit tile.
        rq::Sprite s;
        s.name = "bg_test_tile";
        s.rect = {0, 0, 40, 20};
        s.pixelsPerUnit = 10;
        rq::SpriteAtlas::Add(std::move(s), rq::Texture::Solid(40, 20, 0xFFFFFFFFu));
    }
    void TearDown() override {
        Messenger::Cleanup();
        engine.reset();
        rq::ContentLoader::ClearCaches();
        rq::SpriteAtlas::Clear();
    }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine->RunFrame(1.0f / 60.0f);
    }
    void MoveCamera(float x, float y) { camera->transform()->SetPosition({x, y, -10}); }
    rq::GameObject* Instantiate(const Json& entry) {
        rq::GameObject* proto = rq::ContentLoader::BuildDetached(entry, "Test/Background.json");
        rq::GameObject* g = rq::Instantiate(proto);
        rq::ContentLoader::FreeDetached(proto);
        return g;
    }
    // A background of one layer of test tiles.
    Game::BackgroundParallax* OneLayer(float fx, float fy, float space = 0) {
        Json layer = {{"name", "Layer"},
                      {"components",
                       {{{"type", "Game.HTiledMesh"}, {"_sprite", "bg_test_tile"}, {"_space", space}},
                        {{"type", "Game.BackgroundParallax"}, {"_parallaxFactor", {fx, fy}}}}}};
        rq::GameObject* root = Instantiate({{"name", "Background"},
                                            {"components", {{{"type", "Game.BackgroundManager"}}}},
                                            {"children", {layer}}});
        Frames(1);
        return root->transform()->GetChild(0)->gameObject()->GetComponent<Game::BackgroundParallax>();
    }

    std::unique_ptr<rq::Engine> engine;
    rq::Camera* camera = nullptr;
};

TEST_F(BackgroundTest, RowCoversTheViewPlusOneTileAndStartsAtItsLeftEdge) {
    struct Case {
        float space;
        int tiles;
        float tiledWidth, total;
    } cases[] = {
        {0, 4, 4, 16},   // ceil(9.92 / 4) + 0 + 1
        {1, 4, 5, 19},   // ceil(9.92 / 5) + 1 (a gap) + 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.space);
        Game::BackgroundParallax* layer = OneLayer(0.5f, 0.5f, c.space);
        auto* row = layer->GetComponent<Game::HTiledMesh>();
        EXPECT_EQ(row->Count(), c.tiles);
        EXPECT_EQ(row->BuiltMesh()->vertices.size(), size_t(4 * c.tiles));
        EXPECT_FLOAT_EQ(layer->TiledWidth(), c.tiledWidth);
        EXPECT_FLOAT_EQ(layer->Right(), -4.96f);
        EXPECT_FLOAT_EQ(layer->Left(), 4.96f - c.total);
        EXPECT_FLOAT_EQ(layer->transform()->localPosition().x, -4.96f);
        rq::DestroyImmediate(layer->transform()->parent()->gameObject());
    }
}

TEST_F(BackgroundTest, FactorZeroStaysOnScreenWhereverTheCameraGoes) {
    Game::BackgroundParallax* layer = OneLayer(0, 0);
    const Vector3 start = layer->transform()->position();
    const float path[][2] = {{0.3f, 0}, {5, 1}, {-12, -3}, {40, 7}, {40.01f, 7}};
    for (auto& p : path) {
        MoveCamera(p[0], p[1]);
        Frames(1);
        Vector3 at = layer->transform()->position();
        EXPECT_NEAR(at.x - p[0], start.x, 1e-4f);
        EXPECT_NEAR(at.y - p[1], start.y, 1e-4f);
    }
}

TEST_F(BackgroundTest, FactorOneStaysInTheWorldAndWrapsByOneTileAtBothEnds) {
    Game::BackgroundParallax* layer = OneLayer(1, 1);
    rq::Transform* t = layer->transform();
    float worldX = t->position().x;
    const float worldY = t->position().y;
    int wrapsLeft = 0, wrapsRight = 0;
    auto step = [&](float camX, float camY) {
        MoveCamera(camX, camY);
        Frames(1);
        float x = t->position().x, jump = x - worldX;
        if (std::fabs(jump) > 1e-3f) {
            // Only whole tiles: the drawing looks the same after the jump.
            EXPECT_NEAR(std::fabs(jump), layer->TiledWidth(), 1e-3f) << "at camera x " << camX;
            (jump > 0 ? wrapsRight : wrapsLeft)++;
        }
        worldX = x;
        EXPECT_NEAR(t->position().y, worldY, 1e-4f);
        EXPECT_GE(t->localPosition().x, layer->Left() - 1e-4f);
        EXPECT_LE(t->localPosition().x, layer->Right() + 1e-4f);
    };
    for (int i = 1; i <= 40; ++i) step(0.5f * i, 0.05f * i);   // right, climbing
    for (int i = 39; i >= -40; --i) step(0.5f * i, 0.05f * i); // back left past the start
    // The row starts at its right end with 6.08 units of slack to its left end: 20 units to the
    // right take 4 wraps of 4, the 40 units back first undo those, then 5 more.
    EXPECT_EQ(wrapsRight, 4);
    EXPECT_EQ(wrapsLeft, 9);
}

TEST_F(BackgroundTest, HalfFactorMovesHalfTheCameraAndAJumpWrapsOnlyOnce) {
    Game::BackgroundParallax* layer = OneLayer(0.5f, 0.25f);
    rq::Transform* t = layer->transform();
    const Vector3 start = t->position();
    MoveCamera(1, 2);
    Frames(1);
    EXPECT_NEAR(t->position().x - start.x, 0.5f, 1e-4f);
    EXPECT_NEAR(t->position().y - start.y, 1.5f, 1e-4f);
    // A camera cut of 30 units: at most one tile of wrap in that frame, so the row is out of range
    // for now and comes back a tile a frame.
    MoveCamera(31, 2);
    Frames(1);
    EXPECT_NEAR(t->position().x - start.x, 0.5f + 15 + 4, 1e-3f);
}

TEST_F(BackgroundTest, ZoomScalesTheRootAndANewAspectLaysTheRowsOutAgain) {
    Game::BackgroundParallax* layer = OneLayer(0.5f, 0.5f);
    rq::Transform* root = layer->transform()->parent();
    camera->SetOrthographicSize(camera->orthographicSize() * 1.5f);
    Messenger::Broadcast(GameEvent::Camera_Zoom, 1.5f);
    EXPECT_FLOAT_EQ(root->localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(root->localScale().y, 1.5f);
    // The row is still sized for the unzoomed view: the root's scale makes up the rest.
    EXPECT_EQ(layer->GetComponent<Game::HTiledMesh>()->Count(), 4);

    camera->SetAspect(19.5f / 9.0f);  // the phone turned: 12.09 units wide
    Frames(1);
    EXPECT_EQ(layer->GetComponent<Game::HTiledMesh>()->Count(), 5);
    EXPECT_NEAR(layer->Right(), -5.58f * 19.5f / 9.0f / 2, 1e-3f);
}

TEST_F(BackgroundTest, ACameraThatComesLaterIsTakenUp) {
    rq::DestroyImmediate(camera->gameObject());
    Game::BackgroundParallax* layer = OneLayer(0, 0);
    auto* row = layer->GetComponent<Game::HTiledMesh>();
    EXPECT_EQ(row->Count(), 1);  // nothing to lay out for yet
    rq::GameObject* g = rq::GameObject::Create("Late Camera");
    g->transform()->SetPosition({7, 3, -10});
    camera = g->AddComponent<rq::Camera>();
    camera->SetAspect(16.0f / 9.0f);
    Game::CameraView::SetHeight(*camera, 5.58f);
    Frames(1);
    EXPECT_EQ(row->Count(), 4);
    EXPECT_NEAR(layer->transform()->position().x, 7 - 4.96f, 1e-4f);
}

// The shipped backgrounds, one per map, at the aspects and zooms a phone shows: wherever the camera
// goes, the sky covers the whole view and every hill row spans its width down to its bottom edge.
TEST_F(BackgroundTest, ShippedBackgroundsFillTheViewAtPhoneAspectsAndZooms) {
    const auto& maps = Game::GameConfig::MapConfigs();
    ASSERT_EQ(maps.size(), 3u);
    for (const Game::MapConfig& map : maps) {
        const rq::GameObject* tmpl = map.ObjBackground();
        ASSERT_NE(tmpl, nullptr) << map.StrTitle();
        for (float aspect : {4.0f / 3.0f, 16.0f / 9.0f, 19.5f / 9.0f})
            for (float zoom : {1.0f, 1.6f}) {
                SCOPED_TRACE(testing::Message() << map.StrTitle() << " aspect " << aspect << " zoom " << zoom);
                MoveCamera(2, 1);
                camera->SetAspect(aspect);
                // Fitted as the camera rig fits it: 9.92 wide, or 5.58 high when that shows more.
                Game::CameraView::SetWidth(*camera, 9.92f);
                if (Game::CameraView::Height(*camera) < 5.58f) Game::CameraView::SetHeight(*camera, 5.58f);
                const float fitted = camera->orthographicSize();
                // Rows start on the view's edge by design; float noise, not a gap, is below this.
                constexpr float kEdge = 1e-3f;
                rq::GameObject* bg = rq::Instantiate(tmpl);
                Frames(1);
                camera->SetOrthographicSize(fitted * zoom);
                Messenger::Broadcast(GameEvent::Camera_Zoom, zoom);
                auto layers = bg->GetComponent<Game::BackgroundManager>()->Layers();
                ASSERT_GE(layers.size(), 3u);
                EXPECT_EQ(layers.front()->ParallaxFactor().x, 0);
                for (size_t i = 1; i < layers.size(); ++i)
                    EXPECT_GT(layers[i]->ParallaxFactor().x, layers[i - 1]->ParallaxFactor().x);
                for (float x = 2; x < 200; x += 3.7f)
                    for (float y : {-1.0f, 1.0f, 4.0f, 7.0f}) {
                        MoveCamera(x, y);
                        Frames(1);
                        const float w = Game::CameraView::Width(*camera), h = Game::CameraView::Height(*camera);
                        for (size_t i = 0; i < layers.size(); ++i) {
                            rq::Transform* lt = layers[i]->transform();
                            rq::Rect local = layers[i]->GetComponent<rq::MeshRenderer>()->mesh().LocalBounds();
                            Vector3 lo = lt->TransformPoint({local.xMin(), local.yMin(), 0});
                            Vector3 hi = lt->TransformPoint({local.xMax(), local.yMax(), 0});
                            ASSERT_LE(lo.x, x - w / 2 + kEdge) << "layer " << i << " at camera " << x << ", " << y;
                            ASSERT_GE(hi.x, x + w / 2 - kEdge) << "layer " << i << " at camera " << x << ", " << y;
                            ASSERT_LE(lo.y, y - h / 2 + kEdge) << "layer " << i << " at camera " << x << ", " << y;
                            if (i == 0) {
                                ASSERT_GE(hi.y, y + h / 2 - kEdge) << "sky at camera " << x << ", " << y;
                            }
                        }
                    }
                rq::DestroyImmediate(bg);
            }
    }
}

}  // namespace
