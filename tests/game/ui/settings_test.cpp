// The settings popup and pause panel, the toggles across a restart, the rate prompt and its review
// flow, the menu badges, clearing the data and the developer's unlock-all, on the booted game.
#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/platform/Review.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/core/PGameMaster.h"
#include "framework/core/transition/SceneTransitionHelper.h"
#include "framework/core/utils/PRoutineRunner.h"
#include "framework/ui/Buttons.h"
#include "framework/ui/PopupBehaviour.h"
#include "framework/ui/PopupConfirm.h"
#include "game/data/Cooldown.h"
#include "game/data/GameConfig.h"
#include "game/data/GameHelper.h"
#include "game/level/BGMManager.h"
#include "game/level/LevelScript.h"
#include "game/services/AppOpenShow.h"
#include "game/ui/hud/ButtonPause.h"
#include "game/ui/menu/UIMenu.h"
#include "game/ui/settings/MaintenanceButtons.h"
#include "game/ui/settings/NotificationBadgeUI.h"
#include "game/ui/settings/RateGameHelper.h"
#include "game/ui/settings/UIHaloRGB.h"
#include "game/ui/settings/UIRateGame.h"
#include "game/ui/settings/UISettings.h"
#include "tests/game/ui/menu_test_support.h"

namespace {

using Game::DataMain;
using PFramework::PDataSettings;

// Runs the booted game in-process, drives its menus by clicking named buttons, lets scaled frames
// pass, then checks popups, saved data and global state. SetUp swaps the URL opener for one that
// records into opened, so no page really opens and tests can count the attempts. The helpers build
// on each other: OpenRatePrompt goes through OpenMenuSettings, which goes through Click, and
// Restart rebuilds the engine on the same data files. Pointers to popups die with the engine, so
// they must be fetched again after a Restart or a new Boot. Tests that loop over cases call
// TearDown and SetUp by hand between rounds.
class SettingsTest : public gameui::MenuSceneTest {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        opened.clear();
        rq::Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        // The opener's lambda holds this fixture, so it is removed before the fixture goes away.
        // The review service and the developer flag are global too and would otherwise carry over
        // into the next boot of this process.
        rq::Application::SetUrlOpener({});
        rq::Review::SetService(nullptr);
        Game::ButtonUnlockAllLevel::DeveloperEnabled = false;
        MenuSceneTest::TearDown();
    }

