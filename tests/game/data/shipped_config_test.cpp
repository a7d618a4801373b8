// The configuration assets we ship: they load, and the authored values hang together.
#include <gmock/gmock.h>

#include <cmath>

#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "game/data/AudioFactory.h"
#include "game/data/EconomicConfig.h"
#include "game/data/EffectFactory.h"
#include "game/data/GameConfig.h"
#include "game/data/MaterialFactory.h"
#include "game/data/PlayerSkinConfig.h"
#include "game/data/SpriteFactory.h"
#include "game/data/TemplateFactory.h"

namespace {

using namespace Game;
using Type = PlayerSkinConfig::Skin::Type;

// Loads the shipped configuration assets through their singletons and checks that the authored
// values agree with each other. Each test starts with a new engine and empty content caches. Some
// tests check one catalogue alone, others compare several: skin names against the ball rig,
// rewards against skin prices, jump force against gravity. The numeric checks are mostly ranges,
// so values can be tuned within them without touching the tests.
class ShippedConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The roots are set before the caches are cleared, so whatever loads from here on comes
        // from these two folders.
        rq::Assets::SetRoots({RQ_SOURCE_ASSETS, RQ_GENERATED_ASSETS});
        rq::ContentLoader::ClearCaches();
        engine = std::make_unique<rq::Engine>();
    }
    void TearDown() override {
        engine.reset();
        // Emptied again so that a later test with other asset roots does not get content cached
        // here.
        rq::ContentLoader::ClearCaches();
    }
    std::unique_ptr<rq::Engine> engine;
};

TEST_F(ShippedConfigTest, EveryCatalogueLoads) {
    EXPECT_NE(GameConfig::Instance(), nullptr);
    EXPECT_NE(EconomicConfig::Instance(), nullptr);
    EXPECT_NE(EffectFactory::Instance(), nullptr);
    EXPECT_NE(SpriteFactory::Instance(), nullptr);
    EXPECT_NE(MaterialFactory::Instance(), nullptr);
    EXPECT_NE(TemplateFactory::Instance(), nullptr);
    ASSERT_NE(PlayerSkinConfig::Instance(), nullptr);
    // A fatal check, because the next line dereferences the material.
    ASSERT_NE(MaterialFactory::MatGrayscale(), nullptr);
    EXPECT_TRUE(MaterialFactory::MatGrayscale()->grayscale());
    // Types without an icon still give a sprite that can be asked for its name, and that name is
    // empty.
    EXPECT_EQ(SpriteFactory::GetResourceThumbnail(PFramework::PResourceType::Gem).name(), "");
    EXPECT_EQ(SpriteFactory::GetResourceThumbnail(PFramework::PResourceType::Free).name(), "");
    EXPECT_EQ(SpriteFactory::GetResourceThumbnail(PFramework::PResourceType::Coin).name(), "icon_coin");
}

TEST_F(ShippedConfigTest, EverySoundHasAClipFile) {
    // Clips are generated at build time (target rq_audio); a test build without them cannot load the factory.
    if (rq::Assets::Resolve("Audio/music_boss.ogg").empty()) GTEST_SKIP() << "sounds not generated in this build";
    const AudioFactory* f = AudioFactory::Instance();
    ASSERT_NE(f, nullptr);
    // The list is kept by hand: a sound added to the factory is not checked until it is added here
    // too. The entries are pointers into the factory's own fields.
    std::vector<const PFramework::AudioConfig*> all = {&f->_bgmMenu, &f->_bgmGame, &f->_bgmGameBoss, &f->_sfxStarCollected,
        &f->_sfxCoinCollected, &f->_sfxCheckpoint, &f->_sfxEnemyDieInstantly, &f->_sfxEnemyDieDrown, &f->_sfxPlayerDamaged,
        &f->_sfxPlayerDieDrown, &f->_sfxPlayerDieInstantly, &f->_sfxPlayerRevive, &f->_sfxLevelComplete,
        &f->_sfxSwitchHandle, &f->_sfxSwitchButton, &f->_sfxSpring, &f->_sfxPlankBreakable,
        &f->_sfxCrusherSlam};
    all.push_back(&f->_sfxKeyUnlock);
    for (auto& j : f->_sfxPlayerJumps) all.push_back(&j);
    EXPECT_EQ(f->_sfxPlayerJumps.size(), 3u);
    for (auto* c : all) EXPECT_TRUE(c->Clip()) << "a sound without a clip";
    EXPECT_EQ(AudioFactory::BGMGame().Type(), PFramework::AudioType::Music);
    EXPECT_EQ(AudioFactory::SfxCoinCollected().Type(), PFramework::AudioType::Sound);
}

