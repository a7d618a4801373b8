// The camera rig from its shipped template in a headless engine: view fitting, follow inside the
// level's area, zoom areas and shakes.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Startup.h"
#include "engine/render/Camera.h"
#include "framework/core/Messenger.h"
#include "game/level/LevelScript.h"
#include "game/level/camera/CameraBounds.h"
#include "game/level/camera/CameraFollowHorizontal.h"
#include "game/level/camera/CameraFollowVertical.h"
#include "game/level/camera/CameraScript.h"
#include "game/level/camera/CameraShake.h"
#include "game/level/camera/CameraView.h"
#include "game/level/camera/CameraZoom.h"
#include "game/level/camera/CameraZoomPoint.h"

namespace {

using PFramework::GameEvent;
using PFramework::Messenger;

// Drives the shipped camera rig with a bare ball object and checks where the view ends up, how
// large it is and which zoom factors are announced. A test calls Boot first, which fits the view
// to a screen size and starts recording Camera_Zoom, then Construct to hand the ball to both
// followers and the level to the bounds. From there it moves the ball, runs frames of 1/60 s and
// reads the rig's position or the camera's size. Game end and shakes reach the rig as broadcasts,
// as they do in play.
class CameraRigTest : public ::testing::Test {
protected:
    void Boot(int w = 1280, int h = 720) {
        rq::Assets::SetRoots({RQ_TEST_FIXTURES, RQ_SOURCE_ASSETS, RQ_GENERATED_ASSETS});
        // The screen size goes in before the rig is created, because the fitted size depends on
        // it; TearDown sets it back to 0 x 0 so it doesn't carry over to other tests.
        rq::Camera::SetTargetSize(w, h);
        engine = std::make_unique<rq::Engine>();
        rq::AppOptions o;
        rq::Startup::Boot(*engine, o, -1);
        rig = rq::Instantiate(rq::ContentLoader::LoadTemplate("Level/CameraRig"));
        script = rig->GetComponent<Game::CameraScript>();
        ball = rq::GameObject::Create("Ball");
        Messenger::AddListener<float>(GameEvent::Camera_Zoom,
                                      rq::Delegate<float>::Lambda(this, this, [this](float f) { zooms.push_back(f); }));
        Frames(1);
    }
    void TearDown() override {
        // The zoom listener writes into this fixture's vector, so the subscriptions go before the
        // engine and the fixture do.
        Messenger::Cleanup();
        engine.reset();
        rq::ContentLoader::ClearCaches();
        rq::Camera::SetTargetSize(0, 0);
    }
    // Fixture templates under Templates/CameraTest: a level root of some width, a zoom area.
    Game::LevelScript* Level(const std::string& name) {
        // Construct dereferences what this returns, so the fixture template needs a LevelScript on
        // its root.
        rq::GameObject* level = rq::Instantiate(rq::ContentLoader::LoadTemplate("CameraTest/" + name));
        return level->GetComponent<Game::LevelScript>();
    }
    Game::CameraZoomPoint* ZoomArea(const std::string& name) {
        rq::GameObject* go = rq::Instantiate(rq::ContentLoader::LoadTemplate("CameraTest/" + name));
        return go->GetComponent<Game::CameraZoomPoint>();
    }
    // What Level_Construct does, with the ball given rather than found through the player.
    void Construct(Game::LevelScript* level) {
        script->FollowHorizontal()->Construct(ball);
        script->FollowVertical()->Construct(ball);
        script->Bounds()->Construct(*level);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->RunFrame(1.0f / 60.0f);
    }
    void MoveBall(float x, float y) { ball->transform()->SetPosition({x, y, 0}); }
    [[nodiscard]] rq::Vector3 RigPos() const { return rig->transform()->position(); }
    // Both view sizes are taken from the camera as it is now, zoom included, so limits worked out
    // from them hold for whatever fit Boot chose.
    [[nodiscard]] float ViewWidth() const { return Game::CameraView::Width(*script->Camera()); }
    [[nodiscard]] float ViewHeight() const { return Game::CameraView::Height(*script->Camera()); }