    // The scene loads behind the fade on a worker thread: give a busy machine time.
    template <class F>
    bool RunUntil(F done, int maxFrames = 2000) {
        // Sleeps only while a transition runs, so the default 2000 frames give the loading thread
        // at least two seconds of real time, while an idle wait costs nothing extra. The last call
        // to done counts a condition met by the final frame.
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            if (PFramework::SceneTransitionHelper::IsTransitioning()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frames(1);
        }
        return done();
    }
    static rq::GameObject* Object(const std::string& name) { return rq::FindGameObject(name); }
    static rq::Button* ButtonOf(rq::GameObject* g) { return g ? g->GetComponent<rq::Button>() : nullptr; }
    // Clicks a named object's button inside the newest popup (or anywhere with no popup).
    static void Click(rq::GameObject* g) {
        rq::Button* b = ButtonOf(g);
        // A failed ASSERT leaves only Click, not the test that called it. Callers therefore check
        // the popup they expected before using it.
        ASSERT_NE(b, nullptr);
        b->Click();
    }
    // The path is relative to root, with slashes between levels, and root must not be null. A path
    // that leads nowhere gives null, which Shown reads as hidden and Click reports as a failure.
    rq::GameObject* Child(rq::Component* root, const std::string& path) {
        rq::Transform* t = root->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    // Asks for the whole parent chain, so an active row under a hidden panel counts as hidden.
    // Null also counts as hidden, so a negative check holds for an absent object as well.
    static bool Shown(const rq::GameObject* g) { return g && g->activeInHierarchy(); }

    Game::UISettings* OpenMenuSettings() {
        Click(Object("MenuButtonSettings"));
        Seconds(0.6f);  // the opening transition
        return Find<Game::UISettings>();
    }
    Game::UIRateGame* OpenRatePrompt() {
        Game::UISettings* settings = OpenMenuSettings();
        // Click only records its failure, so a settings popup that never opened is caught here,
        // before Child would dereference it. The caller gets null and asserts on it.
        if (!settings) return nullptr;
        Click(Child(settings, "Panel/BottomMenu/Rate"));
        Seconds(0.6f);
        return Find<Game::UIRateGame>();
    }
    // A new process on the same data folder: the blocks come back from their files.
    void Restart() {
        // The order matters: the quit event goes out while the engine and its listeners still
        // live, then the listeners, the engine and the plugins go. Only after that are the data
        // blocks forgotten, so nothing of the old run can touch them before Boot reads the files
        // again.
        PFramework::PGameMaster::OnGameQuit.Invoke();
        PFramework::Messenger::Cleanup();
        engine.reset();
        rq::Plugins::ShutdownAll();
        KeepFileForget<PDataSettings>();
        KeepFileForget<PFramework::PDataResource>();
        KeepFileForget<DataMain>();
        Boot(std::nullopt);
    }
    // Drops a block's in-memory state but leaves its file as it was. Delete clears both, so the
    // bytes are read first and written back afterwards. A block that had no file stays without one
    // and starts from its defaults.
    template <class Block>
    static void KeepFileForget() {
        const std::string path = rq::Files::DataPath(Block::FileName());
        auto bytes = rq::Files::ReadAll(path);
        Block::Delete();
        if (bytes) {
            ASSERT_TRUE(rq::Files::WriteAtomic(path, bytes->data(), bytes->size()));
        }
    }
    static bool MusicMuted() {
        PFramework::AudioScript* bgm = Game::BGMManager::Current();
        // No track and a stopped track count as muted too, so a false result means that music is
        // really playing and audible.
        return !bgm || !bgm->IsPlaying() || bgm->AudioSource()->mute();
    }

    std::vector<std::string> opened;
};

TEST_F(SettingsTest, TheMenuShowsSettingsAndItsRowALevelShowsPauseAndTheGameRow) {
    Boot(std::nullopt);
    Game::UISettings* menu = OpenMenuSettings();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->_txtTitle->text(), "SETTINGS");
    EXPECT_TRUE(Shown(menu->_objBottomMenu.get()));
    EXPECT_FALSE(Shown(menu->_objBottomGame.get()));
    for (const char* toggle : {"Sound", "Music", "Vibration"})
        EXPECT_TRUE(Shown(Child(menu, std::string("Panel/Toggles/") + toggle))) << toggle;
    // The developer's unlock-all stays hidden without --developer.
    EXPECT_FALSE(Shown(Child(menu, "Panel/BottomMenu/UnlockAll")));

    Game::GameHelper::LoadLevel(0);
    // The level loads behind the fade, so its pause button is the sign that it has arrived. The
    // extra second then lets the game settle before the click.
    ASSERT_TRUE(RunUntil([] { return rq::FindObjectOfType<Game::ButtonPause>() != nullptr; }));
    Seconds(1);
    auto* pause = rq::FindObjectOfType<Game::ButtonPause>();
    ASSERT_NE(pause, nullptr);
    pause->Button()->Click();
    Seconds(0.6f);
    Game::UISettings* game = Find<Game::UISettings>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->_txtTitle->text(), "PAUSE");
    EXPECT_TRUE(Shown(game->_objBottomGame.get()));
    EXPECT_FALSE(Shown(game->_objBottomMenu.get()));
    EXPECT_TRUE(Shown(Child(game, "Panel/Toggles/Music")));
    // Time scale is global, so the panel has to give it back: 0 here, and 1 again after Resume
    // below.
    EXPECT_EQ(rq::Time::timeScale(), 0.0f);  // paused while the panel is open

    // Resume closes it and the game runs again.
    Click(Child(game, "Panel/BottomGame/Resume"));
    Seconds(0.6f);
    EXPECT_EQ(Find<Game::UISettings>(), nullptr);
    EXPECT_EQ(rq::Time::timeScale(), 1.0f);
}

