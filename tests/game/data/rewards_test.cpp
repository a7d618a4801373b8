// Economy formulas, the skin-id scheme, random skins, rewards, stars, pause and scene helpers.
#include <gmock/gmock.h>

#include <set>

#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "framework/core/data/PResourceExtensions.h"
#include "game/data/EconomicConfig.h"
#include "game/data/GameConfig.h"
#include "game/data/GameHelper.h"
#include "game/data/PlayerSkinConfig.h"
#include "game/data/ResourceValue.h"
#include "game/data/StarManager.h"
#include "game/data/TemplateFactory.h"
#include "game/data/TimeManager.h"
#include "game_data_support.h"

namespace {

using namespace Game;
using PFramework::GameEvent;
using PFramework::Messenger;
using PFramework::PResourceType;
using PFramework::PResourceValue;

class RewardTest : public gametest::GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        // Registered after the base SetUp, whose Messenger cleanup would otherwise drop it again.
        // The base TearDown removes it.
        Messenger::AddListener(GameEvent::UI_SelectSkin, this, &RewardTest::Selected);
    }
    void Selected(int id) { selected.push_back(id); }
    std::vector<int> selected;
};

TEST_F(RewardTest, EconomyFormulas) {
    // Fixture: star 20 + 2/level, finish 100 + 10/level, factor 3, second reward 10/level in [50, 500].
    EXPECT_EQ(EconomicConfig::LevelCompleteReward(0), 100);
    // 100 + 5 x 10.
    EXPECT_EQ(EconomicConfig::LevelCompleteReward(5), 150);
    // Pays only for stars gained over the earlier grade: 3 - 1 = 2 stars at 20 + 5 x 2 = 30 each.
    // A worse or equal grade pays 0, never a negative amount.
    EXPECT_EQ(EconomicConfig::LevelStarReward(5, 3, 1), 2 * 30);
    EXPECT_EQ(EconomicConfig::LevelStarReward(5, 2, 3), 0);  // replaying a better-graded level
    EXPECT_EQ(EconomicConfig::LevelStarReward(0, 3, 3), 0);
    // 3 x 10 = 30 is raised to the minimum of 50, 20 x 10 = 200 lies within the range, and 80 x 10
    // = 800 is cut to 500.
    EXPECT_EQ(EconomicConfig::ResultVideoReward(3), 50);
    EXPECT_EQ(EconomicConfig::ResultVideoReward(20), 200);
    EXPECT_EQ(EconomicConfig::ResultVideoReward(80), 500);
    EXPECT_EQ(EconomicConfig::EndGameVideoBonus(25), 75);
    // A factor of 2.5 yields exact halves. Both cases are needed: rounding halves up would give 13
    // and 18, cutting them 12 and 17, and only half-to-even gives 12 and 18.
    EconomicConfig::Instance()->_endGameRewardCoinMultiple = 2.5f;
    EXPECT_EQ(EconomicConfig::EndGameVideoBonus(5), 12);  // 12.5 rounds to even
    EXPECT_EQ(EconomicConfig::EndGameVideoBonus(7), 18);  // 17.5 rounds to even
    EXPECT_EQ(EconomicConfig::ItemCoinValue(), 100);      // not authored: the code default
}

TEST_F(RewardTest, SkinIdsAreGroupTimesSpacingPlusPosition) {
    // The spacing is 1000, so 1002 is position 2 of group 1.
    EXPECT_EQ(PlayerSkinConfig::GetSkin(1002).StrSkin(), "v2");
    EXPECT_EQ(PlayerSkinConfig::GetSkin(3).StrSkin(), "p3");
    EXPECT_EQ(PlayerSkinConfig::GetSkin(2000).SkinType(), PlayerSkinConfig::Skin::Type::Resource);
    EXPECT_EQ(PlayerSkinConfig::GetSkin(2001).Price().Count(), 200);
    // One past the end of the first group, one past the end of the second, a group that does not
    // exist, a negative id, and a position far outside the first group. Each throws instead of
    // falling back to a valid skin.
    for (int bad : {4, 1003, 3000, -1, 999})
        EXPECT_THROW((void)PlayerSkinConfig::GetSkin(bad), std::out_of_range) << bad;
    EXPECT_EQ(PlayerSkinConfig::ListSkinPremium().size(), 4u);
    EXPECT_THAT(PlayerSkinConfig::AllSkinIDs(), ::testing::ElementsAre(0, 1, 2, 3, 1000, 1001, 1002, 2000, 2001, 2002));
}

