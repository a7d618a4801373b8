// The booted headless game on the shipped menu scene (every layer, the real templates), with the
// progress block and the last run's result chosen before the menu loads. The first-start jump
// into level 1 is already spent, so the menu stays.
#pragma once

#include <gtest/gtest.h>

#include <SDL_scancode.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Plugins.h"
#include "engine/core/Scene.h"
#include "engine/core/Startup.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "framework/core/Messenger.h"
#include "framework/core/data/PDataResource.h"
#include "framework/core/data/PDataSettings.h"
#include "game/data/DataMain.h"
#include "game/data/TemplateFactory.h"
#include "game/level/GameStatic.h"
#include "game/level/MenuStartHandler.h"

namespace gameui {

class MenuSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto dir = std::filesystem::temp_directory_path() / ("rq-menu-test-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        rq::Files::SetDataDir(dir.string());
        rq::Canvas::OverrideScreenSize({1280, 720});
        // No test fixtures first: the shipped scenes are the subject.
        rq::Assets::SetRoots({RQ_SOURCE_ASSETS, RQ_GENERATED_ASSETS});
        rq::ContentLoader::ClearCaches();
        Forget();
        levels_ = Game::TemplateFactory::LevelTemplates();
    }
    void TearDown() override {
        PFramework::Messenger::Cleanup();
        engine.reset();
        rq::Plugins::ShutdownAll();
        Game::TemplateFactory::SetLevelTemplates(levels_);
        Forget();
        Game::GameStatic::ConstructLevelResult(std::nullopt);
        Game::MenuStartHandler::GameInitialized = false;
        rq::ContentLoader::ClearCaches();
        rq::Canvas::OverrideScreenSize({0, 0});
        rq::Time::SetTimeScale(1);
    }
    static void Forget() {
        PFramework::PDataSettings::Delete();
        PFramework::PDataResource::Delete();
        Game::DataMain::Delete();
    }

    // `prepare` runs once the engine is up and before the menu loads (progress, skins, levels).
    void Boot(std::optional<Game::LevelResult> result, const std::function<void()>& prepare = {}) {
        Game::MenuStartHandler::GameInitialized = true;
        engine = std::make_unique<rq::Engine>();
        rq::Startup::Boot(*engine, rq::AppOptions{}, [&] {
            Game::DataMain::SetGameOpenCount(1);
            if (prepare) prepare();
            Game::GameStatic::ConstructLevelResult(result);
            rq::SceneManager::Get().LoadScene(0);
        });
        Frames(1);
    }
    // The menu again, as a run's end or the home button brings it.
    void ReloadMenu() {
        rq::SceneManager::Get().LoadScene(0);
        Frames(2);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->RunFrame(1.0f / 60.0f);
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    void Key(int scancode) {
        rq::EventSystem::Current()->Post({rq::InputEvent::Type::KeyDown, 0, {}, scancode});
        Frames(1);
        rq::EventSystem::Current()->Post({rq::InputEvent::Type::KeyUp, 0, {}, scancode});
        Frames(1);
    }
    template <class T>
    [[nodiscard]] static T* Find() {
        return rq::FindObjectOfType<T>(true);
    }

    std::unique_ptr<rq::Engine> engine;

private:
    std::vector<Game::TemplateRef> levels_;
};

}  // namespace gameui