TEST_F(SettingsTest, MusicOffSilencesAtOnceAndStaysOffAcrossARestart) {
    Boot(std::nullopt);
    Seconds(0.5f);
    ASSERT_NE(Game::BGMManager::Current(), nullptr);
    // Makes sure there is something to silence. Without it the check after the click would also
    // hold for a track that never started.
    ASSERT_FALSE(MusicMuted());
    Game::UISettings* settings = OpenMenuSettings();
    ASSERT_NE(settings, nullptr);
    rq::GameObject* music = Child(settings, "Panel/Toggles/Music");
    EXPECT_TRUE(Shown(Child(settings, "Panel/Toggles/Music/On")));
    Click(music);
    // No frame passes between the click and this check, so the mute has to happen inside the click
    // handler itself.
    EXPECT_TRUE(MusicMuted()) << "the track must go quiet on the click, not at the next track";
    EXPECT_FALSE(PDataSettings::MusicEnabled());
    EXPECT_TRUE(PDataSettings::SoundEnabled());  // only music changed
    EXPECT_FALSE(Shown(Child(settings, "Panel/Toggles/Music/On")));

    Restart();
    Seconds(0.5f);
    EXPECT_FALSE(PDataSettings::MusicEnabled());
    EXPECT_TRUE(MusicMuted());
    // The earlier pointer belonged to the engine that Restart destroyed, so the popup is opened
    // and looked up anew.
    settings = OpenMenuSettings();
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(Shown(Child(settings, "Panel/Toggles/Music/On")));  // the toggle reads the saved choice
    Click(Child(settings, "Panel/Toggles/Music"));
    EXPECT_TRUE(PDataSettings::MusicEnabled());
    EXPECT_FALSE(MusicMuted());
}

TEST_F(SettingsTest, RatingGoodWithoutInAppReviewOpensTheStorePageAndKeepsTheGateBalanced) {
    Boot(std::nullopt);
    // The gate is a shared counter, so it is compared with its value before the prompt rather than
    // with a fixed number.
    const int gate = Game::AppOpenShow::canshow;
    Game::UIRateGame* rate = OpenRatePrompt();
    ASSERT_NE(rate, nullptr);
    rate->_btnRateGood->Click();
    Seconds(0.6f);
    // Comparing the whole list demands exactly one opened page: a second attempt would fail just
    // as a missing one would.
    EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=" + rq::Application::identifier()});
    EXPECT_TRUE(DataMain::GameRated());
    EXPECT_EQ(Game::AppOpenShow::canshow, gate);
    EXPECT_EQ(Find<Game::UIRateGame>(), nullptr);
}

TEST_F(SettingsTest, RatingBadOnlyClosesThePrompt) {
    Boot(std::nullopt);
    Game::UIRateGame* rate = OpenRatePrompt();
    ASSERT_NE(rate, nullptr);
    rate->_btnRateBad->Click();
    Seconds(0.6f);
    EXPECT_FALSE(DataMain::GameRated());
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(Find<Game::UIRateGame>(), nullptr);
    // Both leading arguments are the same configured level, and the rated flag is still false, so
    // the prompt stays due. A bad rating must not use up the later chance to ask.
    EXPECT_TRUE(Game::UIMenu::IsRateDue(Game::GameConfig::RateGameLevelIndex(), Game::GameConfig::RateGameLevelIndex(),
                                        Game::GameConfig::RateGameRepeatLevelCount(), DataMain::GameRated()));
}

