// The progress block: first-launch values, records created on request, skin selection rules,
// gifts, clear-data, old files and damaged ones.
#include <gmock/gmock.h>

#include "engine/core/Application.h"
#include "framework/core/PGameMaster.h"
#include "game/data/Cooldown.h"
#include "game/data/GameHelper.h"
#include "game/data/PlayerSkinConfig.h"
#include "game_data_support.h"

namespace {

using Game::DataMain;
using Game::DateTime;

class DataMainTest : public gametest::GameDataTest {};

TEST_F(DataMainTest, FreshBlockHasFirstLaunchValues) {
    EXPECT_EQ(DataMain::GameOpenTime().Ticks(), gametest::kNow);
    // Only the range is fixed: the next test compares the segment with itself across a reload
    // instead of with a number.
    EXPECT_GE(DataMain::GameTestSegment(), 1);
    EXPECT_LE(DataMain::GameTestSegment(), 10);
    EXPECT_EQ(DataMain::GameVersion(), rq::Application::version());
    EXPECT_EQ(Game::GameHelper::TotalLevel(), 3);
    EXPECT_EQ(DataMain::GetLevelUnlockedCount(), 1);
    EXPECT_EQ(DataMain::GetLevelCompletedCount(), 0);
    for (int id : {0, 1, 2, 3}) EXPECT_TRUE(DataMain::GetSkinData(id).IsUnlocked()) << id;
    EXPECT_FALSE(DataMain::GetSkinData(1000).IsUnlocked());
    // Zero ticks is the minimum date, so the time since the last claim exceeds the 82800 s of the
    // cooldown.
    EXPECT_EQ(DataMain::DailyRewardTime().Ticks(), 0);  // claimable at once
    EXPECT_GT(DateTime::UtcNow().SecondsSince(DataMain::DailyRewardTime()), 82800.0);
}

TEST_F(DataMainTest, FirstLaunchFactsSurviveReloadsAndAreNeverRewritten) {
    const int segment = DataMain::GameTestSegment();
    // Quitting writes the block. With the clock then moved an hour, an open time rewritten on
    // loading would differ from kNow.
    PFramework::PGameMaster::OnGameQuit.Invoke();
    now += 3600 * DateTime::TicksPerSecond;
    datatest::Reopen<DataMain>();
    EXPECT_EQ(DataMain::GameOpenTime().Ticks(), gametest::kNow);
    EXPECT_EQ(DataMain::GameTestSegment(), segment);
}

TEST_F(DataMainTest, LevelRecordsAreCreatedOnRequestAndKeepTheBestGrade) {
    DataMain::SetLevelIndex(2);
    Game::DataLevel& current = DataMain::GetLevelData(-1);
    // -1 stands for the current level, and the call returns the stored record itself, not a copy.
    EXPECT_EQ(&current, &DataMain::GetLevelData(2));
    current.SetStarGrade(3);
    // A lower grade is ignored: 3 followed by 2 stays 3.
    current.SetStarGrade(2);
    EXPECT_EQ(current.StarGrade(), 3);
    current.Play();
    current.Complete();
    (void)DataMain::GetLevelData(40);  // asked for, so stored
    PFramework::PGameMaster::OnGameQuit.Invoke();
    datatest::Reopen<DataMain>();
    EXPECT_EQ(DataMain::GetLevelData(2).PlayCount(), 1);
    EXPECT_EQ(DataMain::GetLevelCompletedCount(), 1);
    // Looked up in the map directly, because GetLevelData(40) would create the record and prove
    // nothing about the file.
    EXPECT_EQ(DataMain::Instance()._levelDatas.count(40), 1u);
}

TEST_F(DataMainTest, SkinLastIdIsAlwaysTheLastOwnedSelection) {
    DataMain::SetSkinID(2);     // owned
    // The last id moves when a selection is left, and only if that skin is owned: leaving 2 stores
    // 2, leaving 1001 stores nothing. Once 2002 is unlocked, leaving it for 0 stores 2002.
    DataMain::SetSkinID(1001);  // on trial
    EXPECT_EQ(DataMain::SkinLastID(), 2);
    DataMain::SetSkinID(2002);  // on trial again
    EXPECT_EQ(DataMain::SkinLastID(), 2);
    EXPECT_EQ(DataMain::SkinID(), 2002);
    DataMain::GetSkinData(2002).Unlock();
    DataMain::SetSkinID(0);
    EXPECT_EQ(DataMain::SkinLastID(), 2002);
    // -1 stands for the current selection, which is 0 by now.
    EXPECT_EQ(&DataMain::GetSkinData(-1), &DataMain::GetSkinData(0));
}

TEST_F(DataMainTest, GiftListGrowsWithEmptyEntriesAndFillsOnRequest) {
    // Asking for index 3 grows the list to four entries but creates only the one asked for; 0 to 2
    // stay null, so code walking the list has to check each entry.
    DataMain::GetGiftData(3).AddCount(2);
    auto& gifts = DataMain::Instance()._gifts;
    ASSERT_EQ(gifts.size(), 4u);
    EXPECT_FALSE(gifts[0] || gifts[1] || gifts[2]);
    EXPECT_EQ(gifts[3]->Count(), 2);
    (void)DataMain::GetGiftData(1);
    EXPECT_TRUE(gifts[1]);
    EXPECT_FALSE(gifts[2]);
    EXPECT_EQ(DataMain::GetGiftData(3).Count(), 2);
    // Unlike levels and skins, gifts have no current entry, so -1 is an error here and not a
    // shorthand.
    EXPECT_THROW((void)DataMain::GetGiftData(-1), std::out_of_range);

    // Empty entries survive the file as empty entries.
    PFramework::PGameMaster::OnGameQuit.Invoke();
    datatest::Reopen<DataMain>();
    // Fetched again, as the earlier reference was taken from the block in use before the reopen.
    auto& reloaded = DataMain::Instance()._gifts;
    ASSERT_EQ(reloaded.size(), 4u);
    EXPECT_FALSE(reloaded[0]);
    EXPECT_EQ(reloaded[3]->Count(), 2);
}

TEST_F(DataMainTest, ClearDataThenReloadBuildsAFreshBlock) {
    // Each change differs from the first-launch value, so anything left over from the old block
    // shows up below.
    DataMain::SetLevelIndex(2);
    DataMain::GetLevelData(1).Unlock();
    DataMain::GetSkinData(1000).Unlock();
    DataMain::SetGameRated(true);
    PFramework::PGameMaster::OnGameQuit.Invoke();
    // A day later, so that the open time of the new block can be told from the old one.
    now += 86400 * DateTime::TicksPerSecond;

    PFramework::PGameMaster::ClearData();
    EXPECT_FALSE(PFramework::DataHelper::Exists("Game.DataMain"));
    (void)DataMain::LevelIndex();                      // the menu's components read the block...
    PFramework::PGameMaster::OnSceneChanged.Invoke();  // ...and the scene change saves it
    // This save is the risky moment: if the old block were still in memory, it would be written
    // back and undo the clearing.
    ASSERT_TRUE(PFramework::DataHelper::Exists("Game.DataMain"));

    datatest::Reopen<DataMain>();
    EXPECT_EQ(DataMain::LevelIndex(), 0);
    EXPECT_FALSE(DataMain::GameRated());
    EXPECT_FALSE(DataMain::GetSkinData(1000).IsUnlocked());
    EXPECT_TRUE(DataMain::GetSkinData(3).IsUnlocked());
    EXPECT_EQ(DataMain::GetLevelUnlockedCount(), 1);
    EXPECT_EQ(DataMain::GameOpenTime().Ticks(), now);
}

TEST_F(DataMainTest, AnOlderFileWithoutMembersLoadsAndInitFillsThem) {
    // Written before the first access to the block in this test, since that access is what loads
    // the file. The unknown member must not stop the load.
    datatest::WriteDoc("Game.DataMain", {{"_levelIndex", 1},
                                         {"_levelDatas", {{"1", {{"_isUnlocked", true}, {"_starGrade", 2}}}}},
                                         {"_skinID", 3},
                                         {"_someLaterMember", {1, 2, 3}}});
    EXPECT_EQ(DataMain::LevelIndex(), 1);
    EXPECT_EQ(DataMain::GetLevelData(1).StarGrade(), 2);
    EXPECT_TRUE(DataMain::GetLevelData(0).IsUnlocked());  // the file had no record for level 0
    EXPECT_EQ(DataMain::SkinID(), 3);
    // The file has no open time, so the present clock supplies it, as on a first launch.
    EXPECT_EQ(DataMain::GameOpenTime().Ticks(), gametest::kNow);
    EXPECT_GE(DataMain::GameTestSegment(), 1);
    EXPECT_TRUE(DataMain::Instance()._gifts.empty());
}

TEST_F(DataMainTest, ADamagedFileCannotPointTheGameAtThingsThatDoNotExist) {
    // The index is negative, the selected skin is not in the catalogue, and the last skin exists
    // but is locked; all three fall back to 0. The level keys are not a number, too large for an
    // int, and a null record; none of them may stop the load.
    datatest::WriteDoc("Game.DataMain", {{"_levelIndex", -7},
                                         {"_skinID", 987654},
                                         {"_skinLastID", 2001},  // not owned
                                         {"_levelDatas", {{"x", {}}, {"99999999999999", {}}, {"4", nullptr}}}});
    EXPECT_EQ(DataMain::LevelIndex(), 0);
    EXPECT_EQ(DataMain::SkinLastID(), 0);
    EXPECT_EQ(DataMain::SkinID(), 0);
    EXPECT_FALSE(DataMain::GetLevelData(4).IsUnlocked());
}

TEST_F(DataMainTest, AWrittenFileHoldsTheMemberNamesOfTheBlock) {
    DataMain::SetAdsVideoWatched(4);
    // Pausing saves the block as well, without a quit or a scene change.
    PFramework::PGameMaster::OnGamePaused.Invoke(true);
    auto doc = PFramework::DataHelper::ReadDocument("Game.DataMain");
    ASSERT_TRUE(doc);
    // These names are the save format: a renamed member would be missing from existing files, and
    // its stored value would be lost.
    for (const char* member : {"_gameOpenTime", "_gameOpenCount", "_gameRated", "_gameTestSegment", "_gameVersion",
                               "_levelIndex", "_levelDatas", "_levelPlayCount", "_skinID", "_skinLastID", "_skinFreeCount",
                               "_skinDatas", "_dailyRewardTime", "_dailyRewardDayIndex", "_fortuneWheelTime", "_liveTime",
                               "_shopDailyRewardTime", "_adsVideoWatched", "_gifts"})
        EXPECT_TRUE(doc->contains(member)) << member;
    EXPECT_EQ((*doc)["_adsVideoWatched"], 4);
    // Level numbers become string keys in the file.
    EXPECT_EQ((*doc)["_levelDatas"]["0"]["_isUnlocked"], true);
}

TEST(DateTimeTest, TicksCountFromYearOneInUtc) {
    EXPECT_EQ(DateTime::FromTicks(0).ToIsoString(), "0001-01-01T00:00:00.0000000Z");
    // A tick is 100 ns, ten million to the second, so this is the 62135596800 s between year 1 and
    // 1970.
    EXPECT_EQ(DateTime::FromUnixSeconds(0).Ticks(), 621355968000000000);
    EXPECT_EQ(DateTime::FromUnixSeconds(1'800'000'000).ToIsoString(), "2027-01-15T08:00:00.0000000Z");
    const DateTime t = DateTime::FromUnixSeconds(100);
    EXPECT_DOUBLE_EQ(t.AddSeconds(82800).SecondsSince(t), 82800.0);
    // The system clock is somewhere after 2024.
    EXPECT_GT(DateTime::UtcNow(), DateTime::FromUnixSeconds(1'700'000'000));
}

// A cooldown measured from a stored time: ready from the start (the stored minimum date), counting
// down after a use, ready again once its duration has passed; a clock set back before the use
// moves the use to the clock's now, so the wait is one duration from there, not as long as the
// clock stays behind, and moving the clock forward again grants nothing early.
TEST_F(DataMainTest, CooldownsCountFromTheLastUseAndSurviveAClockSetBack) {
    using Game::Cooldown;
    const float day = 82800;
    // Both getter and setter are passed because a clock set back makes the check rewrite the
    // stored time.
    auto left = [&] { return Cooldown::Remaining(DataMain::DailyRewardTime, DataMain::SetDailyRewardTime, day); };
    EXPECT_LE(left(), 0) << "never used: ready";
    DataMain::SetDailyRewardTime(DateTime::FromTicks(now));
    EXPECT_FLOAT_EQ(left(), day);
    // The steps add up. One hour on, an hour is gone; two hours back is an hour before the use, so
    // the use moves to now and the full wait returns. A year back does the same, and the last 1800
    // s count from that moved use.
    const struct {
        double advance;  // seconds the clock moves before the check
        float expected;  // seconds left
    } steps[] = {{3600, day - 3600}, {-7200, day}, {-86400.0 * 365, day}, {1800, day - 1800}};
    for (const auto& s : steps) {
        now += static_cast<int64_t>(s.advance * DateTime::TicksPerSecond);
        EXPECT_NEAR(left(), s.expected, 1.0f) << "after moving the clock by " << s.advance << " s";
    }
    now += static_cast<int64_t>(86400.0 * 365 * DateTime::TicksPerSecond);
    EXPECT_LE(left(), 0) << "a year on: ready";
}

}  // namespace
