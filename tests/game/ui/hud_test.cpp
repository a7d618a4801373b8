// The shipped HUD: star slots after Star_Collected, the pause button and its popup over game
// time, and the interface toast.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/PopupBehaviour.h"
#include "game/ui/hud/ButtonPause.h"
#include "game/ui/hud/UINotificationText.h"
#include "game/ui/hud/UIStarCollect.h"
#include "game/ui/hud/UIStarCollectAnimation.h"
#include "tests/game/ui/game_ui_test_support.h"

namespace {

using PFramework::GameEvent;
using PFramework::Messenger;

// Drives the booted HUD from outside, by bus messages, button clicks and the static toast push,
// then steps fixed 1/60 second frames and reads the result from the object tree. The helpers
// search by path below hud, which is null until Boot has run, so a test calls Boot first. Popups
// and toasts both hang under PopupRoot. A test may leave the global time scale at 0, because the
// base TearDown sets it back to 1.
class HudTest : public gameui::GameUiTest {
protected:
    [[nodiscard]] bool StarShown(int slot) const {
        rq::GameObject* star = Find("Stars/Slot" + std::to_string(slot) + "/Star");
        return star && star->activeSelf();
    }
    [[nodiscard]] Game::UIStarCollectAnimation* Star(int slot) const {
        return Find("Stars/Slot" + std::to_string(slot) + "/Star")->GetComponent<Game::UIStarCollectAnimation>();
    }
    [[nodiscard]] rq::GameObject* PauseObject() const { return Find("Pause"); }
    // Takes the first direct child of PopupRoot that carries a PopupBehaviour; the check passes
    // over toasts, which share this parent. Null means no popup is left there.
    [[nodiscard]] PFramework::PopupBehaviour* OpenPopup() const {
        rq::Transform* root = Find("PopupRoot")->transform();
        for (rq::Transform* child : root->children())
            if (auto* p = child->gameObject()->GetComponent<PFramework::PopupBehaviour>()) return p;
        return nullptr;
    }
};

TEST_F(HudTest, EachCollectedStarFliesIntoTheNextSlotAndExtraStarsReplayTheLast) {
    Boot();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(StarShown(i));
    Messenger::Broadcast(GameEvent::Star_Collected, rq::Vector3{1, 1, 0});
    Frames(1);
    EXPECT_TRUE(StarShown(0));
    EXPECT_FALSE(StarShown(1));
    EXPECT_TRUE(Star(0)->IsPlaying());
    Seconds(2);
    // Landed: in its slot at rest scale, the burst faded out.
    rq::Transform* star = Find("Stars/Slot0/Star")->transform();
    EXPECT_NEAR(star->localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(Star(0)->GetComponent<rq::RectTransform>()->anchoredPosition().magnitude(), 0.0f, 1e-3f);
    EXPECT_FALSE(Star(0)->IsPlaying());

    for (int i = 0; i < 3; ++i) Messenger::Broadcast(GameEvent::Star_Collected, rq::Vector3{2, 1, 0});
    Frames(1);
    EXPECT_TRUE(StarShown(1));
    EXPECT_TRUE(StarShown(2));
    EXPECT_TRUE(Star(2)->IsPlaying());  // the fourth star replays the third slot
    // Index counts the stars received, 1 + 3, and so runs past the last slot, 2.
    EXPECT_EQ(Find("Stars")->GetComponent<Game::UIStarCollect>()->Index(), 4);
}

TEST_F(HudTest, PausePopupStopsGameTimeAndClosingItResumes) {
    Boot();
    PauseObject()->GetComponent<rq::Button>()->Click();
    Frames(1);
    EXPECT_EQ(rq::Time::timeScale(), 0.0f);
    EXPECT_FALSE(PauseObject()->activeSelf());
    PFramework::PopupBehaviour* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    Seconds(0.6f);  // the popup opens on real time while the game stands still
    // The pointer is not used after Close: the popup is gone within the next 30 frames, so the
    // test searches PopupRoot anew.
    popup->Close();
    Seconds(0.5f);
    EXPECT_EQ(OpenPopup(), nullptr);
    EXPECT_EQ(rq::Time::timeScale(), 1.0f);
    EXPECT_TRUE(PauseObject()->activeSelf());
}

// Time resumes through the button, not the popup: with the button destroyed, the same Close that
// restores the scale to 1 in the test above leaves it at 0.
TEST_F(HudTest, ADestroyedPauseButtonDoesNotResumeTime) {
    Boot();
    PauseObject()->GetComponent<rq::Button>()->Click();
    Seconds(0.6f);
    rq::Destroy(PauseObject());
    Frames(1);
    OpenPopup()->Close();
    Seconds(0.5f);
    EXPECT_EQ(OpenPopup(), nullptr);
    EXPECT_EQ(rq::Time::timeScale(), 0.0f);
}

TEST_F(HudTest, ToastPlaysWhilePausedAndASecondPushRestartsIt) {
    Boot();
    rq::Time::SetTimeScale(0);
    Game::UINotificationText::Push("First");
    Seconds(0.6f);
    Game::UINotificationText::Push("Second");
    auto& slot = Game::UINotificationText::Pool().front();
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->Message(), "Second");
    EXPECT_EQ(slot->transform()->parent(), Find("PopupRoot")->transform());
    Frames(1);
    // A toast that had kept running would still be near full alpha here, as it is above 0.9 at 0.6
    // seconds old.
    EXPECT_LT(slot->GetComponent<rq::CanvasGroup>()->alpha(), 0.2f);  // started over
    Seconds(0.6f);
    EXPECT_GT(slot->GetComponent<rq::CanvasGroup>()->alpha(), 0.9f);
    Seconds(2.5f);
    EXPECT_FALSE(slot->gameObject()->activeSelf());
}

// The toast overlaps nothing of the level screen (HUD and touch pads) and keeps clear of the
// menu's top bar (110 units) and bottom play area (170 units) at each playtest size.
class ToastPlaceTest : public HudTest, public ::testing::WithParamInterface<rq::Vector2> {};

TEST_P(ToastPlaceTest, RestsInTheLowerMiddleOverlappingNothing) {
    Boot();
    // Boot sets 1280 by 720 itself, so the size under test has to come after it, and a frame must
    // run before anything is measured.
    rq::Canvas::OverrideScreenSize(GetParam());
    rq::GameObject* controls = rq::Instantiate(rq::ContentLoader::LoadTemplate("UI/Controls"));
    Frames(1);
    Game::UINotificationText::Push("No video available at the moment.");
    Seconds(0.5f);  // risen, fully shown
    auto& slot = Game::UINotificationText::Pool().front();
    ASSERT_TRUE(slot);
    rq::Rect body = slot->transform()->GetChild(0)->gameObject()->GetComponent<rq::RectTransform>()->CanvasBounds();
    float height = hud->GetComponent<rq::RectTransform>()->size().y;
    float width = hud->GetComponent<rq::RectTransform>()->size().x;
    // Canvas y grows upwards: on a canvas 720 units high the body must lie between 170 and 610.
    EXPECT_GE(body.yMin(), 170.0f);
    EXPECT_LE(body.yMax(), height - 110.0f);
    EXPECT_GE(body.xMin(), 0.0f);
    EXPECT_LE(body.xMax(), width);
    auto overlaps = [](const rq::Rect& a, const rq::Rect& b) {
        // Strict comparisons let edges touch: a box ending at x 100 and one starting there do not
        // overlap, as 100 < 100 is false.
        return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
    };
    int checked = 0;
    for (rq::GameObject* root : {hud, controls})
        for (rq::Graphic* g : root->GetComponentsInChildren<rq::Graphic>()) {
            // The toast sits inside the HUD, so its own graphics turn up in this search and would
            // count as overlapping it.
            if (g->transform()->IsChildOf(slot->transform()) || g->color().a <= 0) continue;
            rq::Rect r = g->GetComponent<rq::RectTransform>()->CanvasBounds();
            if (r.width >= width && r.height >= height) continue;  // full-screen layers (the pads' touch areas)
            ++checked;
            EXPECT_FALSE(overlaps(body, r)) << g->gameObject()->name();
        }
    // Guards against an empty pass: if the skips dropped every graphic, the loop would compare
    // nothing and still succeed. At least six must be compared.
    EXPECT_GT(checked, 5);
}

INSTANTIATE_TEST_SUITE_P(PlaytestSizes, ToastPlaceTest,
                         ::testing::Values(rq::Vector2{1280, 720}, rq::Vector2{1560, 720}, rq::Vector2{960, 720}),
                         [](const auto& info) { return std::to_string(int(info.param.x)) + "x" + std::to_string(int(info.param.y)); });

}  // namespace