// The flow outlives the popup and holds the app-open gate for exactly as long as it runs; the store
// page is the fallback of either step failing.
TEST_F(SettingsTest, TheReviewFlowHoldsTheGateUntilItEndsAndFallsBackToTheStore) {
    // Each row scripts the two answers and what must follow. With "no ticket" the request fails,
    // so there are 0 launches and the store opens; with "launch failed" the launch is tried once
    // and the store opens after it; with "launched" the store stays shut.
    const struct {
        const char* name;
        rq::ReviewError request, launch;
        int launches;
        bool store;
        bool helperReports;  // what RateGameHelper::Rate reports for the same answers
    } cases[] = {
        {"launched", rq::ReviewError::None, rq::ReviewError::None, 1, false, true},
        {"no ticket", rq::ReviewError::NotAvailable, rq::ReviewError::None, 0, true, false},
        {"launch failed", rq::ReviewError::None, rq::ReviewError::Failed, 1, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Boot(std::nullopt);
        auto scripted = std::make_unique<rq::ScriptedReviewService>();
        // The raw pointer is taken before ownership moves to Review. It stays usable until the
        // service is replaced, which TearDown does at the end of the round.
        rq::ScriptedReviewService* service = scripted.get();
        service->requestError = c.request;
        service->launchError = c.launch;
        // While held, the service answers only when Finish is called. That freezes the flow, so
        // the test can look at the gate after the popup has gone.
        service->hold = true;
        rq::Review::SetService(std::move(scripted));
        opened.clear();

        const int gate = Game::AppOpenShow::canshow;
        Game::UIRateGame* rate = OpenRatePrompt();
        ASSERT_NE(rate, nullptr);
        rate->_btnRateGood->Click();
        Seconds(0.6f);
        EXPECT_EQ(Find<Game::UIRateGame>(), nullptr);  // gone while the flow still runs
        // Exactly one more than before: the running flow holds the gate once, although its popup
        // no longer exists.
        EXPECT_EQ(Game::AppOpenShow::canshow, gate + 1);
        service->Finish();  // the ticket
        Frames(2);
        // In the "no ticket" round nothing was launched, so this second call has no answer left to
        // release.
        service->Finish();  // the launch, when there is one
        Frames(2);
        EXPECT_EQ(Game::AppOpenShow::canshow, gate);
        EXPECT_EQ(service->launches, c.launches);
        EXPECT_EQ(opened.size(), c.store ? 1u : 0u);
        // True in all three rounds: the good answer marks the game as rated even when the review
        // could not be requested or launched.
        EXPECT_TRUE(DataMain::GameRated());

        service->hold = false;
        // Forgets the page that the popup's flow may have opened, so the emptiness check below
        // speaks for the helper alone.
        opened.clear();
        // Starting at -1 tells a callback that never ran apart from one that reported false, which
        // gives 0.
        int reported = -1;
        Game::RateGameHelper::Rate([&reported](bool ok) { reported = ok ? 1 : 0; });
        Frames(3);
        EXPECT_EQ(reported, c.helperReports ? 1 : 0);
        EXPECT_TRUE(opened.empty());  // the helper never opens the store
        // The next round needs fresh data and a fresh opener. Ending on SetUp keeps the pairs
        // even, because the test framework runs one more TearDown after the body.
        TearDown();
        SetUp();
    }
}

// Each badge follows its own cooldown; Home lights for any of the three.
TEST_F(SettingsTest, EachBadgeShowsWhenItsCooldownHasRunOut) {
    using Setter = void (*)(Game::DateTime);
    struct Kind {
        const char* name;
        Setter set;
        float (*duration)();
        bool (*ready)();
    };
    // Pairs each badge with its own stored time and duration, so one loop covers all three and a
    // badge wired to a neighbour's cooldown shows up.
    const Kind kinds[] = {
        {"daily", &DataMain::SetDailyRewardTime, &Game::GameConfig::DailyRewardDuration,
         &Game::NotificationBadgeDailyRewardUI::IsReady},
        {"wheel", &DataMain::SetFortuneWheelTime, &Game::GameConfig::FortuneWheelDuration,
         &Game::NotificationBadgeFortuneWheelUI::IsReady},
        {"shop", &DataMain::SetShopDailyRewardTime, &Game::GameConfig::ShopRewardDuration,
         &Game::NotificationBadgeShopUI::IsReady},
    };
    Boot(std::nullopt);
    const Game::DateTime now = Game::DateTime::UtcNow();
    auto allWaiting = [&] {
        for (const Kind& k : kinds) k.set(now);
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        // Puts all three back to waiting, which also undoes the previous round. Home can then
        // light only because of the kind under test.
        allWaiting();
        EXPECT_FALSE(k.ready());
        EXPECT_FALSE(Game::NotificationBadgeHomeUI::IsReady());
        // With a duration of 100 seconds this stores a claim made 95 seconds before now, so the
        // badge must stay dark.
        k.set(now.AddSeconds(-k.duration() + 5));  // five seconds still to go
        EXPECT_FALSE(k.ready());
        // Now a full duration lies behind the claim, 100 seconds in the same example, and that is
        // enough for it to light.
        k.set(now.AddSeconds(-k.duration()));
        EXPECT_TRUE(k.ready());
        EXPECT_TRUE(Game::NotificationBadgeHomeUI::IsReady());
        for (const Kind& other : kinds) {
            if (&other != &k) {
                EXPECT_FALSE(other.ready()) << other.name;
            }
        }
    }
    // A clock set back before the stored time waits one duration, no more and no less.
    kinds[1].set(now.AddSeconds(3600));
    // The stored time is an hour ahead, so the elapsed time is negative and must not pass for a
    // cooldown that has run out.
    EXPECT_FALSE(kinds[1].ready());
}

TEST_F(SettingsTest, TheMenuButtonsBadgesFollowTheirConditionsWhenTheMenuIsBuilt) {
    const struct {
        const char* button;
        void (*makeReady)();
    } buttons[] = {
        {"MenuButtonDaily", [] { DataMain::SetDailyRewardTime(Game::DateTime::FromTicks(0)); }},
        {"MenuButtonWheel", [] { DataMain::SetFortuneWheelTime(Game::DateTime::FromTicks(0)); }},
        {"MenuButtonShop", [] { DataMain::SetShopDailyRewardTime(Game::DateTime::FromTicks(0)); }},
    };
    auto waitAll = [] {
        const Game::DateTime now = Game::DateTime::UtcNow();
        DataMain::SetDailyRewardTime(now);
        DataMain::SetFortuneWheelTime(now);
        DataMain::SetShopDailyRewardTime(now);
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.button);
        Boot(std::nullopt, [&] {
            // All three are set waiting before one is made ready. In the other order waitAll would
            // overwrite the ready one.
            waitAll();
            b.makeReady();
        });
        for (const auto& other : buttons) {
            rq::GameObject* root = Object(other.button);
            ASSERT_NE(root, nullptr) << other.button;
            rq::Transform* badge = root->transform()->Find("Badge");
            ASSERT_NE(badge, nullptr) << other.button;
            EXPECT_NE(badge->gameObject()->GetComponent<Game::NotificationBadgeUI>(), nullptr) << other.button;
            // Both references point into the same array, so equal addresses mean the same button.
            // Each boot must show one badge and hide the other two.
            EXPECT_EQ(Shown(badge->gameObject()), &other == &b) << other.button;
        }
        TearDown();
        SetUp();
    }
}

