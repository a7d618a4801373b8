// The level-selection popup on the shipped menu: how levels fall onto pages, the title of each
// page, the page it opens on, the look of each level button and what a click does.
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Text.h"
#include "framework/core/transition/SceneTransitionHelper.h"
#include "framework/ui/PopupBehaviour.h"
#include "game/data/GameHelper.h"
#include "game/ui/menu/ButtonLevel.h"
#include "game/ui/menu/LevelSelectionUI.h"
#include "game/ui/menu/UIMenuPlay.h"
#include "tests/game/ui/menu_test_support.h"

namespace {

using Page = Game::LevelSelectionUI::Page;

[[maybe_unused]] std::ostream& operator<<(std::ostream& o, const Page& p) {
    return o << "{map " << p.map << ", from " << p.firstLevel << ", " << p.count << "}";
}

TEST(LevelPages, EachMapStartsAPageAndNoPageIsEmpty) {
    const struct {
        int total, perMap, perPage;
        std::vector<Page> pages;
    } cases[] = {
        {6, 12, 8, {{0, 0, 6}}},                                                     // today
        {12, 12, 8, {{0, 0, 8}, {0, 8, 4}}},                                         // one full map: 8 then 4
        {30, 12, 8, {{0, 0, 8}, {0, 8, 4}, {1, 12, 8}, {1, 20, 4}, {2, 24, 6}}},     // the last map ends short
        {16, 8, 8, {{0, 0, 8}, {1, 8, 8}}},                                          // pages exactly a map
        {20, 40, 15, {{0, 0, 15}, {0, 15, 5}}},
        {0, 12, 8, {}},
        {3, 0, 0, {{0, 0, 1}, {1, 1, 1}, {2, 2, 1}}},                                // broken counts read as 1
    };
    for (const auto& c : cases)
        EXPECT_EQ(Game::LevelSelectionUI::Paginate(c.total, c.perMap, c.perPage), c.pages)
            << c.total << " levels, " << c.perMap << " a map, " << c.perPage << " a page";
}

class LevelSelectionTest : public gameui::MenuSceneTest {
protected:
    // `levels` level names of no template (the popup counts them, and a name it cannot build is
    // no placeholder), the player at `current`.
    void Open(int levels, int current, const std::function<void()>& progress = {}) {
        std::vector<Game::TemplateRef> names;
        for (int i = 0; i < levels; ++i) names.emplace_back("Levels/Level_" + std::to_string(i));
        Open(names, current, progress);
    }
    void Open(const std::vector<Game::TemplateRef>& names, int current, const std::function<void()>& progress = {}) {
        Boot(std::nullopt, [&] {
            Game::TemplateFactory::SetLevelTemplates(names);
            Game::DataMain::SetLevelIndex(current);
            if (progress) progress();
        });
        Seconds(1);
        auto* opener = Find<Game::UIMenuPlay>()->_objLevelSelection->GetComponent<rq::Button>();
        ASSERT_NE(opener, nullptr);
        opener->Click();
        Seconds(1);
        ui = Find<Game::LevelSelectionUI>();
        ASSERT_NE(ui, nullptr);
    }
    [[nodiscard]] rq::Transform* Content() const { return ui->Scroll()->GetComponent<rq::ScrollRect>()->content()->transform(); }
    [[nodiscard]] std::vector<int> ButtonsPerPage() const {
        std::vector<int> out;
        for (rq::Transform* page : Content()->children()) out.push_back(page->childCount());
        return out;
    }
    [[nodiscard]] std::string Title() const { return ui->_txtTitle->text(); }
    [[nodiscard]] int LitKnob() const {
        int lit = -1, n = 0;
        for (rq::Transform* knob : ui->_tfPagination->transform()->children()) {
            if (knob->GetChild(0)->gameObject()->activeSelf()) lit = lit < 0 ? n : -2;  // -2: more than one
            ++n;
        }
        return lit;
    }
    [[nodiscard]] Game::ButtonLevel* Level(int index) const {
        for (auto* b : rq::FindObjectsOfType<Game::ButtonLevel>(true))
            if (b->LevelIndex() == index) return b;
        return nullptr;
    }

