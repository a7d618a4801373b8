// A level run in the booted headless game (every layer, the shipped game scene and templates, real
// Box2D) on two small fixture levels, watched through the bus's broadcast observer, which outlives
// the subscription wipe of each scene load.
#include "LevelRunFixture.h"
#include "game/objects/ObjectDamageable.h"

RQ_COMPONENT(Fx::ScriptedReviveOffer, rq::Component)

namespace {

using LevelRunFixture::LevelRun;

constexpr int kFlat = 0;
constexpr int kBoss = 1;

TEST_F(LevelRun, BuildsTheLevelAndAnnouncesTheStartPoint) {
    Start(kFlat, 0);
    ASSERT_EQ(Count(GameEvent::Level_Checkpoint), 1);
    EXPECT_LT(IndexOf(GameEvent::Level_Construct), IndexOf(GameEvent::Level_Checkpoint));
    Game::LevelScript* level = Game::GameStatic::LevelScript();
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->Checkpoints().size(), 2u);
    EXPECT_FALSE(level->Checkpoints()[0]->gameObject()->activeSelf()) << "the start point is never shown";
    Frames(30);
    // Spawned on the ground under the start point, resting there.
    EXPECT_NEAR(BallPos().x, 2.0f, 0.05f);
    EXPECT_NEAR(BallPos().y, 1.0f + Game::GameConstant::BallRadius, 0.05f);
    EXPECT_NE(rq::FindObjectOfType<Game::LevelBoard>(), nullptr);
}

TEST_F(LevelRun, RunEndsOnceWhateverComesAfter) {
    Start(kFlat, 0);
    PFramework::Messenger::Broadcast(GameEvent::Player_Revive, false);
    Frames(2);
    Put({34, 1.5f});  // rolls into the finish after the run was lost
    PFramework::Messenger::Broadcast(GameEvent::Level_Finish);
    Frames(2);
    auto ends = Of(GameEvent::Game_End);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_FALSE(ends[0].payload.get<bool>());
    ASSERT_TRUE(Game::GameStatic::LevelResult());
    EXPECT_FALSE(Game::GameStatic::LevelResult()->IsWin());
}

TEST_F(LevelRun, FinishWinsOnceAndMarksProgress) {
    Start(kFlat, 0);
    Put({34, 1.5f});
    Put({33, 1.5f});
    Put({34, 1.5f});
    EXPECT_GE(Count(GameEvent::Level_Finish), 1);
    auto ends = Of(GameEvent::Game_End);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_TRUE(ends[0].payload.get<bool>());
    Frames(2);
    EXPECT_TRUE(Game::DataMain::GetLevelData(kFlat).IsCompleted());
    EXPECT_TRUE(Game::DataMain::GetLevelData(kFlat + 1).IsUnlocked());
}

TEST_F(LevelRun, CheckpointFiresOnceAndBecomesTheRespawnPoint) {
    Start(kFlat, 2);
    for (float x : {10.0f, 12.0f, 10.0f, 8.0f, 10.0f}) Put({x, 1.5f});
    auto checkpoints = Of(GameEvent::Level_Checkpoint);
    ASSERT_EQ(checkpoints.size(), 2u) << "the start point, then checkpoint 1 once";

    // A death with lives left: carried to checkpoint 1, one life spent on arrival.
    ball->Die();
    Frames(2);
    EXPECT_FALSE(BallActive());
    EXPECT_EQ(PResourceExtensions::GetValue(PResourceType::Live), 2) << "the life goes only when the ball arrives";
    ReviveWhenCarried();
    auto revives = Of(GameEvent::Player_Revive);
    ASSERT_EQ(revives.size(), 1u);
    EXPECT_TRUE(revives[0].payload.get<bool>());
    EXPECT_EQ(PResourceExtensions::GetValue(PResourceType::Live), 1);
    EXPECT_EQ(Fx::ScriptedReviveOffer::shown, 0) << "no offer while a life is held";
    EXPECT_TRUE(BallActive());
    EXPECT_NEAR(BallPos().x, 10.0f, 0.1f);
    EXPECT_EQ(ball->Health()->Health(), Game::GameConfig::PlayerHealth());
    EXPECT_EQ(Count(GameEvent::Game_End), 0);
}

