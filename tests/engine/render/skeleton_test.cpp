/*
 * Plays the Arm rig through the skeleton code and checks bone values, slot attachments and drawn
 * pixels against numbers worked out by hand. Each Frame() advances game time by 1/60 s, so 60
 * calls make one second; the tests then read the skeleton or take a 200 x 100 picture, where a
 * camera of size 5 gives 10 pixels a unit. The parser tests need no renderer, since they hand JSON
 * text straight to SkeletonData::Parse. The ball rig test loads real content and is skipped when
 * the atlas has not been generated.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "RenderTestUtil.h"
#include "engine/core/Content.h"
#include "engine/render/skeleton/SkeletonAnimation.h"
#include "engine/render/skeleton/SkeletonGraphic.h"

namespace {

using rqtest::Near;
using rqtest::RenderTest;
const rq::Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kBlack{0, 0, 0};

// The rig's attachments are told apart by colour alone, so the picture shows which attachment won.
// The rig cache is emptied first, so no test starts with a rig kept from an earlier one.
class SkeletonTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        rq::SkeletonData::ClearCache();
        rqtest::SolidSprite("red", 10, 10, 0xFF0000FFu);
        rqtest::SolidSprite("green", 10, 10, 0x00FF00FFu);
        rqtest::SolidSprite("blue", 10, 10, 0x0000FFFFu);
    }
    // An empty anim leaves the component without a track, so it stays in its setup pose and loop
    // is ignored. Nothing is advanced here; the caller runs Frame() before taking a picture.
    rq::SkeletonAnimation* MakeArm(const std::string& anim = "", bool loop = true) {
        auto* go = rq::GameObject::Create("Arm");
        auto* sa = go->AddComponent<rq::SkeletonAnimation>();
        sa->SetRig("Arm");
        sa->Initialize(true);
        if (!anim.empty()) sa->SetAnimation(anim, loop);
        return sa;
    }
};

TEST_F(SkeletonTest, AnimationMovesBonesAndSwapsAttachmentsOverTime) {
    MakeCamera(0, 0, 5);
    rq::SkeletonAnimation* arm = MakeArm("move", false);
    EXPECT_FLOAT_EQ(arm->GetDuration("move"), 1.0f);  // the last key, when no duration is given
    EXPECT_FLOAT_EQ(arm->GetDuration("turn"), 2.0f);
    EXPECT_FLOAT_EQ(arm->GetDuration("missing"), 0.0f);

    Frame();
    // At 10 pixels a unit, x = -4 lands on column 100 - 40 = 60, and the tip, 2 units up, on row
    // 50 - 20 = 30.
    rq::FrameImage start = Shot(200, 100);
    EXPECT_TRUE(Near(start.At(60, 50), kRed));  // box on the arm at x = -4
    EXPECT_TRUE(Near(start.At(60, 30), kGreen));  // tip 2 units above, half size
    EXPECT_TRUE(Near(start.At(140, 50), kBlack));

    // The arm goes from -4 to -4 + 8 = 4, which is column 100 + 40 = 140.
    for (int i = 0; i < 60; ++i) Frame();  // 1 s: the arm has moved 8 units and the box is lit
    rq::FrameImage end = Shot(200, 100);
    EXPECT_TRUE(Near(end.At(60, 50), kBlack));
    EXPECT_TRUE(Near(end.At(140, 50), kGreen));
    EXPECT_TRUE(arm->state().GetCurrent(0)->isComplete());

    // Had it looped, half a second into the second pass the box would be near x = 0, column 100,
    // and column 140 would be black.
    for (int i = 0; i < 30; ++i) Frame();  // a one-shot animation holds its last pose
    EXPECT_TRUE(Near(Shot(200, 100).At(140, 50), kGreen));
}

// Needs no camera, because it reads the skeleton's own state instead of a picture.
TEST_F(SkeletonTest, LoopingWrapsAndRestoresSetupAttachmentsBeforeTheFirstKey) {
    rq::SkeletonAnimation* arm = MakeArm("move", true);
    auto& sk = arm->skeleton();
    for (int i = 0; i < 45; ++i) Frame();  // 0.75 s
    EXPECT_EQ(sk.slots[0].attachmentName, "lit");
    // -4 + 6 = 2. The tolerance of 0.15 allows for about one frame of travel, 8 / 60 = 0.13 units.
    EXPECT_NEAR(sk.bones[1].x, -4 + 8 * 0.75f, 0.15f);
    for (int i = 0; i < 30; ++i) Frame();  // 1.25 s -> 0.25 s into the second pass
    // The first pass left "lit" in the slot. At 0.25 s no attachment key has been reached yet, so
    // the setup attachment has to be put back, or the box would stay lit after the wrap.
    EXPECT_EQ(sk.slots[0].attachmentName, "plain");
    EXPECT_NEAR(sk.bones[1].x, -4 + 8 * 0.25f, 0.15f);
}

TEST_F(SkeletonTest, SkinsSwapAttachmentsAndFallBackToDefault) {
    MakeCamera(0, 0, 5);
    rq::SkeletonAnimation* arm = MakeArm();
    EXPECT_TRUE(arm->SetSkin("alt"));
    Frame();
    rq::FrameImage img = Shot(200, 100);
    EXPECT_TRUE(Near(img.At(60, 50), kBlue));   // "plain" comes from the skin
    EXPECT_TRUE(Near(img.At(60, 30), kGreen));  // "tip" only exists in default
    EXPECT_FALSE(arm->SetSkin("nope"));          // unknown skin: unchanged
    EXPECT_EQ(arm->skeleton().skin()->name, "alt");
}

// The exact comparisons on rotation prove the stepping: a blended key would give some angle
// between 0 and -90 at 0.5 s.
TEST_F(SkeletonTest, SetupPoseTintStepsAndSlotColours) {
    MakeCamera(0, 0, 5);
    rq::SkeletonAnimation* arm = MakeArm("turn", true);
    for (int i = 0; i < 30; ++i) Frame();  // 0.5 s: stepped rotation still 0, colour half faded
    auto& sk = arm->skeleton();
    EXPECT_FLOAT_EQ(sk.bones[1].rotation, 0.0f);
    EXPECT_NEAR(sk.slots[0].color.a, 0.5f, 0.03f);
    for (int i = 0; i < 40; ++i) Frame();  // 1.17 s: past the stepped key
    EXPECT_FLOAT_EQ(sk.bones[1].rotation, -90.0f);

    // The track goes first; with "turn" still playing, the next Frame() would pose the arm from it
    // again and undo the reset.
    arm->state().ClearTracks();
    arm->SetToSetupPose();
    EXPECT_FLOAT_EQ(sk.bones[1].rotation, 0.0f);
    EXPECT_FLOAT_EQ(sk.slots[0].color.a, 1.0f);
    // The green tip goes the same way: (0, 1, 0) times (0, 0, 1) is black too.
    arm->SetColor({0, 0, 1, 1});  // tint multiplies: red * blue = black
    Frame();
    rq::FrameImage img = Shot(200, 100);
    EXPECT_TRUE(Near(img.At(60, 50), kBlack));
    EXPECT_TRUE(Near(img.At(60, 30), kBlack));
}

TEST_F(SkeletonTest, InterfaceVariantDrawsThroughTheOverlayHook) {
    auto* go = rq::GameObject::Create("UI");
    auto* g = go->AddComponent<rq::SkeletonGraphic>();
    g->SetRig("Arm");
    g->Initialize(true);
    g->SetSkin("alt");
    EXPECT_FLOAT_EQ(g->GetDuration("move"), 1.0f);
    // The transforms apply right to left. The box at (-4, 0) scales to (-40, 0), moves to (60, 50)
    // and flips in a height of 100 to row 50. The lambda holds a bare pointer to g, so the
    // component must still exist whenever the overlay is drawn.
    system->onDrawOverlay().Add(rq::Delegate<rq::DrawList&, int, int>::Lambda(this, nullptr, [g](rq::DrawList& l, int w, int h) {
        // 10 px per rig unit, rig origin at the centre of a y-up pixel space.
        g->DrawTo(l, rq::Affine2D::FlipY(float(h)) * rq::Affine2D::Translate({w / 2.0f, h / 2.0f}) *
                         rq::Affine2D::Scale({10, 10}));
    }));
    Frame();
    rq::FrameImage img = Shot(200, 100);
    EXPECT_TRUE(Near(img.At(60, 50), kBlue));
}

TEST(SkeletonData, BadRigsFailWithFileAndPath) {
    struct Case {
        const char* json;
        const char* expect;
    };
    // Each rig has one fault, and expect is the part of the message that points to it. The
    // animation cases use "root" without declaring any bones, so that bone must exist by itself
    // for their own error to be reached. In the last case 1e300 is a valid JSON number but far
    // beyond a float's range of about 3.4e38.
    const Case cases[] = {
        {R"({"bones": [{"name": "a", "parent": "zz"}]})", "bones[0]"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "b"}]})", "unknown bone \"b\""},
        {R"({"skins": {"default": {"ghost": {}}}})", "unknown slot"},
        {R"({"animations": {"a": {"bones": {"root": {"spin": []}}}}})", "unknown timeline"},
        {R"({"animations": {"a": {"bones": {"root": {"rotate": [{"time": 1}, {"time": 0}]}}}}})", "time order"},
        {R"({"animations": {"a": {"bones": {"root": {"rotate": [{"time": 0, "value": "x"}]}}}}})", "expected a number"},
        {R"([1, 2])", "not a JSON object"},
        {R"({"bones": [{"name": "a", "x": 1e300}]})", "bones[0].x"},
    };
    for (auto& c : cases) {
        try {
            (void)rq::SkeletonData::Parse("Bad", c.json);
            // Reached only when Parse returns; an exception of another type leaves the loop and
            // fails the test.
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const rq::ContentError& e) {
            std::string msg = e.what();
            EXPECT_NE(msg.find("Rigs/Bad.json"), std::string::npos) << msg;
            EXPECT_NE(msg.find(c.expect), std::string::npos) << msg;
        }
    }
    EXPECT_THROW((void)rq::SkeletonData::Load("NoSuchRig"), rq::ContentError);
}

TEST(SkeletonData, UnknownAnimationIsRefusedWithoutTouchingTheTrack) {
    auto data = rq::SkeletonData::Parse("T", R"({"animations": {"a": {"duration": 1}}})");
    rq::AnimationState state(data);
    // A null result would make the later look at the current track meaningless, hence ASSERT.
    ASSERT_NE(state.SetAnimation(0, "a", true), nullptr);
    EXPECT_EQ(state.SetAnimation(0, "b", true), nullptr);
    ASSERT_NE(state.GetCurrent(0), nullptr);
    EXPECT_EQ(state.GetCurrent(0)->animation->name, "a");
}

// The shipped ball rig: every mood the player code plays and every skin draw real atlas art.
TEST(BallRig, HasTheMoodsAndEverySkinDrawsAtlasSprites) {
    std::string atlas = std::string(RQ_GENERATED_ASSETS) + "/Art/atlas.json";
    if (!std::filesystem::exists(atlas)) GTEST_SKIP() << "art not generated (build rq_art)";
    rq::Assets::SetRoots({RQ_SOURCE_ASSETS, RQ_GENERATED_ASSETS});
    // Emptied after the roots change, so that sprites and rig both come from the new roots and not
    // from what earlier tests loaded.
    rq::SpriteAtlas::Clear();
    rq::SkeletonData::ClearCache();
    auto rig = rq::SkeletonData::Load("Ball");
    for (const char* a : {"idle", "hit", "happy", "win", "drown", "sad"}) {
        const rq::AnimationData* anim = rig->FindAnimation(a);
        ASSERT_NE(anim, nullptr) << a;
        EXPECT_GT(anim->duration, 0.0f) << a;
    }
    EXPECT_GE(rig->skins.size(), 13u);  // default + at least a dozen wearable skins
    for (const auto& skin : rig->skins)
        for (const auto& slot : skin.slots)
            for (const auto& [name, att] : slot) EXPECT_NE(att.sprite.get(), nullptr) << skin.name << "/" << name;
    // The skin has to change the slots at once, as no frame runs between SetSkin and the look at
    // the body slot.
    rq::Skeleton sk(rig);
    ASSERT_TRUE(sk.SetSkin(rig->skins.back().name));
    EXPECT_NE(sk.slots[size_t(rig->FindSlot("body"))].attachment->sprite.name(), "ball_skin_00");
}

}  // namespace
