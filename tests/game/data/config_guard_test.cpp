// Configuration the game divides by, counts down from or indexes with: out of range or empty, it
// is reported once as a content error naming the file and the field, and the defaults stand in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Content.h"
#include "engine/core/Failure.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "game/data/GameConfig.h"

namespace {

TEST(GameConfigRepair, OutOfRangeValuesAreReportedAndReplacedByTheDefaults) {
    // The bad fixture stands ahead of the shipped assets, and its configuration is the one read.
    rq::Assets::SetRoots({std::string(RQ_TEST_FIXTURES) + "/bad_config", RQ_SOURCE_ASSETS});
    // A configuration cached by an earlier test in the same process would hide the bad file; the
    // clearing at the end keeps the bad one from later tests.
    rq::ContentLoader::ClearCaches();
    rq::Failures::Reset();
    std::vector<std::string> lines;
    rq::Log::SetSink([&](rq::LogLevel, const std::string& m) { lines.push_back(m); });
    // A default-constructed instance supplies the expected values, so the test follows the code
    // when a default changes.
    const Game::GameConfig defaults;
    EXPECT_EQ(Game::GameConfig::PlayerHealth(), defaults._playerHealth);
    EXPECT_EQ(Game::GameConfig::PlayerInvulnerableDuration(), defaults._playerInvulnerableDuration);
    EXPECT_EQ(Game::GameConfig::EnemyBossHealth(), defaults._enemyBossHealth);
    EXPECT_EQ(Game::GameConfig::MapLevelCount(), defaults._mapLevelCount);
    EXPECT_EQ(Game::GameConfig::LiveMax(), defaults._liveMax);
    EXPECT_EQ(Game::GameConfig::DailyRewardDuration(), defaults._dailyRewardDuration);
    EXPECT_EQ(Game::GameConfig::FreeSkinRepeatLevelCount(), defaults._freeSkinRepeatLevelCount);
    EXPECT_TRUE(Game::GameConfig::LayerMaskGround().Contains(rq::Layers::NameToLayer("Ground")));
    EXPECT_TRUE(Game::GameConfig::MapConfigs().empty());
    rq::Log::SetSink({});
    // The order matters, as message i is matched with field i. It is not the order of the calls
    // above: the map list is reported before the ground mask, though the mask is read first.
    const std::vector<const char*> fields = {"_playerHealth",  "_playerInvulnerableDuration", "_enemyBossHealth",
                                             "_mapLevelCount", "_liveMax",                    "_dailyRewardDuration",
                                             "_freeSkinRepeatLevelCount", "_mapConfigs",      "_layerMaskGround"};
    ASSERT_EQ(lines.size(), fields.size()) << "each field once, however often it is read";
    // A search limited to position 0 is a starts-with test; the explanation after the field name
    // is free to change.
    for (size_t i = 0; i < fields.size(); ++i)
        EXPECT_EQ(lines[i].rfind(std::string("content error: SingletonAssets/Game.GameConfig.json: ") + fields[i] + ": ", 0),
                  0u)
            << lines[i];
    EXPECT_EQ(rq::Failures::Count(rq::Failure::Content), int(fields.size()));
    rq::Failures::Reset();
    rq::ContentLoader::ClearCaches();
}

}  // namespace
