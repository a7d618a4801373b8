// Persisted blocks: loading, defaults, saving on the lifecycle notifications, clear-data, and the
// settings and wallet blocks on top.
#include <gmock/gmock.h>

#include "data_test_support.h"
#include "framework/core/data/PData.h"
#include "framework/core/data/PResourceExtensions.h"
#include "framework/core/data/PResourceValue.h"

namespace {

using namespace PFramework;
using datatest::ReadFile;

// Gives each test its own data directory and clears the static state that outlives a fixture
// object: the loaded blocks and the listeners on the message bus. Both are cleared before and
// after the test, so a test neither inherits values from the one before it nor leaves its own
// behind.
class DataBlockTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The directory is named after the running test, so the checks for present or absent files
        // concern this test's own saves.
        dir = datatest::FreshDataDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
        datatest::ForgetBlocks();
        Messenger::Cleanup();
    }
    void TearDown() override {
        datatest::ForgetBlocks();
        // Also covers derived fixtures that subscribe themselves to the bus: their listener is
        // dropped here, while the fixture object still exists.
        Messenger::Cleanup();
    }
    std::string dir;
};

TEST(PDataTest, RaisesOnlyOnARealChange) {
    PData<int> d(5);
    std::vector<int> seen;
    // Kept in a variable so that the same listener can be handed to Remove later.
    auto listener = Listener<int>::Lambda(&seen, &seen, [&](int v) { seen.push_back(v); });
    d.OnDataChanged.Add(listener);
    d.SetData(5);
    EXPECT_TRUE(seen.empty());
    d.SetData(7);
    d.SetData(7);
    EXPECT_THAT(seen, ::testing::ElementsAre(7));
    d.OnDataChanged.Remove(listener);
    d.SetData(8);
    EXPECT_THAT(seen, ::testing::ElementsAre(7));
}

TEST_F(DataBlockTest, FirstLaunchHasDefaultsAndWritesNothingUntilPaused) {
    EXPECT_TRUE(PDataSettings::SoundEnabled());
    EXPECT_TRUE(PDataSettings::MusicEnabled());
    EXPECT_TRUE(PDataSettings::VibrationEnabled());
    // Reading the amounts also brings the wallet block into use, just as the getters above do for
    // the settings block. The pause below is then expected to write a file for both.
    for (auto t : {PResourceType::Coin, PResourceType::Gem, PResourceType::Live}) EXPECT_EQ(PResourceExtensions::GetValue(t), 0);
    EXPECT_FALSE(DataHelper::Exists("PFramework.PDataSettings"));

    PGameMaster::OnGamePaused.Invoke(false);  // resuming saves nothing
    EXPECT_FALSE(DataHelper::Exists("PFramework.PDataSettings"));
    PGameMaster::OnGamePaused.Invoke(true);
    EXPECT_TRUE(DataHelper::Exists("PFramework.PDataSettings"));
    EXPECT_TRUE(DataHelper::Exists("PFramework.PDataResource"));
}

TEST_F(DataBlockTest, SavedValuesComeBackInTheNextProcess) {
    PDataSettings::SetMusicEnabled(false);
    // Live is saved as 4 through the quit notification and later as 6 through the scene change.
    // The differing numbers show that the second save really replaced the first.
    PResourceExtensions::SetValue(PResourceType::Live, 4);
    PGameMaster::OnGameQuit.Invoke();
    datatest::Reopen<PDataSettings>();
    datatest::Reopen<PDataResource>();
    // Has to come before any getter, because the first read loads the block again.
    EXPECT_FALSE(PDataSettings::IsLoaded());
    // Music is on by default, so off can only have come from the file; sound was never touched and
    // keeps its default of on.
    EXPECT_FALSE(PDataSettings::MusicEnabled());
    EXPECT_TRUE(PDataSettings::SoundEnabled());
    EXPECT_EQ(PResourceExtensions::GetValue(PResourceType::Live), 4);

    PResourceExtensions::SetValue(PResourceType::Live, 6);
    PGameMaster::OnSceneChanged.Invoke();
    datatest::Reopen<PDataResource>();
    EXPECT_EQ(PResourceExtensions::GetValue(PResourceType::Live), 6);
}

TEST_F(DataBlockTest, FileWithoutAMemberOrWithAnUnknownOneLoadsAndInitFillsTheGap) {
    // An older build wrote no vibration setting; a newer one wrote a member we no longer have.
    datatest::WriteDoc("PFramework.PDataSettings",
                       {{"_soundEnabled", {{"_data", false}}}, {"_musicEnabled", {{"_data", false}}}, {"_retired", 42}});
    // Both stored values are the opposite of the defaults, which proves they were read. Vibration,
    // absent from the document, must still end up with a usable holder at its default of on.
    EXPECT_FALSE(PDataSettings::SoundEnabled());
    EXPECT_FALSE(PDataSettings::MusicEnabled());
    EXPECT_TRUE(PDataSettings::VibrationEnabled());
}