    Game::LevelSelectionUI* ui = nullptr;
};

// The 36 shipped levels are three maps of twelve, each its boss level last: every map a full page
// and four more on a second one.
TEST_F(LevelSelectionTest, ShippedLevelsTakeTwoPagesAMap) {
    Open(Game::GameHelper::TotalLevel(), 0);
    EXPECT_EQ(ButtonsPerPage(), (std::vector<int>{8, 4, 8, 4, 8, 4}));
    EXPECT_EQ(Level(11)->transform()->parent(), Content()->GetChild(1));
    EXPECT_EQ(Level(35)->transform()->parent(), Content()->GetChild(5));
    EXPECT_EQ(ui->_tfPagination->transform()->childCount(), 6);
    EXPECT_EQ(Title(), "1. Green Hills");
    // On the first page there is only forward to turn to.
    EXPECT_FALSE(ui->_objPrevious->activeSelf());
    EXPECT_TRUE(ui->_objNext->activeSelf());
}

TEST_F(LevelSelectionTest, PagesTitlesAndKnobsFollowTheMaps) {
    Open(30, 0);
    EXPECT_EQ(ButtonsPerPage(), (std::vector<int>{8, 4, 8, 4, 6}));
    EXPECT_EQ(ui->_tfPagination->transform()->childCount(), 5);
    EXPECT_EQ(Level(11)->transform()->parent(), Content()->GetChild(1));
    EXPECT_EQ(Level(12)->transform()->parent(), Content()->GetChild(2));  // a map starts a page
    const char* titles[] = {"1. Green Hills", "1. Green Hills", "2. Sunny Dunes", "2. Sunny Dunes", "3. Frosty Peaks"};
    for (int page = 0; page < 5; ++page) {
        ui->Scroll()->GoToPage(page, false);
        EXPECT_EQ(ui->Scroll()->currentPage(), page);
        EXPECT_EQ(Title(), titles[page]) << "page " << page;
        EXPECT_EQ(LitKnob(), page);
        EXPECT_EQ(ui->_objPrevious->activeSelf(), page > 0) << "page " << page;
        EXPECT_EQ(ui->_objNext->activeSelf(), page < 4) << "page " << page;
    }
    // The arrows turn pages too, and stop at the ends.
    ui->Scroll()->GoToPage(0, false);
    for (int i = 0; i < 6; ++i) ui->Scroll()->NextPage();
    EXPECT_EQ(ui->Scroll()->currentPage(), 4);
}

TEST_F(LevelSelectionTest, OpensOnThePageOfTheCurrentLevel) {
    const struct {
        int current, page;
        const char* title;
    } cases[] = {{0, 0, "1. Green Hills"}, {7, 0, "1. Green Hills"}, {8, 1, "1. Green Hills"}, {13, 2, "2. Sunny Dunes"},
                 {29, 4, "3. Frosty Peaks"}};
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.current));
        Open(30, c.current);
        EXPECT_EQ(ui->Scroll()->currentPage(), c.page);
        EXPECT_EQ(Title(), c.title);
        EXPECT_EQ(LitKnob(), c.page);
        TearDown();
        SetUp();
    }
}

TEST_F(LevelSelectionTest, ButtonsShowLockCompletionStarsAndFocus) {
    // Two levels completed, level 0 not among them: the focus is on level 2 all the same.
    Open(6, 2, [] {
        auto& d1 = Game::DataMain::GetLevelData(1);
        d1.Unlock(), d1.Complete(), d1.SetStarGrade(2);
        Game::DataMain::GetLevelData(2).Unlock();
        auto& d3 = Game::DataMain::GetLevelData(3);
        d3.Unlock(), d3.Complete(), d3.SetStarGrade(3);
    });
    const struct {
        int level;
        bool number, lock, stars;
        std::vector<bool> grey;
        const char* sprite;
        bool focus;
    } cases[] = {
        {0, true, false, false, {true, true, true}, "ui_level_node_open", false},
        {1, true, false, true, {false, false, true}, "ui_level_node_completed", false},
        {2, true, false, false, {true, true, true}, "ui_level_node_open", true},
        {3, true, false, true, {false, false, false}, "ui_level_node_completed", false},
        {4, false, true, false, {true, true, true}, "ui_level_node_locked", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        Game::ButtonLevel* b = Level(c.level);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->_txtLevel->gameObject()->activeSelf(), c.number);
        EXPECT_EQ(b->_txtLevel->text(), std::to_string(c.level + 1));
        EXPECT_EQ(b->_objLocked->activeSelf(), c.lock);
        EXPECT_EQ(b->_objStar->activeSelf(), c.stars);
        ASSERT_EQ(b->StarImages().size(), 3u);
        std::vector<bool> grey;
        for (const auto& img : b->StarImages()) grey.push_back(img->grayscale());
        EXPECT_EQ(grey, c.grey);
        EXPECT_EQ(b->_imgButton->sprite()->name, c.sprite);
        EXPECT_EQ(b->_objFocused->activeSelf(), c.focus);
    }
}

