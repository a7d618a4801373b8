/*
 * Checks the UI helpers against real engine objects: sprite scale and UV maths, camera extents,
 * safe-area anchoring, the looping sprite animation and the fitted copy of a template. The sprite
 * maths needs no world; the other tests run on a fixture that builds a world and a canvas,
 * collects error lines and clears the log sink and safe-area override afterwards. Components get
 * their fields while their object is inactive, since activation is what puts those fields to use.
 * Time then advances in fixed frames, so a test can sample an exact moment.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiTestSupport.h"
#include "framework/ui/utils/CameraExtensions.h"
#include "framework/ui/utils/ObjectExtensionsUI.h"
#include "framework/ui/utils/SafeArea.h"
#include "framework/ui/utils/SpriteAnimated.h"
#include "framework/ui/utils/SpriteExtensions.h"

namespace {

// A power-of-two fraction is exact in binary floating point, so frames add up without drift: 8 of
// them are exactly 0.125 s.
constexpr float kFrame = 1.0f / 64.0f;

// A sprite of w x h pixels at (x, y) in a 256 x 128 page, 100 pixels per unit.
const rq::Sprite* MakeSprite(const std::string& name, rq::Rect rect) {
    auto page = rq::Texture::Solid(256, 128, 0xFFFFFFFF);
    rq::Sprite s;
    s.name = name;
    // Taken while page still owns the texture: the move below empties page but leaves the texture
    // at the same address.
    s.texture = page.get();
    s.rect = rect;
    s.pixelsPerUnit = 100;
    return rq::SpriteAtlas::Add(std::move(s), std::move(page));
}

// On a 1280 wide screen an anchor that is off by 1e-4 misses by about an eighth of a pixel.
void ExpectNear(rq::Vector2 got, rq::Vector2 want, float tol = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
}

TEST(SpriteExtensions, FitScaleCoversTheAreaWhenKeepingTheAspect) {
    // 200 x 100 pixels at 100 pixels per unit make 2 x 1 units, the size the scale factors are
    // measured against.
    const rq::Sprite* s = MakeSprite("fit_2x1", {0, 0, 200, 100});
    struct Case {
        const rq::Sprite* sprite;
        rq::Vector2 size;
        bool keep;
        rq::Vector3 scale;
    };
    // For a 4 x 4 area the factors are 4 / 2 = 2 and 4 / 1 = 4: kept aspect uses 4 on both axes,
    // otherwise each axis takes its own. A null sprite gives the neutral scale.
    const Case cases[] = {
        {s, {4, 4}, true, {4, 4, 1}},
        {s, {4, 4}, false, {2, 4, 1}},
        {s, {8, 1}, true, {4, 4, 1}},  // the larger factor wins: the sprite covers, not fits inside
        {nullptr, {4, 4}, true, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        rq::Vector3 got = PFramework::SpriteExtensions::GetFitScale(c.sprite, c.size, c.keep);
        EXPECT_EQ(got, c.scale) << c.size.x << "x" << c.size.y << " keep " << c.keep;
    }
    EXPECT_FLOAT_EQ(PFramework::SpriteExtensions::GetWidth(s), 2);
    EXPECT_FLOAT_EQ(PFramework::SpriteExtensions::GetHeight(s), 1);
}

TEST(SpriteExtensions, UVsAddressTheSpriteFromItsBottomLeftCorner) {
    // Pixels x 32..232, y 16..116 counted from the top of the page.
    const rq::Sprite* s = MakeSprite("uv_probe", {32, 16, 200, 100});
    rq::Vector2 uv0, uvSize;
    PFramework::SpriteExtensions::GetUVs(s, uv0, uvSize);
    // Maps a point of the sprite, 0 to 1 on each axis, onto the page. The sprite's y runs up while
    // the page is counted down, so uvSize.y has to be negative here: 16/128 - 116/128 = -100/128.
    auto at = [&](rq::Vector2 p) { return rq::Vector2{uv0.x + p.x * uvSize.x, uv0.y + p.y * uvSize.y}; };
    ExpectNear(at({0, 0}), {32.0f / 256, 116.0f / 128});  // bottom-left pixel corner
    ExpectNear(at({1, 1}), {232.0f / 256, 16.0f / 128});  // top-right
    // Sentinels: with a null sprite both outputs keep what the caller put there, so a caller has
    // to initialise them.
    rq::Vector2 keep0{-1, -1}, keepSize{-1, -1};
    PFramework::SpriteExtensions::GetUVs(nullptr, keep0, keepSize);
    EXPECT_EQ(keep0, (rq::Vector2{-1, -1}));
    EXPECT_EQ(keepSize, (rq::Vector2{-1, -1}));
}

class UiUtils : public ::testing::Test {
protected:
    void SetUp() override {
        w = std::make_unique<uitest::UiWorld>();
        rq::Assets::SetRoots({RQ_TEST_FIXTURES, RQ_SOURCE_ASSETS, RQ_GENERATED_ASSETS});
        canvas = w->MakeCanvas();
        rq::Log::SetSink([this](rq::LogLevel level, const std::string& m) {
            // Errors only, so that a test can count them without warnings getting in the way.
            if (level == rq::LogLevel::Error) errors.push_back(m);
        });
    }
    void TearDown() override {
        // The sink captures this fixture and the safe-area override is global state; left in
        // place, either would reach into the next test.
        rq::Log::SetSink({});
        PFramework::SafeArea::OverrideDeviceSafeArea(std::nullopt);
        w.reset();
    }
    // Rounds to whole frames: 0.25 s runs 16. Sample times should stay on multiples of 1/64 s, or
    // the clock and the expected time part ways.
    void Seconds(float s) { w->Frame(static_cast<int>(std::lround(s / kFrame)), kFrame); }
    // Fields are set while the object is inactive, so its components are created with them.
    PFramework::SafeArea* MakeSafeArea(bool conformX, bool conformY) {
        rq::GameObject* g = rq::GameObject::Create("Safe", canvas->transform());
        g->SetActive(false);
        // Added before SafeArea, which logs an error and removes its object when it finds no rect.
        g->AddComponent<rq::RectTransform>();
        auto* safe = g->AddComponent<PFramework::SafeArea>();
        safe->ConformX = conformX;
        safe->ConformY = conformY;
        // Activation applies the area at once; the anchor test reads the result without running a
        // frame.
        g->SetActive(true);
        return safe;
    }

    std::unique_ptr<uitest::UiWorld> w;
    rq::GameObject* canvas = nullptr;
    std::vector<std::string> errors;
};

TEST_F(UiUtils, CameraExtentsFollowSizeAspectAndPosition) {
    rq::GameObject* g = rq::GameObject::Create("Cam");
    auto* cam = g->AddComponent<rq::Camera>();
    cam->SetAspect(2);
    cam->SetOrthographicSize(5);
    g->transform()->SetPosition({10, 3, -10});
    using namespace PFramework::CameraExtensions;
    // The orthographic size is half the height: 5 gives 10 high and, at aspect 2, 20 wide. Around
    // (10, 3) that puts the edges at 3 + 5, 3 - 5, 10 - 10 and 10 + 10.
    EXPECT_FLOAT_EQ(GetHeight(cam), 10);
    EXPECT_FLOAT_EQ(GetWidth(cam), 20);
    EXPECT_FLOAT_EQ(Top(cam), 8);
    EXPECT_FLOAT_EQ(Bottom(cam), -2);
    EXPECT_FLOAT_EQ(Left(cam), 0);
    EXPECT_FLOAT_EQ(Right(cam), 20);
    // Setting a width goes back through the aspect: 40 / 2 = 20 high, so a size of 10.
    SetWidth(cam, 40);
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 10);
    SetHeight(cam, 6);
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 3);
}

TEST_F(UiUtils, SafeAreaAnchorsFollowTheAreaOnConformingAxes) {
    // Covers x 40..1240 and y 0..690 of a 1280 x 720 screen. The anchors are those edges divided
    // by the screen size; an axis that does not conform keeps the full 0 to 1.
    PFramework::SafeArea::OverrideDeviceSafeArea(rq::Rect{40, 0, 1200, 690});
    struct Case {
        bool x, y;
        rq::Vector2 min, max;
    };
    const Case cases[] = {
        {true, true, {40.0f / 1280, 0}, {1240.0f / 1280, 690.0f / 720}},
        {true, false, {40.0f / 1280, 0}, {1240.0f / 1280, 1}},
        {false, true, {0, 0}, {1, 690.0f / 720}},
        {false, false, {0, 0}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "conform x " << c.x << " y " << c.y);
        auto* rect = MakeSafeArea(c.x, c.y)->GetComponent<rq::RectTransform>();
        ExpectNear(rect->anchorMin(), c.min);
        ExpectNear(rect->anchorMax(), c.max);
    }
}

TEST_F(UiUtils, SafeAreaReappliesWhenTheAreaOrTheScreenChanges) {
    PFramework::SafeArea::OverrideDeviceSafeArea(rq::Rect{0, 40, 720, 640});
    auto* rect = MakeSafeArea(true, true)->GetComponent<rq::RectTransform>();
    // The area ends at 40 + 640 = 680, so the top anchor is 680 / 720.
    ExpectNear(rect->anchorMax(), {720.0f / 1280, 680.0f / 720});
    // The device turns: same area, new screen.
    rq::Canvas::OverrideScreenSize({720, 1280});
    // Nothing tells the component about the turn: it has to notice the new screen size during a
    // frame.
    w->Frame();
    ExpectNear(rect->anchorMin(), {0, 40.0f / 1280});
    ExpectNear(rect->anchorMax(), {1, 680.0f / 1280});
    // An area reaching past the screen is clipped to it.
    PFramework::SafeArea::OverrideDeviceSafeArea(rq::Rect{-10, 100, 800, 2000});
    // The area spans x -10..790 and y 100..2100; cut to 720 x 1280 it leaves x 0..720 and y
    // 100..1280.
    w->Frame();
    ExpectNear(rect->anchorMin(), {0, 100.0f / 1280});
    ExpectNear(rect->anchorMax(), {1, 1});
}

TEST_F(UiUtils, SafeAreaWithoutARectSaysSoAndRemovesItsObject) {
    rq::GameObject* g = rq::GameObject::Create("Loose");
    g->AddComponent<PFramework::SafeArea>();
    rq::Ref<rq::GameObject> ref = g;
    // The reference already compares equal to null here, although the object itself is destroyed
    // only in the frame below.
    EXPECT_EQ(ref, nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Loose"), std::string::npos);
    w->Frame();  // the deferred destroy runs without touching the missing rect
}

TEST_F(UiUtils, SpriteAnimatedLoopsItsFramesAndPausesWhileInactive) {
    std::vector<rq::SpriteRef> frames;
    for (int i = 0; i < 3; ++i) frames.emplace_back(MakeSprite("anim_" + std::to_string(i), {0, 0, 10, 10}));
    rq::GameObject* g = rq::GameObject::Create("Anim");
    rq::GameObject* art = rq::GameObject::Create("Art", g->transform());
    auto* renderer = art->AddComponent<rq::SpriteRenderer>();
    g->SetActive(false);
    auto* anim = g->AddComponent<PFramework::SpriteAnimated>();
    anim->_sprFrames = frames;
    anim->_fps = 4;
    g->SetActive(true);
    ASSERT_EQ(anim->Renderer(), renderer);  // found below the object
    auto shown = [&] { return renderer->sprite() ? renderer->sprite()->name : std::string("none"); };
    // At 4 frames a second each sprite lasts 0.25 s, so the samples fall in the middle of a
    // sprite, away from the switch. The loop is 0.75 s long: 0.875 s is 0.125 s into the second
    // round.
    const std::pair<float, const char*> samples[] = {
        {0.125f, "anim_0"}, {0.375f, "anim_1"}, {0.625f, "anim_2"}, {0.875f, "anim_0"}};
    float now = 0;
    for (auto [at, name] : samples) {
        Seconds(at - now);
        now = at;
        EXPECT_EQ(shown(), name) << at;
    }
    g->SetActive(false);
    // Had the animation kept running, it would stand at 1.875 s, 0.375 s into its third round, and
    // show anim_1.
    Seconds(1);
    EXPECT_EQ(shown(), "anim_0");
    g->SetActive(true);
    // 1.125 s is 0.375 s into the second round, hence anim_1; counting the inactive second would
    // give anim_2.
    Seconds(0.25f);  // resumes where it stopped: 1.125 s into the animation
    EXPECT_EQ(shown(), "anim_1");
}

TEST_F(UiUtils, SpriteAnimatedWithoutFramesBuildsNothingAndAZeroRateStillAdvances) {
    auto* empty = rq::GameObject::Create("Empty")->AddComponent<PFramework::SpriteAnimated>();
    // The object is active from the start, so the component has already had its chance to build a
    // sequence and found no frames.
    EXPECT_FALSE(empty->Sequence().IsActive());
    rq::GameObject* g = rq::GameObject::Create("Slow");
    g->AddComponent<rq::SpriteRenderer>();
    g->SetActive(false);
    auto* slow = g->AddComponent<PFramework::SpriteAnimated>();
    slow->_sprFrames = {MakeSprite("slow_0", {0, 0, 4, 4}), MakeSprite("slow_1", {0, 0, 4, 4})};
    slow->_fps = 0;
    g->SetActive(true);
    EXPECT_FLOAT_EQ(slow->Sequence().Duration(false), 2);  // read as one frame a second
}

TEST_F(UiUtils, CreateFitUIStretchesTheCopyOverItsParent) {
    rq::GameObject* parent = uitest::UiWorld::MakeRect("Slot", canvas, {400, 300}, {100, 50});
    auto* slot = parent->GetComponent<rq::RectTransform>();
    rq::GameObject* copy =
        PFramework::ObjectExtensions::CreateFitUI(rq::ContentLoader::LoadTemplate("UiUtils/FitChild"), slot);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    auto* rect = copy->GetComponent<rq::RectTransform>();
    ExpectNear(rect->size(), {400, 300});
    ExpectNear(rect->CanvasCenter(), slot->CanvasCenter());
    // Equal size is not enough: a scale or offset left over from the template would still displace
    // the copy.
    EXPECT_EQ(copy->transform()->localScale(), rq::Vector3::one());
    EXPECT_EQ(copy->transform()->localPosition(), rq::Vector3::zero());
    // A component template gives the copy's component; a template without a rect gets one.
    auto* image = rq::ContentLoader::LoadTemplate("UiUtils/FitChild")->GetComponent<rq::Image>();
    rq::Image* copied = PFramework::ObjectExtensions::CreateFitUI(image, slot);
    ASSERT_NE(copied, nullptr);
    // Getting the template's own component back would let the caller edit the template instead of
    // the copy.
    EXPECT_NE(copied, image);
    rq::GameObject* bare = PFramework::ObjectExtensions::CreateFitUI(rq::ContentLoader::LoadTemplate("UiUtils/NoRect"), slot);
    ASSERT_NE(bare->GetComponent<rq::RectTransform>(), nullptr);
    ExpectNear(bare->GetComponent<rq::RectTransform>()->size(), {400, 300});
}

}  // namespace
