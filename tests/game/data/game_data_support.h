// A headless engine over the small fixture catalogue (4 owned skins, 3 video, 3 coin; 3 levels),
// a private data folder and a fixed clock.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "framework/core/data_test_support.h"
#include "game/data/DataMain.h"
#include "game/data/DateTime.h"

namespace gametest {

// Computed at compile time; as an ISO date it is 2027-01-15T08:00:00Z.
inline constexpr int64_t kNow = Game::DateTime::FromUnixSeconds(1'800'000'000).Ticks();

class GameDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        rq::Assets::SetRoots({RQ_TEST_FIXTURES});
        rq::ContentLoader::ClearCaches();
        engine = std::make_unique<rq::Engine>();
        dir = datatest::FreshDataDir(std::string("game-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The clock reads the member on each call, so a test moves time by changing now. It
        // captures this, hence the reset in TearDown.
        Game::DateTime::SetClock([this] { return now; });
        // Blocks and listeners are static and outlive a test, so they are dropped both before and
        // after.
        Forget();
        PFramework::Messenger::Cleanup();
    }
    void TearDown() override {
        Forget();
        PFramework::Messenger::Cleanup();
        Game::DateTime::SetClock({});
        // Goes after the blocks and listeners, while the clock no longer points at the fixture.
        engine.reset();
        rq::ContentLoader::ClearCaches();
    }
    static void Forget() {
        datatest::ForgetBlocks();
        Game::DataMain::Delete();
    }
    std::unique_ptr<rq::Engine> engine;
    std::string dir;
    int64_t now = kNow;
};

}  // namespace gametest