TEST_F(RewardTest, RandomSkinsComeFromOutsideTheFirstGroupAndAreNotOwned) {
    DataMain::GetSkinData(1001).Unlock();
    DataMain::GetSkinData(2000).Unlock();
    std::set<int> seen;
    // With four even candidates, the chance that 400 draws miss a given one is about 1 in 10^50,
    // so the test does not fail by luck.
    for (int i = 0; i < 400; ++i) seen.insert(PlayerSkinConfig::GetRandomSkin());
    EXPECT_THAT(seen, ::testing::ElementsAre(1000, 1002, 2001, 2002));  // all four come up
    for (int id : {1000, 1002, 2001, 2002}) DataMain::GetSkinData(id).Unlock();
    DataMain::Instance()._skinDatas[3]._isUnlocked = false;  // an unowned first-group skin does not count
    // 0 is the answer when no candidate is left, so a caller cannot take the result for a newly
    // won skin without checking.
    EXPECT_EQ(PlayerSkinConfig::GetRandomSkin(), 0);
}

TEST_F(RewardTest, ARandomSkinRewardWithNothingLeftGrantsSkinZeroAndKeepsTheSelection) {
    for (int id : {1000, 1001, 1002, 2000, 2001, 2002}) DataMain::GetSkinData(id).Unlock();
    DataMain::SetSkinID(2);
    // -1 asks for a random skin; once AddSelf has run, SkinID() tells which one was granted.
    ResourceValue reward(-1);
    reward.AddSelf();
    EXPECT_EQ(reward.SkinID(), 0);
    EXPECT_EQ(DataMain::SkinID(), 2);
    // Skin 0 is still announced although the selection stays at 2, so listeners hear of an id that
    // is not the current one.
    EXPECT_THAT(selected, ::testing::ElementsAre(0));
}

TEST_F(RewardTest, ASkinRewardUnlocksSelectsAndAnnounces) {
    ResourceValue(2001).AddSelf();
    EXPECT_TRUE(DataMain::GetSkinData(2001).IsUnlocked());
    EXPECT_EQ(DataMain::SkinID(), 2001);
    ResourceValue random(-1);
    random.AddSelf();
    EXPECT_GE(random.SkinID(), 1000);
    EXPECT_TRUE(DataMain::GetSkinData(random.SkinID()).IsUnlocked());
    // 2001 was owned when the random skin replaced it, so it became the last owned selection.
    EXPECT_EQ(DataMain::SkinLastID(), 2001);
    EXPECT_THAT(selected, ::testing::ElementsAre(2001, random.SkinID()));
}

TEST_F(RewardTest, CurrencyRewardsShareTheirAmount) {
    std::vector<int> changes;
    Messenger::AddListener<int>(GameEvent::Coin_change, PFramework::Listener<int>::Lambda(this, &changes, [&](int c) { changes.push_back(c); }));
    ResourceValue reward(std::make_shared<PResourceValue>(PResourceType::Coin, 50));
    // The copy holds the same shared amount, so doubling the one on display also doubles what the
    // original pays out: 50 becomes 100.
    ResourceValue shown(reward);
    shown.DoubleUp();
    EXPECT_EQ(reward.Value()->Count(), 100);
    reward.AddSelf();
    EXPECT_EQ(PFramework::PResourceExtensions::GetValue(PResourceType::Coin), 100);
    EXPECT_THAT(changes, ::testing::ElementsAre(100));
    ResourceValue(ResourceType::None).AddSelf();  // nothing
    ResourceValue lives(std::make_shared<PResourceValue>(PResourceType::Live, 2));
    lives.AddSelf();
    EXPECT_EQ(PFramework::PResourceExtensions::GetValue(PResourceType::Live), 2);
    // Still the single coin message: adding lives does not announce a coin change.
    EXPECT_THAT(changes, ::testing::ElementsAre(100));
}