TEST_F(LevelRun, DamageWhileInvulnerableCostsNothing) {
    Start(kFlat, 0);
    const int full = Game::GameConfig::PlayerHealth();
    ASSERT_GE(full, 3);
    ball->Health()->Damage(1, {1, 0});
    EXPECT_TRUE(ball->Invulnerable()->IsInvulnerable());
    ball->Health()->Damage(1, {1, 0});
    Frames(2);
    EXPECT_EQ(ball->Health()->Health(), full - 1);
    EXPECT_GT(ball->Rigidbody()->velocity().y, 0.0f) << "the free hit still bounces the ball";
    Seconds(Game::GameConfig::PlayerInvulnerableDuration() + 0.2f);
    EXPECT_FALSE(ball->Invulnerable()->IsInvulnerable());
    ball->Health()->Damage(1, {1, 0});
    EXPECT_EQ(ball->Health()->Health(), full - 2);
    auto health = Of(GameEvent::Player_Health);
    ASSERT_EQ(health.size(), 2u);
    EXPECT_EQ(health[1].payload.get<int>(), full - 2);
}

TEST_F(LevelRun, FallingBelowTheLevelDiesAfterTheDelay) {
    Start(kFlat, 0);
    Put({20, Game::PlayerScript::MinY - 0.5f}, 1);
    Frames(1);
    ASSERT_EQ(Count(GameEvent::Player_Health), 1);
    EXPECT_EQ(Of(GameEvent::Player_Health)[0].payload.get<int>(), 0) << "the HUD shows 0 at once";
    EXPECT_FALSE(BallActive());
    EXPECT_EQ(Count(GameEvent::Player_Die), 0);
    const double fell = events.back().time;
    ASSERT_TRUE(RunUntil([&] { return Count(GameEvent::Player_Die) == 1; }, 2));
    EXPECT_NEAR(Of(GameEvent::Player_Die)[0].time - fell, Game::PlayerScript::DieDelay, 0.05);
    EXPECT_EQ(ball->LastDeathCause(), Game::PlayerScript::DeathCause::Fall);
    Seconds(3);
    EXPECT_EQ(Count(GameEvent::Player_Die), 1) << "an inactive ball below the level dies once";
}

// The run report names each death by what started it: the cause must be set by then, survive a
// second cause arriving during the fall, and be gone after a revive.
TEST_F(LevelRun, DeathCauseIsWhatStartedTheDeath) {
    using Cause = Game::PlayerScript::DeathCause;
    Start(kFlat, 2);
    const int full = Game::GameConfig::PlayerHealth();
    EXPECT_EQ(ball->LastDeathCause(), Cause::None);
    ball->Health()->Damage(full, {1, 0});
    ASSERT_EQ(Count(GameEvent::Player_Die), 1) << "health at 0 dies at once";
    EXPECT_EQ(ball->LastDeathCause(), Cause::Hit);
    EXPECT_STREQ(Game::PlayerScript::DeathCauseName(ball->LastDeathCause()), "hit");

    ReviveWhenCarried();
    EXPECT_EQ(ball->LastDeathCause(), Cause::None) << "a revived ball is not dead of anything";
    Seconds(Game::GameConfig::PlayerInvulnerableDuration() + 0.2f);
    Put({20, Game::PlayerScript::MinY - 0.5f}, 1);
    EXPECT_EQ(ball->LastDeathCause(), Cause::Fall);
    ball->Health()->Damage(full, {1, 0});
    ASSERT_EQ(Count(GameEvent::Player_Die), 2);
    EXPECT_EQ(ball->LastDeathCause(), Cause::Fall) << "the fall started this death; the hit came too late";
}

// A death by one blow that kills outright (a laser, a hazard marked to kill at once) is told apart
// from health worn down to 0, however much health was left when the blow came.
static_assert(Game::ObjectDamageable::KillDamage >= Game::PlayerScript::InstantKillDamage,
              "a hazard marked to kill at once must be told as a kill");
