/*
 * Tests the ready-made UI buttons and the wallet counter by clicking or touching them and then
 * reading settings, wallet, label text or scale. Components are added to an inactive object, given
 * their fields, and only then activated, so they start up fully configured. Settings and wallet
 * are reached through static calls, so the tests set the values they depend on first. The data
 * directory is emptied before each test to keep saved values from leaking in.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Time.h"

#include "engine/ui/Text.h"
#include "engine/ui/UiTestSupport.h"
#include "framework/core/data/PDataSettings.h"
#include "framework/core/data/PResourceExtensions.h"
#include "framework/ui/ButtonScale.h"
#include "framework/ui/Buttons.h"
#include "framework/ui/PResourceBarUI.h"
#include "framework/ui/ResourceButtons.h"

using PFramework::PDataSettings;
using PFramework::PResourceExtensions;
using PFramework::PResourceType;

namespace {

class Buttons : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs that go on at the same time out of each other's files.
        auto dir = std::filesystem::temp_directory_path() / ("rq-ui-buttons-test-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        rq::Files::SetDataDir(dir.string());
        canvas = w.MakeCanvas();
    }
    // A button object with a label child, the framework component T on it.
    template <class T>
    T* Make(const char* name) {
        rq::GameObject* g = uitest::UiWorld::MakeRect(name, canvas, {200, 80});
        g->SetActive(false);  // fields are set before the component is created
        g->AddComponent<rq::Button>();
        // Overwritten by each call, so label belongs to the button made last.
        label = uitest::UiWorld::MakeRect("label", g, {200, 80})->AddComponent<rq::Text>();
        // Comes back still inactive: the caller sets the fields and then has to activate the
        // object itself.
        return g->AddComponent<T>();
    }
    uitest::UiWorld w;
    rq::GameObject* canvas = nullptr;
    rq::Text* label = nullptr;
};

// A click writes the opposite of what IsOn() read. Audio reads on only if music and sound are both
// on, so with one of them off the first click turns both on instead of flipping each. The other
// types change just their own flag, and the rest must come through untouched.
TEST_F(Buttons, ToggleSettingsReadAndWriteTheSettingsBlock) {
    using Type = PFramework::ButtonToggleSettings::Type;
    struct Case {
        Type type;
        bool music, sound, vibration;
        bool readsOn;
        bool musicAfter, soundAfter, vibrationAfter;
    } cases[] = {
        {Type::Audio, true, false, true, false, true, true, true},  // one off reads off, click turns both on
        {Type::Audio, true, true, true, true, false, false, true},
        {Type::Music, true, false, true, true, false, false, true},
        {Type::Sound, true, false, true, false, true, true, true},
        {Type::Vibration, true, true, false, false, true, true, true},
    };
    for (const Case& c : cases) {
        PDataSettings::SetMusicEnabled(c.music);
        PDataSettings::SetSoundEnabled(c.sound);
        PDataSettings::SetVibrationEnabled(c.vibration);
        auto* t = Make<PFramework::ButtonToggleSettings>("toggle");
        // A new marker for each case, so its state comes from this toggle alone and not from an
        // earlier round.
        auto* marker = uitest::UiWorld::MakeRect("on", canvas, {10, 10});
        t->_type = c.type;
        t->_objToggle = marker;
        t->gameObject()->SetActive(true);
        EXPECT_EQ(t->IsOn(), c.readsOn);
        EXPECT_EQ(marker->activeSelf(), c.readsOn);
        t->Button()->Click();
        EXPECT_EQ(PDataSettings::MusicEnabled(), c.musicAfter);
        EXPECT_EQ(PDataSettings::SoundEnabled(), c.soundAfter);
        EXPECT_EQ(PDataSettings::VibrationEnabled(), c.vibrationAfter);
        EXPECT_EQ(marker->activeSelf(), !c.readsOn);
    }
}

// Covers three clicks: 99 coins against a price of 100 reports false and takes nothing, 100
// against 100 reports true and leaves 0, and a price of 0 reports true with an empty wallet.
TEST_F(Buttons, SpendRefusesWhenUnaffordableAndFreeCostsNothing) {
    auto* b = Make<PFramework::PButtonSpendResource>("spend");
    b->_txtMain = label;
    b->gameObject()->SetActive(true);
    std::vector<bool> results;
    b->OnSpend.Add(rq::Delegate<bool>::Lambda(this, &results, [&](bool ok) { results.push_back(ok); }));
    PResourceExtensions::SetValue(PResourceType::Coin, 99);
    b->Construct({PResourceType::Coin, 100});
    EXPECT_EQ(label->text(), "100");
    b->Button()->Click();
    EXPECT_EQ(PResourceExtensions::GetValue(PResourceType::Coin), 99);
    PResourceExtensions::SetValue(PResourceType::Coin, 100);
    b->Button()->Click();
    EXPECT_EQ(PResourceExtensions::GetValue(PResourceType::Coin), 0);
    // Construct can be called again on a live button; it replaces the price and the label
    // together.
    b->Construct({PResourceType::Coin, 0});
    EXPECT_EQ(label->text(), "FREE");
    b->Button()->Click();
    EXPECT_EQ(results, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(PResourceExtensions::GetValue(PResourceType::Coin), 0);
}

// Only the last of three clicks may pay: the first comes before Construct and the second while
// disabled. The wallet therefore goes from 10 to 35 once, and the event fires once.
TEST_F(Buttons, EarnPaysInOnlyWhileEnabledAndConstructed) {
    auto* b = Make<PFramework::PButtonEarnResource>("earn");
    b->gameObject()->SetActive(true);
    int earned = 0;
    b->OnEarn.Add(rq::Delegate<>::Lambda(this, &earned, [&] { ++earned; }));
    PResourceExtensions::SetValue(PResourceType::Coin, 10);
    b->Button()->Click();  // no value yet
    b->Construct({PResourceType::Coin, 25});
    b->SetEnabled(false);
    b->Button()->Click();
    b->SetEnabled(true);
    b->Button()->Click();
    EXPECT_EQ(earned, 1);
    EXPECT_EQ(PResourceExtensions::GetValue(PResourceType::Coin), 35);
}

// Replaces the system's URL opener with a recorder, so nothing really opens. The first click has a
// file address and must not reach the recorder at all; the web address and the store page built
// from the application's identifier must, in that order.
TEST_F(Buttons, UrlButtonsOpenOnlyWebAndStoreAddresses) {
    std::vector<std::string> opened;
    rq::Application::SetUrlOpener([&](const std::string& u) {
        opened.push_back(u);
        return true;
    });
    auto* url = Make<PFramework::ButtonOpenURL>("url");
    url->_strURL = "file:///etc/passwd";
    url->gameObject()->SetActive(true);
    url->Button()->Click();
    url->_strURL = "https://example.org/privacy";
    url->Button()->Click();
    auto* rate = Make<PFramework::ButtonRate>("rate");
    rate->gameObject()->SetActive(true);
    rate->Button()->Click();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/privacy",
                                                "market://details?id=" + rq::Application::identifier()}));
    // The recorder refers to the local list and the opener is static, so it has to be removed
    // before the list goes out of scope.
    rq::Application::SetUrlOpener(nullptr);
}

// The bar starts at the current amount without counting, then runs from 100 to 250 when the wallet
// changes. The check in the middle accepts any value strictly between, so it does not depend on
// the easing.
TEST_F(Buttons, CounterCountsToTheNewWalletAmountOnRealTime) {
    PResourceExtensions::SetValue(PResourceType::Coin, 100);
    rq::GameObject* g = uitest::UiWorld::MakeRect("bar", canvas, {200, 60});
    g->SetActive(false);
    auto* text = g->AddComponent<rq::Text>();
    auto* bar = g->AddComponent<PFramework::PResourceBarUI>();
    bar->_txtValue = text;
    std::vector<std::string> triggers;
    bar->OnTrigger.Add(rq::Delegate<const std::string&>::Lambda(this, &triggers, [&](const std::string& s) { triggers.push_back(s); }));
    g->SetActive(true);
    EXPECT_EQ(text->text(), "100");
    rq::Time::SetTimeScale(0);  // counts while paused
    PResourceExtensions::SetValue(PResourceType::Coin, 250);
    w.Frame(24);  // 0.4 s
    int mid = std::stoi(text->text());
    EXPECT_GT(mid, 100);
    EXPECT_LT(mid, 250);
    // 24 + 22 frames at 60 Hz are about 0.77 s, just beyond the end of the count.
    w.Frame(22);  // past 0.75 s
    EXPECT_EQ(text->text(), "250");
    EXPECT_EQ(triggers, (std::vector<std::string>{"Plus", "Idle"}));
    // The scale is global and this fixture has no teardown that resets it.
    rq::Time::SetTimeScale(1);
}

// Holds one finger down while it leaves the button and comes back; the scale has to follow where
// the finger is, not just whether it is down.
TEST_F(Buttons, PressFeedbackShrinksWhenTheFingerSlidesOffAndGrowsBack) {
    rq::GameObject* g = uitest::UiWorld::MakeRect("pressed", canvas, {200, 200});
    g->SetActive(false);
    auto* scale = g->AddComponent<PFramework::ButtonScale>();
    scale->_playSound = false;
    g->SetActive(true);
    w.Down(1, {640, 360});
    // Growing by 0.1 takes 0.1 s, or 6 frames, so 12 frames leave a margin and also show that the
    // scale stops at 1.1.
    w.Frame(12);  // 0.1 scale units at 1 per second
    EXPECT_NEAR(g->transform()->localScale().x, 1.1f, 1e-3f);
    // The button reaches 100 units from its centre at (640, 360), so this point is well outside
    // it.
    w.Move(1, {100, 100});
    w.Frame(12);
    EXPECT_NEAR(g->transform()->localScale().x, 1.0f, 1e-3f);
    w.Move(1, {640, 360});
    w.Frame(12);
    EXPECT_NEAR(g->transform()->localScale().x, 1.1f, 1e-3f);
    w.Up(1, {640, 360});
    w.Frame(12);
    EXPECT_NEAR(g->transform()->localScale().x, 1.0f, 1e-3f);
    EXPECT_FALSE(scale->IsDown());
}

}  // namespace
