// Every level of the shipped list in the booted headless game: each one, placeholders and boss
// arenas included, is built and announced (nothing the level list reaches can fail), the menu's
// quick read of the placeholder flag agrees with the level that is built, and a boss arena's first
// child is its boss (the HUD's portrait copies the first rig under the level).
#include "LevelRunFixture.h"
#include "game/enemies/bosses/EnemyBoss.h"
#include "game/level/LevelAccess.h"

namespace {

class ShippedLevels : public LevelRunFixture::LevelRun {
protected:
    [[nodiscard]] std::vector<std::string> Roots() const override { return {RQ_SOURCE_ASSETS, RQ_GENERATED_ASSETS}; }
};

TEST_F(ShippedLevels, EachIsBuiltWithItsPartsAndABossArenaLeadsWithItsBoss) {
    const int total = Game::GameHelper::TotalLevel();
    ASSERT_EQ(total, 36);
    int placeholders = 0;
    for (int level = 0; level < total; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        rq::Failures::Reset();
        events.clear();
        Start(level, 3);
        if (HasFatalFailure()) return;
        Game::LevelScript* script = Game::GameStatic::LevelScript();
        ASSERT_NE(script, nullptr);
        EXPECT_EQ(script->MissingPart(), "");
        EXPECT_EQ(rq::Failures::First(), rq::Failure::None) << "content errors while building it";
        EXPECT_EQ(Game::LevelAccess::IsPlaceholder(level), script->IsPlaceholder());
        placeholders += script->IsPlaceholder() ? 1 : 0;
        if (script->IsBossFight()) {
            ASSERT_GT(script->transform()->childCount(), 0);
            EXPECT_NE(script->transform()->GetChild(0)->gameObject()->GetComponent<Game::EnemyBoss>(), nullptr);
        }
        TearDown();
        SetUp();
    }
    // The count is what makes the agreement above mean anything: a reader that never saw a flag
    // would agree with the levels that are not placeholders.
    EXPECT_GT(placeholders, 0);
}

}  // namespace
