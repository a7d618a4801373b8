/*
 * Feeds touches, mouse events and keys to the shipped controls template and checks which messages
 * come out. SetUp instantiates the template and subscribes to the drive and jump messages, which
 * share one list so that their order can be checked too. Drive is -1, 0 or 1, and the tests run a
 * frame before expecting it; jump is true on press and false on release and is expected at once.
 * The last two tests follow the tutorial hints as they fade and disappear.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <variant>

#include "engine/core/Content.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestSupport.h"
#include "framework/core/Messenger.h"
#include "game/ui/controls/ControlManager.h"
#include "game/ui/controls/TutorialControl.h"

using PFramework::GameEvent;
using PFramework::Messenger;
using rq::Vector2;

namespace {

// Screen points (1280 x 720, y down) of the three areas of the shipped template.
constexpr Vector2 kLeft{95, 638}, kRight{255, 638}, kJump{1170, 628}, kNowhere{640, 300};

class Controls : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's files, and
        // emptying the directory stops data left by an earlier test from reaching this one.
        auto dir = std::filesystem::temp_directory_path() / ("rq-controls-test-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        rq::Files::SetDataDir(dir.string());
        root = rq::Instantiate(rq::ContentLoader::LoadTemplate("UI/Controls"));
        ASSERT_NE(root, nullptr);
        manager = root->GetComponent<Game::ControlManager>();
        ASSERT_NE(manager, nullptr);
        Messenger::AddListener(GameEvent::Control_Horizontal,
                               PFramework::Listener<float>::Lambda(this, &got, [this](float v) { got.push_back(v); }));
        Messenger::AddListener(GameEvent::Control_Jump,
                               PFramework::Listener<bool>::Lambda(this, &got, [this](bool v) { got.push_back(v); }));
        // Anything broadcast during the first frame is thrown away, so each test starts from an
        // empty list.
        w.Frame();
        got.clear();
    }
    // The listeners capture `this`, and nothing else in the fixture takes them off the static
    // Messenger before the fixture is destroyed.
    void TearDown() override { Messenger::Cleanup(); }

    using Event = std::variant<float, bool>;
    // A variant compares its alternative as well as its value, so a jump's true does not equal a
    // drive of 1.0f.
    std::vector<Event> got;
    uitest::UiWorld w;
    rq::GameObject* root = nullptr;
    Game::ControlManager* manager = nullptr;
};

TEST_F(Controls, SlidingFromLeftOntoRightSwitchesDirectionWithoutLifting) {
    w.Down(1, kLeft);
    w.Frame();
    w.Move(1, kRight);
    w.Frame();
    w.Up(1, kRight);
    w.Frame();
    // No 0 comes between -1 and 1: leaving Left and entering Right within one frame is a single
    // change.
    EXPECT_EQ(got, (std::vector<Event>{-1.0f, 1.0f, 0.0f}));
}

TEST_F(Controls, BothHeldGiveNoDriveAndSameStateBroadcastsNothing) {
    w.Down(1, kLeft);
    // Three frames per state, yet one entry each, shows that only changes are sent. Lifting Right
    // brings back -1 because finger 1 is still on Left.
    w.Frame(3);
    w.Down(2, kRight);
    w.Frame(3);
    w.Up(2, kRight);
    w.Frame(3);
    EXPECT_EQ(got, (std::vector<Event>{-1.0f, 0.0f, -1.0f}));
}

TEST_F(Controls, FingerSlidingOffJumpKeepsTheJumpUntilLifted) {
    w.Down(1, kJump);
    EXPECT_EQ(got, (std::vector<Event>{true}));  // at once, not in the next frame
    w.Move(1, kNowhere);
    w.Frame(2);
    EXPECT_EQ(got.size(), 1u);
    w.Up(1, kNowhere);
    EXPECT_EQ(got, (std::vector<Event>{true, false}));
}

TEST_F(Controls, HoldingRightWhileTappingJumpAndMixingKeysWithTouches) {
    w.Key(SDL_SCANCODE_RIGHT, true);  // the key's pointer holds Right
    w.Frame();
    w.Down(7, kJump);
    w.Up(7, kJump);
    w.Frame();
    EXPECT_EQ(got, (std::vector<Event>{1.0f, true, false}));
    got.clear();
    // A finger on Right as well: lifting it must not release the key's hold.
    w.Down(8, kRight);
    // For a moment Right has two pointers on it. If one release were enough to clear it, the next
    // frame would send 0.
    w.Up(8, kRight);
    w.Frame();
    EXPECT_TRUE(got.empty());
    // Left by key while Right is held by key: no drive; A is Left too.
    w.Key(SDL_SCANCODE_A, true);
    w.Frame();
    // With Right released, A alone drives left and gives -1; letting go of A then gives 0.
    w.Key(SDL_SCANCODE_RIGHT, false);
    w.Frame();
    w.Key(SDL_SCANCODE_A, false);
    w.Frame();
    EXPECT_EQ(got, (std::vector<Event>{0.0f, -1.0f, 0.0f}));
    got.clear();
    // Space and a finger on Jump together: one press, one release.
    w.Key(SDL_SCANCODE_SPACE, true);
    w.Down(9, kJump);
    w.Key(SDL_SCANCODE_SPACE, false);
    w.Up(9, kJump);
    EXPECT_EQ(got, (std::vector<Event>{true, false}));
}

TEST_F(Controls, AHoveringMouseSteersNothing) {
    using S = rq::PointerEventData::Source;
    // The mouse enters Right with no button down. Entering an area steers only for a pressed
    // pointer, as with the sliding finger in the first test.
    w.Post(rq::InputEvent::Type::PointerMove, rq::EventSystem::kMousePointer, kRight, S::Mouse);
    w.Frame();
    EXPECT_TRUE(got.empty());
    w.Post(rq::InputEvent::Type::PointerDown, rq::EventSystem::kMousePointer, kRight, S::Mouse);
    w.Frame();
    w.Post(rq::InputEvent::Type::PointerUp, rq::EventSystem::kMousePointer, kRight, S::Mouse);
    w.Frame();
    EXPECT_EQ(got, (std::vector<Event>{1.0f, 0.0f}));  // still hovering, but released
}

TEST_F(Controls, DisabledManagerHoldsDirectionBackButStillJumps) {
    // What a boss level's Level_Construct does until Boss_Start.
    manager->SetEnabled(false);
    w.Down(1, kRight);
    w.Frame(2);
    w.Down(2, kJump);
    EXPECT_EQ(got, (std::vector<Event>{true}));
    Messenger::Broadcast(GameEvent::Boss_Start);
    // The finger has rested on Right all along, so the held direction goes out without a new
    // touch.
    w.Frame();
    EXPECT_EQ(got, (std::vector<Event>{true, 1.0f}));
}

TEST_F(Controls, GameEndRemovesTheManagerAndTheAreasStaySafeToTouch) {
    Messenger::Broadcast(GameEvent::Game_End, true);
    w.Frame();
    // Only the manager component is gone; the root and its areas remain, so the presses below land
    // on areas that have no manager.
    EXPECT_EQ(root->GetComponent<Game::ControlManager>(), nullptr);
    w.Down(1, kLeft);
    w.Down(2, kJump);
    w.Frame(2);
    EXPECT_TRUE(got.empty());
}

TEST_F(Controls, FirstLevelHintsFadeOnTheirOwnControlOnly) {
    auto hints = [&] {
        std::vector<std::string> labels;
        for (auto* p : root->GetComponentsInChildren<Game::TutorialControlPanel>())
            if (p->gameObject()->alive()) labels.push_back(p->GetComponentInChildren<rq::Text>()->text());
        return labels;
    };
    ASSERT_EQ(hints(), (std::vector<std::string>{"Left", "Right", "Jump"}));
    auto* leftHint = root->transform()->Find("Left")->GetChild(0)->gameObject()->GetComponent<Game::TutorialControlPanel>();
    auto* group = leftHint->GetComponent<rq::CanvasGroup>();
    w.Down(1, kLeft);
    w.Frame(15);  // 0.25 s: half faded
    float mid = group->alpha();
    EXPECT_GT(mid, 0.05f);  // eased, so not exactly half
    EXPECT_LT(mid, 0.95f);
    w.Up(1, kLeft);
    w.Down(1, kLeft);  // a second press during the fade does not restart it
    w.Frame();
    EXPECT_LT(group->alpha(), mid);
    // This makes 32 frames since the first press, just over the half-second fade. Had the second
    // press restarted it, only 17 frames would have counted and the Left hint would still be
    // there.
    w.Frame(16);
    EXPECT_EQ(hints(), (std::vector<std::string>{"Right", "Jump"}));
}

TEST_F(Controls, HintsOfControlsNeverPressedFadeAfterTheirDelayOfGameTime) {
    auto panels = root->GetComponentsInChildren<Game::TutorialControlPanel>();
    ASSERT_EQ(panels.size(), 3u);
    const float delay = panels.front()->_autoHideDelay;
    ASSERT_GT(delay, 0.0f);  // the shipped hints do not stay for the whole level
    auto alive = [&] {
        int n = 0;
        for (auto* p : root->GetComponentsInChildren<Game::TutorialControlPanel>()) n += p->gameObject()->alive();
        return n;
    };
    rq::Time::SetTimeScale(0);  // a paused game keeps its hints
    // One second longer than the delay, so a timer running on real time would have started the
    // fade by now.
    w.Frame(int(delay * 60) + 60);
    EXPECT_EQ(alive(), 3);
    // Last use of `panels`: the hints are gone after the next wait, and these pointers with them.
    EXPECT_FALSE(panels.front()->Fading());
    rq::Time::SetTimeScale(1);
    // 45 frames are 0.75 s: 30 for the fade and 15 to spare.
    w.Frame(int(delay * 60) + 45);  // the delay, then the half-second fade
    EXPECT_EQ(alive(), 0);
}

}  // namespace