// No timer: a cooldown running out while the menu is open lights the dot only once a popup its
// button opened has closed.
TEST_F(SettingsTest, ABadgeWaitsForItsPopupToCloseBeforeLighting) {
    Boot(std::nullopt, [] { DataMain::SetFortuneWheelTime(Game::DateTime::UtcNow()); });
    rq::GameObject* badge = Object("MenuButtonSettings")->transform()->Find("Badge")->gameObject();
    // Switched on first, so that finding it off two lines later proves that the new component
    // turned it off, the wheel's time having just been stored.
    badge->SetActive(true);
    badge->AddComponent<Game::NotificationBadgeFortuneWheelUI>();
    EXPECT_FALSE(badge->activeSelf());

    // The cooldown is over from here on, yet neither the passing second nor the opening popup may
    // light the dot.
    DataMain::SetFortuneWheelTime(Game::DateTime::FromTicks(0));
    Seconds(1);
    EXPECT_FALSE(badge->activeSelf());
    Game::UISettings* settings = OpenMenuSettings();
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(badge->activeSelf());
    settings->GetComponent<PFramework::PopupBehaviour>()->Close();
    Seconds(0.6f);
    EXPECT_EQ(Find<Game::UISettings>(), nullptr);
    EXPECT_TRUE(badge->activeSelf());
}

TEST_F(SettingsTest, ClearDataAsksFirstNoKeepsEverythingYesStartsAfresh) {
    Boot(std::nullopt, [] {
        // The level, rating and music values seeded here differ from those of a fresh start, so
        // the same fields can show both that No kept them and that Yes cleared them.
        DataMain::SetLevelIndex(5);
        for (int i = 0; i <= 5; ++i) DataMain::GetLevelData(i).Unlock();
        DataMain::SetGameRated(true);
        PDataSettings::SetMusicEnabled(false);
    });
    Game::UISettings* settings = OpenMenuSettings();
    ASSERT_NE(settings, nullptr);
    Click(Child(settings, "Panel/BottomMenu/ClearData"));
    Seconds(0.6f);
    auto* confirm = Find<PFramework::PopupConfirm>();
    ASSERT_NE(confirm, nullptr);
    confirm->_btnNo->Click();
    Seconds(0.6f);
    EXPECT_EQ(Find<PFramework::PopupConfirm>(), nullptr);
    EXPECT_EQ(DataMain::LevelIndex(), 5);
    EXPECT_TRUE(DataMain::GameRated());
    EXPECT_FALSE(PDataSettings::MusicEnabled());

    // The settings popup stayed open beneath the confirmation, so its pointer still serves for the
    // second round.
    Click(Child(settings, "Panel/BottomMenu/ClearData"));
    Seconds(0.6f);
    confirm = Find<PFramework::PopupConfirm>();
    ASSERT_NE(confirm, nullptr);
    confirm->_btnYes->Click();
    // The menu comes back as a first start: it goes straight into level 0.
    ASSERT_TRUE(RunUntil([] {
        const rq::Scene* s = rq::SceneManager::Get().GetActiveScene();
        // Waits for both signs, the game scene being active and a level script existing, since the
        // checks below are about the new run and not the menu being left.
        return s && s->buildIndex() == Game::GameHelper::SceneGame && rq::FindObjectOfType<Game::LevelScript>();
    }));
    EXPECT_EQ(DataMain::LevelIndex(), 0);
    // The counter started over and the new start has already been counted, hence 1 and not 0.
    EXPECT_EQ(DataMain::GameOpenCount(), 1);
    EXPECT_FALSE(DataMain::GameRated());
    EXPECT_FALSE(DataMain::GetLevelData(1).IsUnlocked());
    EXPECT_TRUE(PDataSettings::MusicEnabled());
}

