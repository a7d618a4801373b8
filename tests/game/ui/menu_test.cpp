// The shipped menu scene: what it shows fresh and after a run, when the menu comes in, the skin
// carousel and what it keeps, the rate prompt's levels, and the back key.
#include <gmock/gmock.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/PopupBehaviour.h"
#include "framework/ui/PopupConfirm.h"
#include "framework/core/transition/SceneTransitionHelper.h"
#include "game/data/GameHelper.h"
#include "game/data/PlayerSkinConfig.h"
#include "game/level/LevelAccess.h"
#include "game/ui/hud/TextLevel.h"
#include "game/ui/menu/ButtonPlay.h"
#include "game/ui/menu/UIMenu.h"
#include "game/ui/menu/UIMenuAnimation.h"
#include "game/ui/menu/UIMenuIsland.h"
#include "game/ui/menu/UIMenuPlay.h"
#include "game/ui/menu/UIMenuPlayer.h"
#include "game/ui/result/UILevelResult.h"
#include "game/ui/skin/UIPlayerSkin.h"
#include "tests/game/ui/menu_test_support.h"

namespace {

using Game::LevelResult;
using PFramework::GameEvent;
using PFramework::Messenger;

class MenuTest : public gameui::MenuSceneTest {
protected:
    [[nodiscard]] static bool Shown(const rq::Ref<rq::GameObject>& g) { return g && g->activeInHierarchy(); }
    // The play-area objects showing, by field name, in field order.
    [[nodiscard]] static std::vector<std::string> PlayArea() {
        auto* play = Find<Game::UIMenuPlay>();
        std::vector<std::string> out;
        const std::pair<const char*, const rq::Ref<rq::GameObject>*> all[] = {
            {"play", &play->_objPlay},         {"reward", &play->_objReward},
            {"skip", &play->_objSkipLevel},    {"next", &play->_objNextLevel},
            {"replay", &play->_objReplayLevel}, {"levelSelection", &play->_objLevelSelection}};
        for (const auto& [name, obj] : all)
            if (obj->get() && (*obj)->activeSelf()) out.emplace_back(name);
        return out;
    }
    [[nodiscard]] static bool MenuIn() {
        auto* anim = Find<Game::UIMenuAnimation>();
        return anim && anim->gameObject()->activeInHierarchy();
    }
    [[nodiscard]] static bool ArrowsShown() {
        auto* player = Find<Game::UIMenuPlayer>();
        return player->_btnNext->gameObject()->activeSelf() && player->_btnPrevious->gameObject()->activeSelf();
    }
    [[nodiscard]] static std::string BallAnimation() { return Find<Game::UIPlayerSkin>()->CurrentAnimation(); }
    [[nodiscard]] static std::string BallSkin() {
        const auto* skin = Find<Game::UIPlayerSkin>()->Graphic()->skeleton().skin();
        return skin ? skin->name : "";
    }
};

TEST_F(MenuTest, StartShowsTheResultPanelFirstAndBringsTheMenuInAfterItsDelay) {
    const struct {
        const char* name;
        std::optional<LevelResult> result;
        std::vector<std::string> playArea;
        float delay;
        bool halo;
        std::vector<std::string> moods;  // what the ball may play while the panel shows
    } cases[] = {
        {"fresh", std::nullopt, {"play", "levelSelection"}, 0.0f, false, {"idle"}},
        {"win", LevelResult(true, 3, 120), {"reward", "next"}, 1.5f, true, {"happy", "win"}},
        {"loss", LevelResult(false, 1, 10), {"skip", "replay"}, 0.75f, false, {"sad"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Boot(c.result);
        auto* panel = Find<Game::UILevelResult>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(PlayArea(), c.playArea);
        EXPECT_EQ(Shown(Find<Game::UIMenuPlayer>()->_objHalo), c.halo);
        if (c.result) {
            EXPECT_EQ(Shown(panel->_objWin), c.result->IsWin());
            EXPECT_EQ(Shown(panel->_objLose), !c.result->IsWin());
            EXPECT_FALSE(MenuIn());
            EXPECT_FALSE(ArrowsShown());
            EXPECT_THAT(c.moods, ::testing::Contains(BallAnimation()));
            // The panel's time runs on real time: a paused game still brings the menu in.
            rq::Time::SetTimeScale(0);
            Seconds(c.delay - 0.1f);
            EXPECT_FALSE(MenuIn());
            Seconds(0.2f);
            rq::Time::SetTimeScale(1);
        }
        EXPECT_TRUE(MenuIn());
        EXPECT_TRUE(ArrowsShown());
        EXPECT_EQ(BallAnimation(), "idle");
        EXPECT_EQ(Shown(Find<Game::UIMenuPlayer>()->_objHalo), c.halo);  // the halo stays with the win
        TearDown();
        SetUp();
    }
}

// The shipped list goes on past the first map with placeholders: after its boss level, no button
// leads into one. A loss offers Replay and the levels instead of a skip into it; a win's Next comes
// back to the menu saying the next map is coming; Play and its label stay on the boss level, though
// the win has unlocked the next one.
TEST_F(MenuTest, NoButtonLeadsPastTheLastLevelInReach) {
    const struct {
        int level;
        std::vector<std::string> playArea;
    } losses[] = {{10, {"skip", "replay"}}, {11, {"replay", "levelSelection"}}};
    for (const auto& c : losses) {
        SCOPED_TRACE("lost level " + std::to_string(c.level));
        Boot(LevelResult(false, 0, 0), [&] { Game::DataMain::SetLevelIndex(c.level); });
        EXPECT_EQ(PlayArea(), c.playArea);
        TearDown();
        SetUp();
    }

    Boot(LevelResult(true, 3, 50), [] {
        Game::DataMain::SetLevelIndex(11);
        for (int i = 0; i <= 12; ++i) Game::DataMain::GetLevelData(i).Unlock();
    });
    static std::vector<std::string> notices;
    notices.clear();
    Game::MenuStartHandler::SetNoticeSink([](const std::string& n) { notices.push_back(n); });
    EXPECT_EQ(PlayArea(), (std::vector<std::string>{"reward", "next"}));
    Seconds(2);
    Find<Game::UIMenuPlay>()->_objNextLevel->GetComponent<Game::ButtonPlay>()->Button()->Click();
    // The menu is read on a worker thread behind the fade; on a busy machine give it time.
    for (int i = 0; i < 5000 && notices.empty(); ++i) {
        if (PFramework::SceneTransitionHelper::IsTransitioning()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Frames(1);
    }
    EXPECT_EQ(notices, (std::vector<std::string>{"Sunny Dunes is coming soon!"}));
    EXPECT_EQ(rq::SceneManager::Get().GetActiveScene()->buildIndex(), Game::GameHelper::SceneMenu);
    EXPECT_EQ(PlayArea(), (std::vector<std::string>{"play", "levelSelection"}));
    EXPECT_EQ(Game::DataMain::LevelIndex(), 11);
    EXPECT_EQ(Game::ButtonPlay::TargetLevel(Game::ButtonPlay::Type::Lastest), 11);
    EXPECT_EQ(Game::TextLevel::LevelNumber(true), 12);
    EXPECT_TRUE(Game::DataMain::GetLevelData(12).IsUnlocked());  // kept for when the map is built
}

// The notice names the map of the level out of reach; past the list's end the maps would wrap
// round to the first, which is not what is coming.
TEST_F(MenuTest, ComingSoonNamesTheNextMapOrMoreLevels) {
    const struct {
        int level;
        const char* notice;
    } cases[] = {{12, "Sunny Dunes is coming soon!"},
                 {30, "Frosty Peaks is coming soon!"},
                 {36, "More levels are coming soon!"},
                 {48, "More levels are coming soon!"}};
    for (const auto& c : cases) EXPECT_EQ(Game::LevelAccess::ComingSoonNotice(c.level), c.notice) << "level " << c.level;
}

TEST_F(MenuTest, AResultIsShownOnceTheMenuClearsItWhenItGoes) {
    Boot(LevelResult(true, 2, 50));
    Seconds(2);
    ReloadMenu();
    EXPECT_FALSE(Game::GameStatic::LevelResult().has_value());
    EXPECT_EQ(PlayArea(), (std::vector<std::string>{"play", "levelSelection"}));
    EXPECT_TRUE(MenuIn());
}

TEST_F(MenuTest, TheBarPopsOnlyTheButtonsThePlayAreaShows) {
    Boot(LevelResult(false, 0, 0));
    Seconds(2);
    auto* anim = Find<Game::UIMenuAnimation>();
    ASSERT_EQ(anim->Buttons().size(), 2u);  // replay and skip; the four hidden ones are dropped
    for (const auto& b : anim->Buttons()) EXPECT_FLOAT_EQ(b->transform()->localScale().x, 1.0f) << b->gameObject()->name();
    EXPECT_FLOAT_EQ(anim->_tfBar->anchoredPosition().y, 0.0f);

    // A dropped button stays dropped, even once it shows again.
    Find<Game::UIMenuPlay>()->_objPlay->SetActive(true);
    anim->PlayClose();
    Seconds(1);
    ASSERT_EQ(anim->Buttons().size(), 2u);
    for (const auto& b : anim->Buttons()) EXPECT_FLOAT_EQ(b->transform()->localScale().x, 0.0f);
    EXPECT_FLOAT_EQ(anim->_tfBar->anchoredPosition().y, anim->_moveDistance);
}

TEST_F(MenuTest, IslandFollowsTheMapOfTheCurrentLevel) {
    const struct {
        int level;
        const char* sprite;
    } cases[] = {{0, "map_island_grass"}, {11, "map_island_grass"}, {12, "map_island_desert"}, {30, "map_island_ice"},
                 {40, "map_island_grass"}};
    for (const auto& c : cases) {
        Boot(std::nullopt, [&] { Game::DataMain::SetLevelIndex(c.level); });
        auto* image = Find<Game::UIMenuIsland>()->GetComponent<rq::Image>();
        ASSERT_NE(image->sprite(), nullptr);
        EXPECT_EQ(image->sprite()->name, c.sprite) << "level " << c.level;
        TearDown();
        SetUp();
    }
}

// The carousel over the first group (four skins): position 0 is the selected skin, the selected
// skin's own position is skipped both ways, and the ends wrap round to position 0.
TEST_F(MenuTest, CarouselSkipsTheSelectedSkinAndWraps) {
    ASSERT_EQ(Game::PlayerSkinConfig::ListSkinPremium().size(), 4u) << "the table below assumes four classics";
    const struct {
        int selected;
        int step;
        std::vector<int> shown;  // skin ids after each step
    } cases[] = {
        {2, +1, {1, 3, 2, 1}},          {2, -1, {3, 1, 2, 3}},
        {0, +1, {1, 2, 3, 0, 1}},       {0, -1, {3, 2, 1, 0}},
        {3, +1, {1, 2, 3}},             {3, -1, {2, 1, 3}},
        {1001, +1, {1, 2, 3, 1001, 1}},  // a skin outside the group: nothing to skip
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("selected " + std::to_string(c.selected) + " step " + std::to_string(c.step));
        Boot(std::nullopt, [&] { Game::DataMain::SetSkinID(c.selected); });
        auto* player = Find<Game::UIMenuPlayer>();
        EXPECT_EQ(player->SkinShown(), c.selected);
        EXPECT_EQ(BallSkin(), Game::PlayerSkinConfig::GetSkin(c.selected).StrSkin());
        std::vector<int> shown;
        for (size_t i = 0; i < c.shown.size(); ++i) {
            (c.step > 0 ? player->_btnNext : player->_btnPrevious)->Click();
            shown.push_back(player->SkinShown());
            EXPECT_EQ(BallSkin(), Game::PlayerSkinConfig::GetSkin(player->SkinShown()).StrSkin());
        }
        EXPECT_EQ(shown, c.shown);
        TearDown();
        SetUp();
    }
}

TEST_F(MenuTest, LeavingTheMenuKeepsTheSkinShown) {
    // Browsed to position 2: that skin is worn in the next level.
    Boot(std::nullopt, [] { Game::DataMain::SetSkinID(1); });
    Find<Game::UIMenuPlayer>()->_btnNext->Click();  // 1 is selected: skipped, 2 shown
    ReloadMenu();
    EXPECT_EQ(Game::DataMain::SkinID(), 2);
    EXPECT_EQ(Find<Game::UIMenuPlayer>()->SkinShown(), 2);

    // Back on position 0 a tried skin (not owned) stays selected.
    TearDown();
    SetUp();
    Boot(std::nullopt, [] { Game::DataMain::SetSkinID(1003); });
    ASSERT_FALSE(Game::DataMain::GetSkinData(1003).IsUnlocked());
    auto* player = Find<Game::UIMenuPlayer>();
    player->_btnNext->Click();
    player->_btnPrevious->Click();
    ReloadMenu();
    EXPECT_EQ(Game::DataMain::SkinID(), 1003);
}

TEST_F(MenuTest, SelectingASkinElsewhereResetsTheCarousel) {
    Boot(std::nullopt);
    auto* player = Find<Game::UIMenuPlayer>();
    player->_btnNext->Click();
    player->_btnNext->Click();
    ASSERT_EQ(player->Index(), 2);
    Messenger::Broadcast(GameEvent::UI_SelectSkin, 2001);
    EXPECT_EQ(player->Index(), 0);
    EXPECT_EQ(player->SkinShown(), 2001);
    EXPECT_EQ(BallSkin(), Game::PlayerSkinConfig::GetSkin(2001).StrSkin());
    player->_btnNext->Click();
    EXPECT_EQ(player->SkinShown(), 1);
}

TEST(MenuRate, PromptLevels) {
    const struct {
        int level, rateIndex, repeat;
        bool rated, due;
    } cases[] = {
        {4, 5, 10, false, false},  {5, 5, 10, false, true},   {6, 5, 10, false, false}, {15, 5, 10, false, true},
        {25, 5, 10, false, true},  {24, 5, 10, false, false}, {15, 5, 10, true, false},
        {5, 5, 0, false, true},    {6, 5, 0, false, false},   {105, 5, 0, false, false},  // 0: that level only
        {4, 5, -1, false, false},  {5, 5, -1, false, true},   {6, 5, -1, false, true},  {99, 5, -1, false, true},
        {99, 5, -1, true, false},  {0, 0, 1, false, true},    {3, 0, 1, false, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Game::UIMenu::IsRateDue(c.level, c.rateIndex, c.repeat, c.rated), c.due)
            << "level " << c.level << " from " << c.rateIndex << " every " << c.repeat << (c.rated ? " rated" : "");
}

TEST_F(MenuTest, TheMenuHoldsOnePendingCallAndItEndsWithTheMenu) {
    Boot(LevelResult(true, 3, 0));
    auto* menu = Find<Game::UIMenu>();
    EXPECT_TRUE(menu->HasPendingCall());  // the menu's entrance
    Seconds(1.6f);
    EXPECT_TRUE(menu->HasPendingCall());  // replaced by the extra-popup check
    Seconds(0.6f);
    EXPECT_FALSE(menu->HasPendingCall());
    EXPECT_EQ(PFramework::PopupBehaviour::PopupCount(), 0);  // neither popup exists yet
}

TEST_F(MenuTest, BackKeyAsksToQuitUnlessAPopupTakesIt) {
    Boot(std::nullopt);
    Seconds(1);
    Key(SDL_SCANCODE_ESCAPE);
    auto* confirm = Find<PFramework::PopupConfirm>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(PFramework::PopupBehaviour::PopupCount(), 1);

    // Back again closes the question (the popup's own back handling) and asks nothing new.
    Seconds(1);
    Key(SDL_SCANCODE_ESCAPE);
    Seconds(1);
    EXPECT_EQ(PFramework::PopupBehaviour::PopupCount(), 0);
    EXPECT_FALSE(engine->quitRequested());

    Key(SDL_SCANCODE_ESCAPE);
    Seconds(1);
    confirm = Find<PFramework::PopupConfirm>();
    ASSERT_NE(confirm, nullptr);
    confirm->_btnYes->Click();
    EXPECT_TRUE(engine->quitRequested());
}

}  // namespace