TEST_F(LevelRun, AnInstantKillIsToldFromHealthWornDown) {
    using Cause = Game::PlayerScript::DeathCause;
    const int full = Game::GameConfig::PlayerHealth();
    const int kill = Game::PlayerScript::InstantKillDamage;
    const struct {
        std::vector<int> blows;  // each dealt once the last one's invulnerability has worn off
        Cause cause;
        const char* name;
    } cases[] = {
        {std::vector<int>(size_t(full), 1), Cause::Hit, "hit"},
        {{full}, Cause::Hit, "hit"},
        {{full - 1, kill - 1}, Cause::Hit, "hit"},
        {{kill}, Cause::Killed, "killed"},
        {{1, 9999}, Cause::Killed, "killed"},
        {{1, 1, kill}, Cause::Killed, "killed"},
    };
    Start(kFlat, int(std::size(cases)));
    int deaths = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.blows));
        for (int blow : c.blows) {
            ASSERT_EQ(Count(GameEvent::Player_Die), deaths) << "dead before the last blow";
            ball->Health()->Damage(blow, {1, 0});
            Seconds(Game::GameConfig::PlayerInvulnerableDuration() + 0.2f);
        }
        ASSERT_EQ(Count(GameEvent::Player_Die), ++deaths);
        EXPECT_EQ(ball->LastDeathCause(), c.cause);
        EXPECT_STREQ(Game::PlayerScript::DeathCauseName(ball->LastDeathCause()), c.name);
        ReviveWhenCarried();
        Seconds(Game::GameConfig::PlayerInvulnerableDuration() + 0.2f);
    }
    // A killing blow softened to nothing by invulnerability kills nobody, and a later worn-down
    // death is not taken for a kill.
    ball->Health()->Damage(1, {1, 0});
    ball->Health()->Damage(kill, {1, 0});
    EXPECT_EQ(Count(GameEvent::Player_Die), deaths);
    EXPECT_EQ(ball->Health()->Health(), full - 1);
    for (int i = 1; i < full; ++i) {
        Seconds(Game::GameConfig::PlayerInvulnerableDuration() + 0.2f);
        ball->Health()->Damage(1, {1, 0});
    }
    ASSERT_EQ(Count(GameEvent::Player_Die), deaths + 1);
    EXPECT_EQ(ball->LastDeathCause(), Cause::Hit);
}

TEST_F(LevelRun, NoLivesDeclinedOfferLosesTheRun) {
    Start(kFlat, 0);
    Fx::ScriptedReviveOffer::answer = false;
    ball->Die();
    ASSERT_TRUE(RunUntil([&] { return Count(GameEvent::Game_End) == 1; }, 3));
    EXPECT_EQ(Fx::ScriptedReviveOffer::shown, 1);
    auto revives = Of(GameEvent::Player_Revive);
    ASSERT_EQ(revives.size(), 1u);
    EXPECT_FALSE(revives[0].payload.get<bool>());
    EXPECT_LT(IndexOf(GameEvent::Player_Revive), IndexOf(GameEvent::Game_End));
    EXPECT_FALSE(Of(GameEvent::Game_End)[0].payload.get<bool>());
    EXPECT_EQ(PResourceExtensions::GetValue(PResourceType::Live), 0);
}

TEST_F(LevelRun, NoLivesAcceptedOfferRevivesAtTheStartWithoutALife) {
    Start(kFlat, 0);
    Fx::ScriptedReviveOffer::answer = true;
    Put({7.5f, 1.5f});  // before checkpoint 1: the start point is the respawn
    ball->Die();
    ReviveWhenCarried();
    EXPECT_EQ(Fx::ScriptedReviveOffer::shown, 1);
    EXPECT_TRUE(Of(GameEvent::Player_Revive)[0].payload.get<bool>());
    EXPECT_NEAR(BallPos().x, 2.0f, 0.1f);
    EXPECT_EQ(PResourceExtensions::GetValue(PResourceType::Live), 0);
    EXPECT_EQ(Count(GameEvent::Game_End), 0);
}

TEST_F(LevelRun, LostRunStillPaysAndKeepsTheLevelLocked) {
    Start(kFlat, 0);
    const int coinsBefore = PResourceExtensions::GetValue(PResourceType::Coin);
    for (float x : {5.0f, 6.0f, 7.0f}) Put({x, 1.5f});  // the star and both coins
    ASSERT_EQ(Count(GameEvent::Star_Collected), 1);
    ASSERT_EQ(Count(GameEvent::Coin_Collected), 2);
    ball->Die();
    ASSERT_TRUE(RunUntil([&] { return Game::GameStatic::LevelResult().has_value(); }, 3));
    const int collected = 2 * Game::EconomicConfig::ItemCoinValue();
    const int expected = Game::EconomicConfig::LevelComplete() + Game::EconomicConfig::LevelStar() + collected;
    EXPECT_FALSE(Game::GameStatic::LevelResult()->IsWin());
    EXPECT_EQ(Game::GameStatic::LevelResult()->StarCount(), 1);
    EXPECT_EQ(Game::GameStatic::LevelResult()->CoinCount(), expected);
    EXPECT_EQ(PResourceExtensions::GetValue(PResourceType::Coin), coinsBefore + expected);
    EXPECT_EQ(Game::DataMain::GetLevelData(kFlat).StarGrade(), 1);
    EXPECT_FALSE(Game::DataMain::GetLevelData(kFlat).IsCompleted());
    EXPECT_FALSE(Game::DataMain::GetLevelData(kFlat + 1).IsUnlocked());
}