TEST(ModernCountTest, ShortensWithTheRightSuffixAndCutsTheLastDigit) {
    // The next suffix starts at 900, not 1000: 899 stays plain while 900 becomes 0.9k. Digits are
    // cut, not rounded, so 950 gives 0.9k and 1999 gives 1.9k. 999999 is 999.999k, past the limit,
    // so it moves on to 0.9M.
    const std::vector<std::pair<int64_t, std::string>> cases = {
        {0, "0"},          {899, "899"},       {900, "0.9k"},    {950, "0.9k"},   {1000, "1k"},
        {1500, "1.5k"},    {123456, "123.4k"}, {999999, "0.9M"}, {2500000, "2.5M"}, {1999, "1.9k"},
        {2147483647, "2.1B"}, {-5, "-5"},
    };
    for (auto& [n, text] : cases) EXPECT_EQ(GameHelper::GetModernCount(n), text) << n;
    const auto& names = GameHelper::CountNames();
    // Five entries up to T, with index 0 for numbers without a suffix, then 26 from aa to az and
    // 26 from ba to bz: 5 + 26 + 26 = 57.
    EXPECT_EQ(names.size(), 57u);
    EXPECT_EQ(names[4], "T");
    EXPECT_EQ(names[5], "aa");
    EXPECT_EQ(names[30], "az");
    EXPECT_EQ(names[31], "ba");
    EXPECT_EQ(names[56], "bz");
    // 5 x 10^15 is 5 x 1000^5, and index 5 is aa.
    EXPECT_EQ(GameHelper::GetModernCount(int64_t{5'000'000'000'000'000}), "5aa");
}

class SceneHelperTest : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        rq::SceneManager::Get().sceneLoaded.Add(this, &SceneHelperTest::Loaded);
    }
    void TearDown() override {
        // The handler points at this fixture, so it is removed first, before the base class
        // destroys the engine.
        rq::SceneManager::Get().sceneLoaded.Remove(this, &SceneHelperTest::Loaded);
        RewardTest::TearDown();
    }
    void Loaded(rq::Scene*, rq::LoadSceneMode) { ++loads; }
    // Finds the build index by comparing scenes; -1 means that the active scene is not in the
    // build settings.
    int ActiveIndex() {
        auto& sm = rq::SceneManager::Get();
        for (int i = 0; i < sm.sceneCountInBuildSettings(); ++i)
            if (sm.GetSceneByBuildIndex(i) == sm.GetActiveScene()) return i;
        return -1;
    }
    int loads = 0;
};

TEST_F(SceneHelperTest, LoadLevelStoresTheIndexOrReturnsToTheMenuPastTheEnd) {
    GameHelper::LoadLevel(2);
    EXPECT_EQ(DataMain::LevelIndex(), 2);
    EXPECT_EQ(ActiveIndex(), GameHelper::SceneGame);
    // There are three levels, so index 3 is one past the end: the stored index stays at 2 and the
    // menu opens.
    GameHelper::LoadLevel(GameHelper::TotalLevel());
    EXPECT_EQ(DataMain::LevelIndex(), 2);
    EXPECT_EQ(ActiveIndex(), GameHelper::SceneMenu);
    GameHelper::LoadLevel(-4);
    EXPECT_EQ(DataMain::LevelIndex(), 0);
    // Back to the menu first, so that the game scene found below can only have come from
    // ReplayLevel.
    GameHelper::LoadMenu();
    GameHelper::ReplayLevel();
    EXPECT_EQ(ActiveIndex(), GameHelper::SceneGame);
    // One load for each of the three LoadLevel calls, one for the menu and one for the replay.
    EXPECT_EQ(loads, 5);
}

TEST_F(SceneHelperTest, LevelTemplatesAreClampedToTheList) {
    EXPECT_EQ(TemplateFactory::GetLevelTemplate(-5)->name(), "Level 0");
    EXPECT_EQ(TemplateFactory::GetLevelTemplate(1)->name(), "Level 1");
    EXPECT_EQ(TemplateFactory::GetLevelTemplate(99)->name(), "Level 2");
}

TEST_F(SceneHelperTest, CatalogueTemplatesAreBuiltOnlyWhenAskedFor) {
    // The map names a template that does not exist: reading the configuration is still fine, and
    // asking for it reports it and gives none, so the level is built without it.
    ASSERT_EQ(GameConfig::MapConfigs().size(), 1u);
    EXPECT_EQ(GameConfig::MapLevelCount(), 2);
    // Read before the sink is set, so the single line expected below belongs to the finish skin.
    EXPECT_EQ(GameConfig::MapConfigs()[0].ObjBackground(), nullptr);
    std::vector<std::string> lines;
    rq::Log::SetSink([&](rq::LogLevel, const std::string& m) { lines.push_back(m); });
    EXPECT_EQ(GameConfig::MapConfigs()[0].ObjFinishSkin(), nullptr);
    rq::Log::SetSink({});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("content error: SingletonAssets/Game.GameConfig.json: _mapConfigs (Only)._objFinishSkin: "
                             "Templates/Missing/FinishSkin.json",
                             0),
              0u)
        << lines[0];
}

