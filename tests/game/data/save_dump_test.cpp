// The save inspector on a fresh folder, on saved blocks and on a corrupt file.
#include <gmock/gmock.h>

#include <sstream>

#include "framework/core/PGameMaster.h"
#include "framework/core/data/PResourceExtensions.h"
#include "framework/core/data/SaveJournal.h"
#include "game/data/SaveDump.h"
#include "game_data_support.h"

namespace {

using ::testing::HasSubstr;

// Runs Game::DumpSaves on a folder with no saves, on saved blocks with one damaged file, and on
// block files beside a leftover journal. The tests change the live data blocks and put them on
// disk by invoking the quit event. Dump() then returns the printed document parsed, leaving the
// messages in err for the test to check.
class SaveDumpTest : public gametest::GameDataTest {
protected:
    // Both streams are emptied first because a test may dump twice: leftover output would spoil
    // the parse, and an old message could satisfy a later check. The return code must be 0 even
    // when a block or the journal is unreadable.
    rq::Json Dump() {
        out.str("");
        err.str("");
        EXPECT_EQ(Game::DumpSaves(out, err), 0);
        return rq::Json::parse(out.str());
    }
    std::ostringstream out, err;
};

TEST_F(SaveDumpTest, AFreshFolderPrintsTheDefaultsAndSaysSo) {
    rq::Json doc = Dump();
    EXPECT_EQ(doc["PFramework.PDataSettings"]["_soundEnabled"]["_data"], true);
    EXPECT_EQ(doc["PFramework.PDataResource"]["_resourceCoin"]["_data"], 0);
    EXPECT_EQ(doc["Game.DataMain"]["_levelDatas"]["0"]["_isUnlocked"], true);
    EXPECT_EQ(doc["Game.DataMain"]["_gameOpenTime"], gametest::kNow);
    EXPECT_THAT(err.str(), HasSubstr("PFramework.PDataSettings: no save file"));
    EXPECT_THAT(err.str(), HasSubstr("Game.DataMain: no save file"));
    EXPECT_FALSE(PFramework::DataHelper::Exists("Game.DataMain"));  // looking writes nothing
}

TEST_F(SaveDumpTest, SavedBlocksPrintAsSavedAndACorruptOneIsReported) {
    PFramework::PResourceExtensions::SetValue(PFramework::PResourceType::Coin, 4321);
    Game::DataMain::SetLevelIndex(2);
    PFramework::PGameMaster::OnGameQuit.Invoke();
    // Written after the quit, since a save coming later could replace these bytes.
    datatest::WriteFile("PFramework.PDataSettings", {0xBF, 0x61, 0x61});
    rq::Json doc = Dump();
    EXPECT_EQ(doc["PFramework.PDataResource"]["_resourceCoin"]["_data"], 4321);
    EXPECT_EQ(doc["Game.DataMain"]["_levelIndex"], 2);
    // The unreadable block still appears in the document with a usable value instead of being
    // dropped.
    EXPECT_EQ(doc["PFramework.PDataSettings"]["_musicEnabled"]["_data"], true);
    EXPECT_THAT(err.str(), HasSubstr("PFramework.PDataSettings: unreadable save file"));
    // Problems are reported per block, so the healthy wallet must not be mentioned.
    EXPECT_THAT(err.str(), ::testing::Not(HasSubstr("PFramework.PDataResource")));
}

TEST_F(SaveDumpTest, AnInterruptedSaveShowsAsTheNextStartWillFinishItAndIsLeftAlone) {
    using PFramework::PResourceExtensions;
    using PFramework::PResourceType;
    PResourceExtensions::SetValue(PResourceType::Coin, 10);
    Game::DataMain::SetLevelIndex(1);
    PFramework::PGameMaster::OnGameQuit.Invoke();
    // Both files are kept as bytes, to show later that dumping did not touch them.
    const auto wallet = datatest::ReadFile("PFramework.PDataResource");
    const auto progress = datatest::ReadFile("Game.DataMain");

    // What a commit killed after its journal leaves: the journal, and the old block files.
    PResourceExtensions::SetValue(PResourceType::Coin, 99);
    // No quit follows, so 99 and 2 reach only the journal while the block files still hold 10 and
    // 1.
    Game::DataMain::SetLevelIndex(2);
    auto encoded = [](const auto& block) {
        // The decay strips the const and the reference from the lambda's parameter, so the
        // registry is asked for the plain block type.
        return PFramework::DataHelper::EncodeRecord(rq::TypeRegistry::Get().Of<std::decay_t<decltype(block)>>(), &block);
    };
    std::vector<uint8_t> journal = PFramework::SaveJournal::Encode(
        {{"PFramework.PDataResource", encoded(PFramework::PDataResource::Instance())},
         {"Game.DataMain", encoded(Game::DataMain::Instance())}});
    datatest::WriteFile(PFramework::SaveJournal::kFileName, journal);
    rq::Json doc = Dump();
    EXPECT_EQ(doc["PFramework.PDataResource"]["_resourceCoin"]["_data"], 99);
    EXPECT_EQ(doc["Game.DataMain"]["_levelIndex"], 2);
    EXPECT_THAT(err.str(), HasSubstr("an interrupted save"));
    EXPECT_EQ(datatest::ReadFile("PFramework.PDataResource"), wallet);
    EXPECT_EQ(datatest::ReadFile("Game.DataMain"), progress);
    EXPECT_EQ(datatest::ReadFile(PFramework::SaveJournal::kFileName), journal);

    // One that does not decode never began to change the files: they are the save.
    journal.back() ^= 1;
    datatest::WriteFile(PFramework::SaveJournal::kFileName, journal);
    doc = Dump();
    // The live blocks still hold 99 and 2 here, so getting 10 and 1 shows that the dump reads the
    // disk and not memory.
    EXPECT_EQ(doc["PFramework.PDataResource"]["_resourceCoin"]["_data"], 10);
    EXPECT_EQ(doc["Game.DataMain"]["_levelIndex"], 1);
    EXPECT_THAT(err.str(), HasSubstr("an unreadable interrupted save"));
}

}  // namespace