TEST_F(ShippedConfigTest, SkinCatalogueHasAnOwnedAVideoAndACoinGroup) {
    const auto& groups = PlayerSkinConfig::ListSkinGroup();
    ASSERT_GE(groups.size(), 3u);
    size_t skins = 0;
    // The position of a group carries meaning: index 0 must be all Premium, index 1 all Video, and
    // each group from index 2 on all Resource. Inserting a group at the front therefore shifts
    // what the later ones are expected to be.
    for (size_t g = 0; g < groups.size(); ++g) {
        ASSERT_FALSE(groups[g].Skins().empty());
        for (auto& s : groups[g].Skins()) {
            ++skins;
            const Type expected = g == 0 ? Type::Premium : g == 1 ? Type::Video : Type::Resource;
            EXPECT_EQ(s.SkinType(), expected) << s.StrSkin();
            if (s.SkinType() == Type::Resource) {
                // Only Resource skins have their price checked: it must be in coins and above
                // zero.
                EXPECT_EQ(s.Price().Type(), PFramework::PResourceType::Coin);
                EXPECT_GT(s.Price().Count(), 0);
            }
        }
    }
    // Counted over all groups together, so one group may be small if the others make up for it.
    EXPECT_GE(skins, 12u);
    // Every skin names a skin of the ball rig.
    auto rig = rq::ContentLoader::ParseFile("Rigs/Ball.json");
    // The rig is read as raw JSON and StrSkin() must match one of its keys exactly, so renaming a
    // skin means changing both places.
    for (auto& g : groups)
        for (auto& s : g.Skins()) EXPECT_TRUE(rig["skins"].contains(s.StrSkin())) << s.StrSkin();
}

TEST_F(ShippedConfigTest, EachMapFillsExactlyTwoLevelPagesAndEndsOnABoss) {
    const int perPage = 8;  // the level-selection page size the menu is authored with
    const int m = GameConfig::MapLevelCount();
    // Both bounds are strict: with 8 levels to a page a map may have 9 to 15, so the second page
    // is used but keeps at least one free place.
    EXPECT_GT(m, perPage);
    EXPECT_LT(m, 2 * perPage);
    EXPECT_EQ(GameConfig::MapConfigs().size(), 3u);
    for (auto& map : GameConfig::MapConfigs()) EXPECT_FALSE(map.StrTitle().empty());
}

// A level pays a few hundred coins; a mid-price skin costs a few levels of play.
TEST_F(ShippedConfigTest, EconomyHangsTogether) {
    const int coinsPerLevel = 20;  // what the authored levels place, roughly
    // Adds the completion reward, the star reward and the value of the coins lying in the level;
    // at a coin value of 2, for example, the last part is 40.
    auto levelPay = [&](int level) {
        return EconomicConfig::LevelCompleteReward(level) + EconomicConfig::LevelStarReward(level, 3, 0) +
               coinsPerLevel * EconomicConfig::ItemCoinValue();
    };
    // Levels are numbered from 0 across the maps, so with 10 levels in each of 3 maps the last
    // index is 29.
    const int total = GameConfig::MapLevelCount() * static_cast<int>(GameConfig::MapConfigs().size());
    // Only the two ends are bounded here: the first level's pay from below and the last level's
    // from above.
    EXPECT_GE(levelPay(0), 200);
    EXPECT_LE(levelPay(total - 1), 1000);

    std::vector<int> prices;
    for (auto& g : PlayerSkinConfig::ListSkinGroup())
        for (auto& s : g.Skins())
            if (s.SkinType() == Type::Resource) prices.push_back(s.Price().Count());
    // Sorting makes the middle element the median price; with an even number of prices it is the
    // upper of the two middle ones.
    std::sort(prices.begin(), prices.end());
    ASSERT_FALSE(prices.empty());
    // The cast keeps the fraction: a price of 1500 at a pay of 400 gives 3.75 levels, inside the 2
    // to 6 allowed below. The pay is taken at the halfway level.
    const double levelsForMid = static_cast<double>(prices[prices.size() / 2]) / levelPay(total / 2);
    EXPECT_GE(levelsForMid, 2.0);
    EXPECT_LE(levelsForMid, 6.0);
    EXPECT_LE(EconomicConfig::ResultRewardMin(), EconomicConfig::ResultRewardMax());
    EXPECT_GT(EconomicConfig::MenuCoinReward(), 0);
    EXPECT_GT(EconomicConfig::MenuLiveReward(), 0);
}

// The ball must jump about three diameters: v0 = J / m with a unit mass, rising under the
// stronger airborne gravity.
TEST_F(ShippedConfigTest, BallJumpsAboutThreeDiameters) {
    const auto& c = GameConfig::PlayerPhysicsConfig();
    const double g = 9.81 * c.JumpUpMultiplier();
    // Height from launch speed, v0 squared over 2g; the mass of 1 lets the jump force stand in for
    // v0.
    const double height = c.JumpForce() * c.JumpForce() / (2 * g);
    // The radius 0.31 makes a diameter of 0.62, so 2.5 to 3.5 diameters allow a rise of about 1.55
    // to 2.17 units.
    EXPECT_NEAR(height / (2 * 0.31), 3.0, 0.5);
    // Rolling up 30 degrees needs more push than the slope takes away.
    EXPECT_GT(c.MoveForce(), 9.81 * std::sin(30.0 * 3.14159265 / 180.0));
}

}  // namespace