TEST_F(LevelSelectionTest, OnlyAnUnlockedLevelStarts) {
    Open(6, 0, [] { Game::DataMain::GetLevelData(1).Unlock(); });
    Level(3)->Button()->Click();
    Frames(2);
    EXPECT_FALSE(PFramework::SceneTransitionHelper::IsTransitioning());
    EXPECT_EQ(Game::DataMain::LevelIndex(), 0);

    Level(1)->Button()->Click();
    EXPECT_EQ(Game::DataMain::LevelIndex(), 1);
    EXPECT_TRUE(PFramework::SceneTransitionHelper::IsTransitioning());

    // A second tap while the wipe covers is dropped with the scene change it asked for: the level
    // that loads is the one first tapped, not the last.
    Game::DataMain::GetLevelData(2).Unlock();
    Level(2)->Button()->Click();
    EXPECT_EQ(Game::DataMain::LevelIndex(), 1);
}

// A placeholder and every level after it are out of reach: locked, with no number, stars or focus,
// and deaf to clicks, whatever the progress says (a headless run can win any level).
TEST_F(LevelSelectionTest, FromTheFirstPlaceholderOnLevelsAreLockedWhateverTheProgress) {
    const std::vector<Game::TemplateRef> names{{"Levels/Level_000"}, {"Levels/Level_001"}, {"Levels/Level_012"}, {"Levels/Level_011"}};
    Open(names, 0, [] {
        for (int i = 0; i < 4; ++i) {
            auto& d = Game::DataMain::GetLevelData(i);
            d.Unlock();
            if (i != 1) d.Complete(), d.SetStarGrade(3);
        }
    });
    const struct {
        int level;
        bool open;
        const char* sprite;
    } cases[] = {
        {0, true, "ui_level_node_completed"},
        {1, true, "ui_level_node_open"},
        {2, false, "ui_level_node_locked"},  // the placeholder
        {3, false, "ui_level_node_locked"},  // a real level behind it; three completed puts the focus here
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        Game::ButtonLevel* b = Level(c.level);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->_txtLevel->gameObject()->activeSelf(), c.open);
        EXPECT_EQ(b->_objLocked->activeSelf(), !c.open);
        EXPECT_EQ(b->_objStar->activeSelf(), c.open && c.level != 1);
        EXPECT_EQ(b->_imgButton->sprite()->name, c.sprite);
        EXPECT_FALSE(b->_objFocused->activeSelf());
    }
    for (int level : {2, 3}) {
        Level(level)->Button()->Click();
        Frames(2);
        EXPECT_FALSE(PFramework::SceneTransitionHelper::IsTransitioning()) << "level " << level;
    }
    Level(1)->Button()->Click();
    EXPECT_EQ(Game::DataMain::LevelIndex(), 1);
}

// The shipped list's placeholders, and the boss arenas behind them, are locked for a player who
// has won every level of the first map.
TEST_F(LevelSelectionTest, ShippedLevelsLockPastTheFirstMap) {
    const std::vector<Game::TemplateRef> shipped = Game::TemplateFactory::LevelTemplates();
    ASSERT_EQ(shipped.size(), 36u);
    Open(shipped, 11, [] {
        for (int i = 0; i <= 12; ++i) Game::DataMain::GetLevelData(i).Unlock();
        for (int i = 0; i < 12; ++i) Game::DataMain::GetLevelData(i).Complete();
    });
    for (int level = 0; level < 36; ++level)
        EXPECT_EQ(Level(level)->_objLocked->activeSelf(), level >= 12) << "level " << level;
}

}  // namespace