// With no level at all there is nothing to start: reported, and back to the menu with a notice.
TEST_F(SceneHelperTest, AnEmptyLevelListAbandonsTheLevel) {
    // First() tells the earliest failure since a reset, so one left by another test would be
    // returned here instead.
    rq::Failures::Reset();
    TemplateFactory::SetLevelTemplates({});
    std::vector<std::string> lines;
    rq::Log::SetSink([&](rq::LogLevel, const std::string& m) { lines.push_back(m); });
    GameHelper::LoadLevel(0);
    rq::Log::SetSink({});
    EXPECT_EQ(ActiveIndex(), GameHelper::SceneMenu);
    EXPECT_TRUE(GameHelper::LevelAbandoned());
    // Taking the notice also clears it, so the order of these two checks matters.
    EXPECT_FALSE(GameHelper::TakeMenuNotice().empty());
    EXPECT_TRUE(GameHelper::TakeMenuNotice().empty()) << "the notice is shown once";
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("content error: SingletonAssets/Game.TemplateFactory.json: _levelTemplates: ", 0), 0u);
    EXPECT_EQ(rq::Failures::First(), rq::Failure::Content);
    rq::Failures::Reset();
}

TEST_F(SceneHelperTest, PauseStopsGameTimeAndAnySceneLoadResumesIt) {
    TimeManager::Init();
    int paused = 0, resumed = 0;
    TimeManager::OnPause.Add(PFramework::Listener<>::Lambda(this, &paused, [&] { ++paused; }));
    TimeManager::OnResume.Add(PFramework::Listener<>::Lambda(this, &resumed, [&] { ++resumed; }));
    TimeManager::Pause();
    EXPECT_EQ(rq::Time::timeScale(), 0.0f);
    GameHelper::LoadMenu();
    // Resume is not called here: loading a scene restores the time scale and sends the resume
    // event, so a paused level cannot leave the menu frozen.
    EXPECT_EQ(rq::Time::timeScale(), 1.0f);
    EXPECT_EQ(paused, 1);
    EXPECT_EQ(resumed, 1);
    // The events are static and their listeners capture locals of this test, so they are removed
    // before it returns. The same owner and key are given again, with an empty body.
    TimeManager::OnPause.Remove(PFramework::Listener<>::Lambda(this, &paused, [] {}));
    TimeManager::OnResume.Remove(PFramework::Listener<>::Lambda(this, &resumed, [] {}));
}

TEST_F(SceneHelperTest, StarManagerCountsEachStarOfTheRun) {
    auto* stars = rq::GameObject::Create("Stars")->AddComponent<StarManager>();
    // A star broadcast before this frame would go uncounted.
    engine->RunFrame(1 / 60.f);  // starts and subscribes
    std::vector<int> counts;
    Messenger::AddListener<int>(GameEvent::Star_Count, PFramework::Listener<int>::Lambda(this, &counts, [&](int c) { counts.push_back(c); }));
    Messenger::Broadcast(GameEvent::Star_Collected, rq::Vector3{1, 2, 0});
    Messenger::Broadcast(GameEvent::Star_Collected, rq::Vector3{3, 2, 0});
    // Each message carries the running total, not the single star just collected.
    EXPECT_THAT(counts, ::testing::ElementsAre(1, 2));
    EXPECT_EQ(stars->StarCollectedCount(), 2);
}

}  // namespace
