// The shipped revive offer over the scripted ad network: a rewarded video revives, a declined
// one or none at all lets the countdown run out, and the outcome is reported exactly once.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/PopupBehaviour.h"
#include "framework/ui/PopupHelper.h"
#include "framework/core/data/PResourceExtensions.h"
#include "game/level/CheckpointScript.h"
#include "game/level/PlayerDieHandler.h"
#include "game/services/ButtonVideoAd.h"
#include "game/ui/hud/UINotificationText.h"
#include "game/ui/revive/UIRevive.h"
#include "tests/game/ui/game_ui_test_support.h"

namespace {

// Runs the revive popup against a chosen ad mode while the test steps game time. Open makes the
// popup and subscribes to OnRevive, so each reported outcome lands in outcomes; the tests then
// click or wait and compare the whole vector, which checks value and count together. The last test
// skips Open and follows the offer from Player_Die to Player_Revive.
class ReviveTest : public gameui::GameUiTest {
protected:
    void Open(const std::string& ads) {
        Boot(ads);
        PFramework::PopupBehaviour* popup =
            PFramework::PopupHelper::Create(rq::ContentLoader::LoadTemplate("UI/PopupRevive"));
        ASSERT_NE(popup, nullptr);
        revive = popup->GetComponent<Game::UIRevive>();
        ASSERT_NE(revive, nullptr);
        reviveObject = popup->gameObject();
        reviveRef = reviveObject;
        revive->OnRevive.Add(rq::Delegate<bool>::Lambda(this, this, [this](bool r) { outcomes.push_back(r); }));
        Seconds(0.5f);  // opened and counting down
    }
    void ClickVideo() { revive->VideoButton()->Button()->Click(); }
    // Goes through the raw reviveObject, so it may be called only while the popup still exists.
    [[nodiscard]] float Ring() const {
        return reviveObject->transform()->Find("Panel/Ring")->gameObject()->GetComponent<rq::Image>()->fillAmount();
    }
    // The Ref reads null once the popup's object is destroyed, which the raw pointer beside it
    // cannot tell.
    [[nodiscard]] bool Closed() const { return reviveRef.get() == nullptr; }

    Game::UIRevive* revive = nullptr;
    rq::GameObject* reviveObject = nullptr;
    rq::Ref<rq::GameObject> reviveRef;
    std::vector<bool> outcomes;
};

TEST_F(ReviveTest, WithoutATouchTheRingRunsOutAndTheOfferIsLost) {
    Open("always");
    EXPECT_TRUE(revive->CountdownRunning());
    // At 3.5 s after opening the ring must still show something; the later step reaches 5.0 s, so
    // the countdown's end and the close must both fall in between.
    Seconds(3.0f);
    EXPECT_GT(Ring(), 0.0f);
    EXPECT_TRUE(outcomes.empty());
    Seconds(1.5f);
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_TRUE(Closed());
}

TEST_F(ReviveTest, ARewardedVideoRevivesOnceThePopupHasClosed) {
    Open("always");
    ClickVideo();
    Frames(1);
    EXPECT_FALSE(revive->CountdownRunning());
    float paused = Ring();
    Seconds(1.2f);  // the video plays; the ring waits
    EXPECT_FLOAT_EQ(Ring(), paused);
    Seconds(0.4f);  // outcome delivered half a second after the close: the popup closes
    Seconds(0.5f);
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_TRUE(Closed());
    // Longer than a whole countdown, so a timer that survived the close would add a second outcome
    // here.
    Seconds(5);
    EXPECT_EQ(outcomes.size(), 1u);
}

TEST_F(ReviveTest, ADeclinedVideoResumesTheCountdownAndLoses) {
    Open("decline");
    ClickVideo();
    Seconds(0.3f);
    // Sampled while the video is up; a countdown restarted from full would later read above this
    // value.
    float paused = Ring();
    Seconds(1.0f);  // closed early, outcome false delivered: counting again from where it was
    EXPECT_TRUE(revive->CountdownRunning());
    EXPECT_LE(Ring(), paused);
    EXPECT_GT(Ring(), 0.0f);
    // Outlasts what is left of the ring. The single false comes from the countdown's end, as the
    // declined video reports no outcome of its own.
    Seconds(4.5f);
    EXPECT_EQ(outcomes, std::vector<bool>{false});
}

TEST_F(ReviveTest, NoVideoShowsTheMessageAndLeavesTheCountdownPaused) {
    Open("never");
    ClickVideo();
    Frames(2);
    auto& toast = Game::UINotificationText::Pool().front();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->Message(), "No video available at the moment.");
    float paused = Ring();
    // Outlasts a full countdown, so an unchanged ring means it is truly paused.
    Seconds(5);
    EXPECT_FLOAT_EQ(Ring(), paused);
    EXPECT_TRUE(outcomes.empty());
    revive->GetComponent<PFramework::PopupBehaviour>()->Close();  // the player gives up
    Seconds(0.5f);
    EXPECT_EQ(outcomes, std::vector<bool>{false});
}

TEST_F(ReviveTest, DeathWithoutLivesOpensTheOfferAndARefusalEndsTheRun) {
    // Three refusals: ignoring the offer with no video ready, declining the video, and ignoring a
    // ready one.
    struct Case {
        const char* ads;
        bool watch;
    } cases[] = {{"never", false}, {"decline", true}, {"always", false}};
    for (const Case& c : cases) {
        Boot(c.ads);
        PFramework::PResourceExtensions::SetValue(PFramework::PResourceType::Live, 0);
        rq::GameObject::Create("Level")->AddComponent<Game::PlayerDieHandler>();
        std::vector<bool> revives;
        // Listens for the game-wide event instead of the popup's OnRevive, so the answer has to
        // travel the whole way. It must be registered before Player_Die is broadcast.
        PFramework::Messenger::AddListener(
            PFramework::GameEvent::Player_Revive,
            rq::Delegate<bool>::Lambda(this, &revives, [&revives](bool r) { revives.push_back(r); }));
        Frames(1);
        PFramework::Messenger::Broadcast(PFramework::GameEvent::Player_Die);
        Seconds(1.0f);
        auto* offer = rq::FindObjectOfType<Game::UIRevive>();
        ASSERT_NE(offer, nullptr) << c.ads;
        if (c.watch) offer->VideoButton()->Button()->Click();
        // Leaves room for the slowest case, a declined video followed by the rest of the
        // countdown.
        Seconds(7);
        EXPECT_EQ(revives, std::vector<bool>{false}) << c.ads;
        TearDown();
    }
}

}  // namespace