TEST_F(DataBlockTest, ValuesOfTheWrongKindKeepTheirDefaultAndTheRestLoads) {
    // Two kinds of damage: the coin entry is a holder with text where a number belongs, and the
    // gem entry is not a holder at all. Each falls back to 0 on its own, and the intact Live entry
    // still gives 3.
    datatest::WriteDoc("PFramework.PDataResource", {{"_resourceCoin", {{"_data", "lots"}}},
                                                    {"_resourceGem", "not a holder"},
                                                    {"_resourceLive", {{"_data", 3}}}});
    EXPECT_EQ(PResourceExtensions::GetValue(PResourceType::Coin), 0);
    EXPECT_EQ(PResourceExtensions::GetValue(PResourceType::Gem), 0);
    EXPECT_EQ(PResourceExtensions::GetValue(PResourceType::Live), 3);
}

TEST_F(DataBlockTest, ClearDataDeletesFilesAndTheNextAccessStartsFresh) {
    PResourceExtensions::SetValue(PResourceType::Coin, 500);
    PDataSettings::SetSoundEnabled(false);
    PGameMaster::OnGameQuit.Invoke();
    // Taken before the clear, so it names the old holder. Its later reading of 500, next to a
    // fresh balance of 0, shows that clearing puts new holders in place and does not reset the
    // existing ones.
    PData<int>& oldCoins = *PDataResource::GetResourceData(PResourceType::Coin);

    PGameMaster::ClearData();
    EXPECT_FALSE(PDataResource::IsLoaded());
    EXPECT_FALSE(DataHelper::Exists("PFramework.PDataResource"));
    EXPECT_FALSE(DataHelper::Exists("PFramework.PDataSettings"));
    EXPECT_EQ(oldCoins.Data(), 500);  // a holder kept by a widget stays valid

    // These reads also create the fresh blocks, which gives the scene change below something to
    // write.
    EXPECT_EQ(PResourceExtensions::GetValue(PResourceType::Coin), 0);
    EXPECT_TRUE(PDataSettings::SoundEnabled());
    // The menu loads after clear-data: the scene change writes the fresh blocks once.
    PGameMaster::OnSceneChanged.Invoke();
    // Loads the file into a separate object, so the check sees what is on disk and not the block
    // in memory.
    auto wallet = DataHelper::Load<PDataResource>("PFramework.PDataResource");
    ASSERT_TRUE(wallet);
    EXPECT_EQ(wallet->_resourceCoin->Data(), 0);
    EXPECT_EQ(PGameMaster::OnSceneChanged.count(), 1u);  // the save set, however many blocks came and went
}

TEST_F(DataBlockTest, SaveWritesTheCurrentInstanceWhicheverObjectItIsCalledOn) {
    PDataSettings::SetSoundEnabled(false);
    PDataSettings stale;
    // The current instance has sound off and this one has it on, so the saved value tells which of
    // the two was written.
    stale._soundEnabled = std::make_shared<PData<bool>>(true);
    ASSERT_TRUE(stale.Save());
    auto loaded = DataHelper::Load<PDataSettings>("PFramework.PDataSettings");
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(loaded->_soundEnabled->Data());
}

TEST_F(DataBlockTest, AFailingSaveIsLoggedOnceAndKeepsTheWholePreviousSave) {
    datatest::LogCapture log;
    PDataSettings::SetSoundEnabled(false);
    PResourceExtensions::SetValue(PResourceType::Coin, 10);
    PGameMaster::OnGameQuit.Invoke();
    // This first save, with sound off and 10 coins, is the baseline. The values are changed
    // afterwards so that a save that got through would alter the file contents.
    const auto settings = ReadFile("PFramework.PDataSettings");
    const auto wallet = ReadFile("PFramework.PDataResource");

    PDataSettings::SetSoundEnabled(true);
    PResourceExtensions::SetValue(PResourceType::Coin, 20);
    {
        // A full disk: no file can be made.
        datatest::FailureHook full([](rq::Files::Step step, const std::string&) { return step == rq::Files::Step::Create; });
        // Two notifications in a row fail for both blocks, yet only one warning is expected, and
        // it has to name both files.
        PGameMaster::OnGamePaused.Invoke(true);
        PGameMaster::OnGameQuit.Invoke();
    }
    EXPECT_EQ(ReadFile("PFramework.PDataSettings"), settings);
    EXPECT_EQ(ReadFile("PFramework.PDataResource"), wallet);
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_THAT(log.warnings[0], ::testing::HasSubstr("PFramework.PDataSettings"));
    EXPECT_THAT(log.warnings[0], ::testing::HasSubstr("PFramework.PDataResource"));

    // The failure hook went out of scope with the block above, so this save succeeds. It writes
    // the values that could not be saved earlier (20 coins, not 10) and ends the run of failures,
    // which is why the next failure is logged as a second warning.
    EXPECT_TRUE(SaveSet::SaveAll());
    SaveSet::Restart();
    EXPECT_TRUE(PDataSettings::SoundEnabled());
    EXPECT_EQ(PResourceExtensions::GetValue(PResourceType::Coin), 20);
    {
        datatest::FailureHook full([](rq::Files::Step step, const std::string&) { return step == rq::Files::Step::Create; });
        EXPECT_FALSE(PDataSettings::SaveCurrent());  // a new run of failures is reported again
    }
    EXPECT_EQ(log.warnings.size(), 2u);
}