TEST_F(SettingsTest, UnlockAllShowsOnlyForTheDeveloperAndUnlocksEveryLevel) {
    // Boots by hand instead of through Boot because the developer switch has to be passed in the
    // application options.
    for (bool developer : {false, true}) {
        SCOPED_TRACE(developer ? "--developer" : "plain run");
        Game::MenuStartHandler::GameInitialized = true;
        engine = std::make_unique<rq::Engine>();
        rq::AppOptions options;
        if (developer) options.values = {{"developer", "1"}};
        rq::Startup::Boot(*engine, options, [] {
            // Set before scene 0 loads, so this run does not look like a first start, which would
            // go straight into a level and never show the menu's settings button.
            DataMain::SetGameOpenCount(1);
            rq::SceneManager::Get().LoadScene(0);
        });
        Frames(1);
        Game::UISettings* settings = OpenMenuSettings();
        ASSERT_NE(settings, nullptr);
        rq::GameObject* unlock = Child(settings, "Panel/BottomMenu/UnlockAll");
        EXPECT_EQ(Shown(unlock), developer);
        if (developer) {
            Click(unlock);
            // Checked right after the click with no frame between, so the unlocking has to be
            // complete when the handler returns.
            EXPECT_EQ(DataMain::GetLevelUnlockedCount(), Game::GameHelper::TotalLevel());
        }
        TearDown();
        SetUp();
    }
}

TEST_F(SettingsTest, TheWinHaloRunsThroughItsColoursAndTurns) {
    Boot(Game::LevelResult(true, 3, 10));
    auto* halo = Find<Game::UIHaloRGB>();
    ASSERT_NE(halo, nullptr);
    ASSERT_TRUE(halo->gameObject()->activeInHierarchy());
    auto* image = halo->GetComponent<rq::Image>();
    const auto colors = halo->Colors();
    const float step = halo->_duration;
    // The halo may already have turned during the boot, so only the change from this angle is
    // measured. No frames may run between here and the loop, or the samples would slide away from
    // the ends of the steps.
    const float start = halo->transform()->localEulerAngles().z;
    // Sampled at the end of each step: the colour the step tweens to, then red again, forever.
    for (int i = 1; i <= 8; ++i) {
        Seconds(step);
        // The index wraps around: with three colours, step 2 wants colors[2], step 3 is back at
        // colors[0] and step 4 wants colors[1]. The tolerance below allows for frames that do not
        // land exactly on the end of a step.
        const rq::Color want = colors[i % colors.size()];
        const rq::Color got = image->color();
        EXPECT_NEAR(got.r, want.r, 0.08f) << "step " << i;
        EXPECT_NEAR(got.g, want.g, 0.08f) << "step " << i;
        EXPECT_NEAR(got.b, want.b, 0.08f) << "step " << i;
    }
    const float turned = halo->transform()->localEulerAngles().z - start;
    const float expected = std::fmod(halo->_rotateSpeed * 8 * step, 360.0f);
    // Angles wrap at 360, so the two are compared around the circle. Adding 720 keeps the value
    // positive, as fmod keeps the sign of its input. For turned 359.5 and expected 0.2, off is
    // 359.3, and the shorter way round is 0.7 degrees, which passes.
    const float off = std::fmod(turned - expected + 720.0f, 360.0f);
    EXPECT_LT(std::min(off, 360.0f - off), 1.0f) << "turned " << turned << ", expected " << expected;
}

}  // namespace
