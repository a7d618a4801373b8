// The shipped HUD: star slots after Star_Collected, the pause button and its popup over game
// time, and the interface toast.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/PopupBehaviour.h"
#include "game/ui/hud/ButtonPause.h"
#include "game/ui/hud/UINotificationText.h"
#include "game/ui/hud/UIStarCollect.h"
#include "game/ui/hud/UIStarCollectAnimation.h"
#include "tests/game/ui/game_ui_test_support.h"

namespace {

using PFramework::GameEvent;
using PFramework::Messenger;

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
    popup->Close();
    Seconds(0.5f);
    EXPECT_EQ(OpenPopup(), nullptr);
    EXPECT_EQ(rq::Time::timeScale(), 1.0f);
    EXPECT_TRUE(PauseObject()->activeSelf());
}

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
    EXPECT_LT(slot->GetComponent<rq::CanvasGroup>()->alpha(), 0.2f);  // started over
    Seconds(0.6f);
    EXPECT_GT(slot->GetComponent<rq::CanvasGroup>()->alpha(), 0.9f);
    Seconds(2.5f);
    EXPECT_FALSE(slot->gameObject()->activeSelf());
}

}  // namespace
