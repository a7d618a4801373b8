// The save inspector on a fresh folder, on saved blocks and on a corrupt file.
#include <gmock/gmock.h>

#include <sstream>

#include "framework/core/PGameMaster.h"
#include "framework/core/data/PResourceExtensions.h"
#include "game/data/SaveDump.h"
#include "game_data_support.h"

namespace {

using ::testing::HasSubstr;

class SaveDumpTest : public gametest::GameDataTest {
protected:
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
    datatest::WriteFile("PFramework.PDataSettings", {0xBF, 0x61, 0x61});
    rq::Json doc = Dump();
    EXPECT_EQ(doc["PFramework.PDataResource"]["_resourceCoin"]["_data"], 4321);
    EXPECT_EQ(doc["Game.DataMain"]["_levelIndex"], 2);
    EXPECT_EQ(doc["PFramework.PDataSettings"]["_musicEnabled"]["_data"], true);
    EXPECT_THAT(err.str(), HasSubstr("PFramework.PDataSettings: unreadable save file"));
    EXPECT_THAT(err.str(), ::testing::Not(HasSubstr("PFramework.PDataResource")));
}

}  // namespace
