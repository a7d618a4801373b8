// A skin worn on trial lasts until the next won level; a lost run keeps it on.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Plugins.h"
#include "engine/core/Startup.h"
#include "framework/core/Messenger.h"
#include "game/data/DataMain.h"
#include "game/level/GameEndHandler.h"

namespace {

using Game::DataMain;

class TrialSkin : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side out of each other's saves. Both
        // outcomes run under one id share this path, so it is emptied first; otherwise the skin
        // unlocked by one case would still be owned in the next.
        auto dir = std::filesystem::temp_directory_path() / ("rq-trial-skin-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        rq::Files::SetDataDir(dir.string());
        rq::Assets::SetRoots({RQ_SOURCE_ASSETS, RQ_GENERATED_ASSETS});
        engine = std::make_unique<rq::Engine>();
        rq::Startup::Boot(*engine, rq::AppOptions{}, -1);
        rq::GameObject::Create("End")->AddComponent<Game::GameEndHandler>();
        engine->RunFrame(1.0f / 60.0f);  // the handler subscribes when it starts
    }
    void TearDown() override {
        // The engine goes first, so the scene and its handler are torn down while the plugins are
        // still up.
        engine.reset();
        rq::Plugins::ShutdownAll();
    }
    std::unique_ptr<rq::Engine> engine;
};

TEST_P(TrialSkin, OnlyAWinTakesItOff) {
    const bool win = GetParam();
    const int owned = 1, tried = 7;
    DataMain::GetSkinData(owned).Unlock();
    ASSERT_FALSE(DataMain::GetSkinData(tried).IsUnlocked());
    DataMain::SetSkinID(owned);
    DataMain::SetSkinID(tried);  // leaving an owned skin makes it the last owned one
    ASSERT_EQ(DataMain::SkinLastID(), owned);

    // No frame runs between the broadcast and the check, so the handler must change the skin
    // within the broadcast itself. A win puts back skin 1, the last owned one; a loss leaves skin
    // 7 on.
    PFramework::Messenger::Broadcast(PFramework::GameEvent::Game_End, win);
    EXPECT_EQ(DataMain::SkinID(), win ? owned : tried);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, TrialSkin, ::testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "win" : "lose"); });

}  // namespace