TEST_F(LevelRun, PickupsFloatTheirTextWhereTheyWere) {
    // Recorded at the hook rather than in the interface's text pool, which keeps its first
    // template across the content-cache resets these tests make.
    struct Shown { rq::Vector3 pos; std::string msg; };
    std::vector<Shown> shown;
    Start(kFlat, 0);  // booting plugs the interface's texts in; listen in place of them
    Game::ItemFeedback::SetFloatingText([&](rq::Vector3 p, const std::string& m, rq::Color) { shown.push_back({p, m}); });
    Put({6, 1.5f});
    Game::ItemFeedback::SetFloatingText([](rq::Vector3 p, const std::string& m, rq::Color c) { Game::NotificationText::Create(p, m, c); });
    ASSERT_EQ(Count(GameEvent::Coin_Collected), 1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].msg, "+" + std::to_string(Game::EconomicConfig::ItemCoinValue()));
    EXPECT_NEAR(shown[0].pos.x, 6.0f, 0.01f);
}

TEST_F(LevelRun, BossLevelScoresTheBallsHealthAndHidesBoardAndFinish) {
    Start(kBoss, 0);
    EXPECT_EQ(rq::FindObjectOfType<Game::LevelBoard>(), nullptr);
    Put({34, 1.5f});
    EXPECT_EQ(Count(GameEvent::Level_Finish), 0) << "the finish waits for the boss";
    ball->Health()->Damage(1, {});
    Put({5, 1.5f});  // a collected star does not count in a boss fight
    PFramework::Messenger::Broadcast(GameEvent::Boss_Health, 0);
    Seconds(1.5f);
    Put({30, 1.5f});
    Put({34, 1.5f});
    ASSERT_EQ(Count(GameEvent::Level_Finish), 1);
    ASSERT_TRUE(RunUntil([&] { return Game::GameStatic::LevelResult().has_value(); }, 1));
    EXPECT_TRUE(Game::GameStatic::LevelResult()->IsWin());
    EXPECT_EQ(Game::GameStatic::LevelResult()->StarCount(), Game::GameConfig::PlayerHealth() - 1);
}

// Levels broken on purpose (the flow fixtures from index 2): each is reported as a content error
// naming its file and what is wrong, and the game goes back to the menu with a notice for the
// player instead of idling in an empty world.
struct BrokenCase {
    int level;
    const char* error;  // the start of the content error line
};

