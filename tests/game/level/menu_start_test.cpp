// The first start of the menu: the very first launch grants the starting lives and goes straight
// into level 1; later launches and later visits of the menu leave everything as it was.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <chrono>
#include <memory>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Scene.h"
#include "engine/core/Startup.h"
#include "framework/core/data/PResourceExtensions.h"
#include "game/data/DataMain.h"
#include "game/data/GameConfig.h"
#include "framework/core/transition/SceneTransitionHelper.h"
#include "game/level/MenuStartHandler.h"

namespace {

using PFramework::PResourceExtensions;
using PFramework::PResourceType;

// Boots the game on a seeded save, adds the menu's start handler and checks the open count, lives,
// level index and active scene it leaves behind. SetUp must run before the boot, because it points
// the save data at an empty directory and resets GameInitialized, a static flag that outlives a
// single test. Launch then does the seeding and runs frames until the scene change has settled.
class MenuStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto dir = std::filesystem::temp_directory_path() / ("rq-menu-start-test-" + std::to_string(::getpid()));
        // Tests in one process share this path, so values saved by the previous test have to go;
        // the process id keeps parallel runs apart.
        std::filesystem::remove_all(dir);
        rq::Files::SetDataDir(dir.string());
        rq::Assets::SetRoots({RQ_TEST_FIXTURES, RQ_SOURCE_ASSETS, RQ_GENERATED_ASSETS});
        Game::MenuStartHandler::GameInitialized = false;
    }
    void Launch(int openedBefore) {
        engine = std::make_unique<rq::Engine>();
        rq::Startup::Boot(*engine, rq::AppOptions{}, 0);
        // Seeded after the boot and before the handler exists, so the handler meets these values.
        // Level index 3 differs from the 0 a first launch sets, which makes a reset visible.
        Game::DataMain::SetGameOpenCount(openedBefore);
        Game::DataMain::SetLevelIndex(3);
        PResourceExtensions::SetValue(PResourceType::Live, 1);
        rq::GameObject::Create("MenuStart")->AddComponent<Game::MenuStartHandler>();
        for (int i = 0; i < 90; ++i) engine->RunFrame(1.0f / 60.0f);
        // The next scene is read on a worker thread behind the fade; on a busy machine give it time.
        for (int i = 0; i < 2000 && PFramework::SceneTransitionHelper::IsTransitioning(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            engine->RunFrame(1.0f / 60.0f);
        }
    }
    void TearDown() override {
        // The engine is destroyed while the plugins are still up; they shut down after it.
        engine.reset();
        rq::Plugins::ShutdownAll();
        Game::MenuStartHandler::GameInitialized = false;
    }
    [[nodiscard]] static int ActiveScene() { return rq::SceneManager::Get().GetActiveScene()->buildIndex(); }

    std::unique_ptr<rq::Engine> engine;
};

TEST_F(MenuStartTest, FirstLaunchGrantsLivesAndStartsTheFirstLevel) {
    Launch(0);
    EXPECT_EQ(Game::DataMain::GameOpenCount(), 1);
    EXPECT_EQ(PResourceExtensions::GetValue(PResourceType::Live), Game::GameConfig::LiveMax());
    EXPECT_EQ(Game::DataMain::LevelIndex(), 0);
    EXPECT_EQ(ActiveScene(), 1);
}

TEST_F(MenuStartTest, ALaterLaunchShowsTheMenuAndKeepsLives) {
    Launch(1);
    EXPECT_EQ(Game::DataMain::GameOpenCount(), 2);
    EXPECT_EQ(PResourceExtensions::GetValue(PResourceType::Live), 1);
    EXPECT_EQ(Game::DataMain::LevelIndex(), 3);
    EXPECT_EQ(ActiveScene(), 0);
}

TEST_F(MenuStartTest, ReturningToTheMenuInTheSameProcessDoesNothing) {
    Launch(0);
    // GameInitialized is still set from Launch, so this second handler leaves the count at 1
    // instead of raising it to 2.
    rq::GameObject::Create("MenuStart again")->AddComponent<Game::MenuStartHandler>();
    for (int i = 0; i < 5; ++i) engine->RunFrame(1.0f / 60.0f);
    EXPECT_EQ(Game::DataMain::GameOpenCount(), 1);
}

}  // namespace