    std::unique_ptr<rq::Engine> engine;
    rq::GameObject* rig = nullptr;
    rq::GameObject* ball = nullptr;
    Game::CameraScript* script = nullptr;
    std::vector<float> zooms;
};

struct FitCase {
    int w, h;
    float size;
};

class CameraFitTest : public CameraRigTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(CameraFitTest, ShowsAtLeastTheStandardViewOnEveryScreen) {
    Boot(GetParam().w, GetParam().h);
    EXPECT_NEAR(script->Camera()->orthographicSize(), GetParam().size, 1e-4f);
    EXPECT_NEAR(script->Zoom()->OriginSize(), GetParam().size, 1e-4f);
    // A 16:9 screen meets both minimums exactly (5.58 x 16/9 = 9.92), so the tolerance only
    // absorbs float rounding.
    EXPECT_GE(ViewWidth(), 9.92f - 1e-3f);
    EXPECT_GE(ViewHeight(), 5.58f - 1e-3f);
    EXPECT_EQ(Game::CameraScript::Instance(), script);
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraFitTest,
                         ::testing::Values(FitCase{1024, 768, 3.72f}, FitCase{2000, 1000, 2.79f},
                                           FitCase{1280, 720, 2.79f}, FitCase{2340, 1080, 2.79f}));

TEST_F(CameraRigTest, NarrowLevelKeepsTheViewCentredWhereverTheBallGoes) {
    Boot();
    Construct(Level("Narrow"));
    // The level is narrower than the view, so there is no room to follow: balls on both sides of x
    // 3 must leave the rig there.
    for (float x : {0.0f, 2.5f, 6.0f, -3.0f}) {
        MoveBall(x, 1);
        Frames(2);
        EXPECT_FLOAT_EQ(RigPos().x, 3.0f) << "ball at " << x;
    }
}

TEST_F(CameraRigTest, FollowsWithADeadZoneAndStopsAtTheLevelEdges) {
    Boot();
    Construct(Level("Wide"));
    float bounds = script->FollowHorizontal()->Bounds();
    MoveBall(20, 3);
    Frames(1);
    // Read back rather than taken as 20, since the rig may stop with the ball anywhere in the dead
    // zone.
    float x = RigPos().x;
    MoveBall(x + bounds * 0.5f, 3);  // inside the dead zone: the rig stays
    Frames(1);
    EXPECT_FLOAT_EQ(RigPos().x, x);
    MoveBall(x + bounds + 2, 3);  // past it: the ball ends exactly on its edge
    Frames(1);
    EXPECT_NEAR(RigPos().x, x + 2, 1e-4f);
    MoveBall(39.5f, 3);
    Frames(1);
    // The level ends at x 40 and the view is about 9.92 wide, so the rig's centre stops near
    // 35.04; on the left it stops near 4.96.
    EXPECT_NEAR(RigPos().x, 40 - ViewWidth() / 2, 1e-4f);
    MoveBall(0.2f, -5);  // falling out below: the view stays on the level's floor
    Frames(1);
    EXPECT_NEAR(RigPos().x, ViewWidth() / 2, 1e-4f);
    EXPECT_NEAR(RigPos().y, ViewHeight() / 2, 1e-4f);
}

TEST_F(CameraRigTest, GameEndStopsTheRig) {
    Boot();
    Construct(Level("Wide"));
    MoveBall(10, 1);
    Frames(1);
    float x = RigPos().x;
    Messenger::Broadcast(GameEvent::Game_End, true);
    // The rig could still follow towards 30, well short of its limit near 35, so standing still
    // here comes from the game's end and not from the level's edge.
    MoveBall(30, 1);
    Frames(3);
    EXPECT_FLOAT_EQ(RigPos().x, x);
    EXPECT_FALSE(script->enabled());
}

TEST_F(CameraRigTest, NoZoomAreasNeverAnnounceAZoom) {
    Boot();
    Construct(Level("Wide"));
    for (float x = 1; x < 30; x += 3) {
        MoveBall(x, 1);
        Frames(2);
    }
    EXPECT_TRUE(zooms.empty());
}

TEST_F(CameraRigTest, ZoomAreaEasesInAndBackOutAtZoomSpeed) {
    Boot();
    Construct(Level("Wide"));
    (void)ZoomArea("ZoomIn");          // (10, 0), 5 x 5, factor 1.5
    (void)ZoomArea("ZoomOutOverlap");  // (10, 0), 8 x 8, factor 0.5: overlaps; the first created wins
    MoveBall(12, 1);
    // Two seconds, enough for the ease to finish. The factors must rise strictly, so a repeated
    // value or an overshoot that comes back fails.
    Frames(120);
    ASSERT_FALSE(zooms.empty());
    EXPECT_FLOAT_EQ(zooms.back(), 1.5f);
    for (size_t i = 1; i < zooms.size(); ++i) EXPECT_GT(zooms[i], zooms[i - 1]);
    float origin = script->Zoom()->OriginSize();
    // The speed is in units of orthographic size per second: dividing by 60 gives one frame's
    // step, and by the origin size turns it into a factor. With an origin of 2.79, a speed of 2.79
    // would add 1/60 a frame.
    float perFrame = script->Zoom()->ZoomSpeed() / 60.0f / origin;
    EXPECT_NEAR(zooms.front(), 1.0f + perFrame, 1e-4f);

    zooms.clear();
    // Outside both areas, so the target is the fitted size again; it must be reached exactly, or
    // the announcements would not stop.
    MoveBall(30, 1);
    Frames(120);
    ASSERT_FALSE(zooms.empty());
    EXPECT_FLOAT_EQ(zooms.back(), 1.0f);
    EXPECT_FLOAT_EQ(script->Camera()->orthographicSize(), origin);
    size_t settled = zooms.size();
    Frames(10);
    EXPECT_EQ(zooms.size(), settled);  // at its size: nothing more to announce
}

TEST_F(CameraRigTest, ZoomAreaEdgesAreInside) {
    Boot();
    Game::CameraZoomPoint* point = ZoomArea("ZoomSmall");  // (2, 3), 4 x 1
    // The area's position is its lower left corner, so it spans x 2 to 6 and y 3 to 4, edges
    // included. No frame is needed, as the range check reads the ball's transform directly.
    struct Case {
        float x, y;
        bool in;
    } cases[] = {{2, 3, true}, {6, 4, true}, {4, 3.5f, true}, {1.99f, 3, false}, {6.01f, 3, false}, {4, 4.01f, false}};
    for (const Case& c : cases) {
        MoveBall(c.x, c.y);
        EXPECT_EQ(point->IsInRange(ball->transform()), c.in) << c.x << ", " << c.y;
    }
}

TEST_F(CameraRigTest, ShakeReturnsToRestAndASecondShakeStartsFromRest) {
    Boot();
    rq::Transform* holder = script->Shake()->transform();
    Messenger::Broadcast(GameEvent::Camera_Shake);
    Frames(10);
    EXPECT_GT(holder->localPosition().magnitude(), 0.0f);
    Messenger::Broadcast(GameEvent::Camera_Shake);  // while the first still runs
    // If the second shake took the holder's displaced position as its rest, the offsets would add
    // up past this limit of 0.105, or the holder would settle away from zero below.
    Frames(2);
    EXPECT_LE(holder->localPosition().magnitude(), 0.07f * 1.5f);
    Frames(60);
    EXPECT_FALSE(script->Shake()->IsShaking());
    EXPECT_NEAR(holder->localPosition().magnitude(), 0.0f, 1e-5f);
}

}  // namespace