class BrokenLevel : public LevelRun, public ::testing::WithParamInterface<BrokenCase> {
protected:
    void SetUp() override {
        LevelRun::SetUp();
        rq::Failures::Reset();
        notices.clear();
        // A first launch, whose menu would go straight into level 1 if nothing had failed.
        Game::MenuStartHandler::GameInitialized = false;
        rq::Log::SetSink([this](rq::LogLevel, const std::string& m) { lines.push_back(m); });
    }
    void TearDown() override {
        rq::Log::SetSink({});
        rq::Failures::Reset();
        LevelRun::TearDown();
        Game::MenuStartHandler::GameInitialized = false;
    }
    // Boots on `level` and runs until the menu is up and its fade is over.
    bool BootAndReachTheMenu(int level) {
        engine = std::make_unique<rq::Engine>(rq::EngineConfig{});
        rq::Startup::Boot(*engine, rq::AppOptions{}, [level] { Game::GameHelper::LoadLevel(level); });
        return ReachTheMenu();
    }
    bool ReachTheMenu() {
        Game::MenuStartHandler::SetNoticeSink([](const std::string& n) { notices.push_back(n); });
        // The menu is read on a worker thread behind the fade; on a busy machine give it time.
        for (int i = 0; i < 5000 && !(MenuUp() && !notices.empty()); ++i) {
            if (PFramework::SceneTransitionHelper::IsTransitioning()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            engine->RunFrame(1.0f / 60.0f);
        }
        return MenuUp() && !notices.empty();
    }
    static bool MenuUp() {
        rq::Scene* active = rq::SceneManager::Get().GetActiveScene();
        return active && active->buildIndex() == Game::GameHelper::SceneMenu &&
               !PFramework::SceneTransitionHelper::IsTransitioning();
    }
    [[nodiscard]] std::vector<std::string> ContentErrors() const {
        std::vector<std::string> out;
        for (const auto& l : lines)
            if (l.rfind("content error: ", 0) == 0) out.push_back(l);
        return out;
    }
    static inline std::vector<std::string> notices;
    std::vector<std::string> lines;
};

TEST_P(BrokenLevel, GoesBackToTheMenuWithANotice) {
    ASSERT_TRUE(BootAndReachTheMenu(GetParam().level)) << "never back in the menu with a notice: " << ::testing::PrintToString(lines);
    EXPECT_EQ(notices, std::vector<std::string>{Game::LevelConstructor::NoticeBrokenLevel});
    EXPECT_EQ(Count(GameEvent::Level_Construct), 0) << "a broken level is never announced";
    EXPECT_EQ(Game::PlayerScript::Instance(), nullptr);
    EXPECT_TRUE(Game::GameHelper::LevelAbandoned());
    EXPECT_EQ(rq::Failures::First(), rq::Failure::Content);
    const auto errors = ContentErrors();
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back().rfind(std::string("content error: ") + GetParam().error, 0), 0u) << errors.back();
    EXPECT_NE(errors.back().find("; back to the menu"), std::string::npos) << errors.back();
    // The menu stays: it does not send the player straight back into the level that failed.
    Seconds(2);
    EXPECT_TRUE(MenuUp());
    EXPECT_EQ(notices.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    FlowFixtures, BrokenLevel,
    ::testing::Values(BrokenCase{2, "Templates/Levels/FlowNoStart.json: no start checkpoint"},
                      BrokenCase{3, "Templates/Levels/FlowNoFinish.json: no finish"},
                      BrokenCase{4, "Templates/Levels/FlowNoGround.json: no ground"},
                      BrokenCase{5, "Templates/Levels/FlowFlatGround.json: no ground"},
                      BrokenCase{6, "Templates/Levels/FlowBroken.json: malformed JSON"},
                      BrokenCase{7, "Templates/Levels/FlowNoScript.json: the root has no Game.LevelScript"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return "level" + std::to_string(info.param.level); });

// Played from the menu, the level is entered through the scene fade, which is still running when
// the level is found broken: the way back must not be dropped for it.
TEST_F(BrokenLevel, FromTheMenuThroughTheFadeAndBack) {
    Game::MenuStartHandler::GameInitialized = true;  // not a first launch: the menu stays up
    engine = std::make_unique<rq::Engine>(rq::EngineConfig{});
    rq::Startup::Boot(*engine, rq::AppOptions{}, Game::GameHelper::SceneMenu);
    Frames(2);
    ASSERT_TRUE(MenuUp());
    Game::GameHelper::LoadLevel(3);  // what the Play button does
    ASSERT_TRUE(PFramework::SceneTransitionHelper::IsTransitioning());
    ASSERT_TRUE(ReachTheMenu()) << "left in the broken level: " << ::testing::PrintToString(lines);
    EXPECT_EQ(notices, std::vector<std::string>{Game::LevelConstructor::NoticeBrokenLevel});
    EXPECT_EQ(Count(GameEvent::Level_Construct), 0);
}

// The physics layer names the outline it refused before the level is given up.
TEST_F(BrokenLevel, RefusedGroundIsNamedBeforeTheLevelIsGivenUp) {
    ASSERT_TRUE(BootAndReachTheMenu(5));
    const auto errors = ContentErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].rfind("content error: FlowFlatGround/Ground: rq.PolygonCollider2D: _points: fewer than three", 0), 0u)
        << errors[0];
}

// With no map configured the level still plays, without a theme; the configuration is reported.
TEST_F(BrokenLevel, LevelWithoutMapsStillPlays) {
    rq::Assets::SetRoots({std::string(RQ_TEST_FIXTURES) + "/nomaps", std::string(RQ_TEST_FIXTURES) + "/flow",
                          RQ_SOURCE_ASSETS, RQ_GENERATED_ASSETS});
    rq::ContentLoader::ClearCaches();
    Start(kFlat, 0);
    EXPECT_EQ(Game::GameStatic::MapConfig(), nullptr);
    const auto errors = ContentErrors();
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& e) {
                                return e.rfind("content error: SingletonAssets/Game.GameConfig.json: _mapConfigs: ", 0) == 0;
                            }),
              1);
    Put({34, 1.5f});
    EXPECT_EQ(Count(GameEvent::Game_End), 1) << "the level is played to its end";
}

}  // namespace