// --- wallet --------------------------------------------------------------------------------------

class WalletTest : public DataBlockTest {
protected:
    void SetUp() override {
        // The base set-up must run first: it cleans the message bus and would remove a listener
        // added before it.
        DataBlockTest::SetUp();
        Messenger::AddListener(GameEvent::Coin_change, this, &WalletTest::CoinChanged);
    }
    void CoinChanged(int change) { coinChanges.push_back(change); }
    std::vector<int> coinChanges;
};

// The bus carries the difference, not the new balance: going from 100 to 70 broadcasts -30. The
// initial SetValue and the changes to lives and gems leave no entry.
TEST_F(WalletTest, AddValueBroadcastsTheChangeForCoinsOnly) {
    PResourceExtensions::SetValue(PResourceType::Coin, 100);
    PResourceExtensions::AddValue(PResourceType::Coin, -30);
    EXPECT_EQ(PResourceExtensions::GetValue(PResourceType::Coin), 70);
    PResourceExtensions::AddValue(PResourceType::Live, 1);
    PResourceExtensions::AddValue(PResourceType::Gem, 2);
    EXPECT_EQ(PResourceExtensions::GetValue(PResourceType::Live), 1);
    EXPECT_THAT(coinChanges, ::testing::ElementsAre(-30));
}

TEST_F(WalletTest, SetValueRaisesTheHolderButNotTheBus) {
    int raised = 0;
    PResourceExtensions::GetData(PResourceType::Coin)->OnDataChanged.Add(Listener<int>::Lambda(this, &raised, [&](int) { ++raised; }));
    // The holder already contains 0, so this is no change and raises nothing; the 9 that follows
    // raises it once.
    PResourceExtensions::SetValue(PResourceType::Coin, 0);
    EXPECT_EQ(raised, 0);
    PResourceExtensions::SetValue(PResourceType::Coin, 9);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(coinChanges.empty());
}

TEST_F(WalletTest, FreeHasNoEntryReadsZeroAndIsAlwaysAffordable) {
    EXPECT_EQ(PDataResource::GetResourceData(PResourceType::Free), nullptr);
    // A number cast to the enum gives null as well, so callers of GetData have to be ready for a
    // missing holder.
    EXPECT_EQ(PResourceExtensions::GetData(static_cast<PResourceType>(7)), nullptr);
    PResourceExtensions::AddValue(PResourceType::Free, 10);
    EXPECT_EQ(PResourceExtensions::GetValue(PResourceType::Free), 0);
    // The balance reads 0 and the price is 10, so for Free the answer cannot come from comparing
    // the two.
    EXPECT_TRUE(PResourceValue(PResourceType::Free, 10).IsAffordable());
    EXPECT_TRUE(coinChanges.empty());
}

TEST_F(WalletTest, ResourceValueGrantsAndPrices) {
    PResourceExtensions::SetValue(PResourceType::Coin, 50);
    PResourceValue price(PResourceType::Coin, 50);
    EXPECT_TRUE(price.IsAffordable());  // exactly the balance
    // Raises the price from 50 to 51, one more than the balance, to test the other side of the
    // limit.
    price.AddValue(1);
    EXPECT_FALSE(price.IsAffordable());
    EXPECT_EQ(PResourceExtensions::GetValue(PResourceType::Coin), 50);  // AddValue touches only the value
    // Adds 25 to the balance of 50 and is announced on the bus as 25, as a direct AddValue on the
    // wallet would be.
    PResourceValue(PResourceType::Coin, 25).AddSelf();
    EXPECT_EQ(PResourceExtensions::GetValue(PResourceType::Coin), 75);
    EXPECT_THAT(coinChanges, ::testing::ElementsAre(25));
    EXPECT_EQ(PResourceValue(PResourceType::Coin, 50).ToString(), "50 Coin");
    EXPECT_EQ(PResourceValue(PResourceType::Live, 2).ToString(), "2 Live");
}

TEST_F(WalletTest, AmountsAreNotClampedAndWrapInsteadOfOverflowing) {
    PResourceExtensions::SetValue(PResourceType::Gem, 5);
    PResourceExtensions::AddValue(PResourceType::Gem, -8);
    // 5 - 8 is stored as -3: a balance may go below zero, so code that spends has to check
    // affordability itself.
    EXPECT_EQ(PResourceExtensions::GetValue(PResourceType::Gem), -3);
    PResourceExtensions::SetValue(PResourceType::Gem, std::numeric_limits<int>::max());
    // Signed overflow is undefined in C++, so a plain int addition will not do here. The sum has
    // to wrap from the largest int to the smallest.
    PResourceExtensions::AddValue(PResourceType::Gem, 1);  // must not be undefined behaviour
    EXPECT_EQ(PResourceExtensions::GetValue(PResourceType::Gem), std::numeric_limits<int>::min());
}

}  // namespace
