// A booted headless engine (every plugin, the scripted ad network in a chosen mode) with an
// empty scene and the shipped in-level interface, for HUD and revive tests.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Plugins.h"
#include "engine/core/Startup.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "framework/core/Messenger.h"
#include "game/services/AdsManager.h"

namespace gameui {

class GameUiTest : public ::testing::Test {
protected:
    void Boot(const std::string& ads = "always") {
        auto dir = std::filesystem::temp_directory_path() / ("rq-game-ui-test-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        rq::Files::SetDataDir(dir.string());
        rq::Canvas::OverrideScreenSize({1280, 720});
        rq::Assets::SetRoots({RQ_TEST_FIXTURES, RQ_SOURCE_ASSETS, RQ_GENERATED_ASSETS});
        engine = std::make_unique<rq::Engine>();
        rq::AppOptions o;
        o.values = {{"ads", ads}};
        rq::Startup::Boot(*engine, o, 0);
        hud = rq::Instantiate(rq::ContentLoader::LoadTemplate("UI/HUD"));
        Frames(1);
    }
    void TearDown() override {
        PFramework::Messenger::Cleanup();
        // The engine goes first: the render plugin's shutdown frees a system the engine still lists.
        engine.reset();
        rq::Plugins::ShutdownAll();
        rq::ContentLoader::ClearCaches();
        rq::Canvas::OverrideScreenSize({0, 0});
        rq::Time::SetTimeScale(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->RunFrame(1.0f / 60.0f);
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    [[nodiscard]] rq::GameObject* Find(const std::string& path) const {
        rq::Transform* t = hud->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }

    std::unique_ptr<rq::Engine> engine;
    rq::GameObject* hud = nullptr;
};

}  // namespace gameui
