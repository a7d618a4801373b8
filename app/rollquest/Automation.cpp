// Automated runs for CI and tools:
//   rollquest --headless [--level N | --scene I] [--until end|menu] [--input FILE] [--max-seconds S]
//             [--report FILE.json] ...
// --level N starts the game scene on level N (as the level helper would); without it the run
// starts as the game does. The run stops by itself by the --until rule (default "end" with --level;
// a run given neither goes on until --frames or the window closes) or after S seconds on the
// unscaled frame clock, so a paused game still stops. Values come checked from the flag table.
#include "app/rollquest/Automation.h"

#include <string>

#include "app/rollquest/Options.h"
#include "app/rollquest/RunReport.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/InputScript.h"
#include "framework/core/data/PDataResource.h"
#include "framework/core/transition/SceneTransition.h"
#include "framework/core/transition/SceneTransitionHelper.h"
#include "game/data/GameHelper.h"

namespace rqapp {

namespace {

enum class Until {
    Never,  // only --frames, --max-seconds or the window stop the run
    End,    // the first level run has ended and the menu has loaded
    Menu,   // back at the menu with nothing left to do: the script done, every level run ended
};

bool MenuActive() {
    rq::Scene* active = rq::SceneManager::Get().GetActiveScene();
    return active && active->buildIndex() == Game::GameHelper::SceneMenu;
}

// A scene change has been asked for: the fade is covering, or the load itself is still owed. The
// fade uncovering the scene that has just loaded is no change.
bool SceneChangePending() {
    using State = PFramework::SceneTransition::State;
    PFramework::SceneTransition* t = PFramework::SceneTransitionHelper::Instance();
    bool covering = t && (t->CurrentState() == State::FadeIn || t->CurrentState() == State::Loading);
    return covering || rq::SceneManager::Get().loadPending();
}

class AutomatedRun : public rq::EngineSystem {
public:
    void Begin(const rq::AppOptions& o) {
        if (o.Has("until")) until_ = o.Get("until") == "menu" ? Until::Menu : Until::End;
        else if (o.Has("level")) until_ = Until::End;
        maxSeconds_ = RealFlag(o, "max-seconds", until_ == Until::Never ? -1.0 : 600.0);
        report_ = o.Get("report");
        recorder_.Begin();
    }

    void EndOfFrame() override {
        if (finished_) return;
        recorder_.EndOfFrame();
        // Real time, not game time: a pause (time scale 0) must not hold the run forever.
        bool timeUp = maxSeconds_ >= 0 && rq::Time::unscaledTime() >= maxSeconds_;
        if (!timeUp && !RuleMet()) return;
        Finish();
        rq::Application::Quit();
    }

    void SceneUnloading() override { recorder_.SceneUnloading(); }

    void Shutdown() override {
        // A run cut short (window closed, --frames reached) still leaves its report.
        if (!finished_) Finish();
        recorder_.Stop();
    }

private:
    bool RuleMet() const {
        if (until_ == Until::Never || !MenuActive()) return false;
        const auto& runs = recorder_.runs();
        if (until_ == Until::End)
            return !runs.empty() && runs.front().ended && rq::Time::frameCount() > runs.front().endedAtFrame;
        return !SceneChangePending() && rq::ScriptedInputDone() && recorder_.AllRunsEnded();
    }

    void Finish() {
        finished_ = true;
        if (!report_.empty()) recorder_.Write(report_);
    }

    Until until_ = Until::Never;
    double maxSeconds_ = -1;
    std::string report_;
    bool finished_ = false;
    RunRecorder recorder_;
};

AutomatedRun g_run;

}  // namespace

std::function<void()> FirstSceneLoader(rq::Engine& engine, const rq::AppOptions& options) {
    // A plain run (a player's) is neither recorded nor stopped.
    if (options.Has("level") || options.Has("until") || options.Has("report") || options.Has("max-seconds")) {
        g_run.Begin(options);
        engine.AddSystem(&g_run, 1000);
    }
    if (!options.Has("level")) {
        int scene = static_cast<int>(IntegerFlag(options, "scene", 0));
        return [scene] { rq::SceneManager::Get().LoadScene(scene); };
    }
    int level = static_cast<int>(IntegerFlag(options, "level", 0));
    bool setLives = options.Has("lives");
    int lives = static_cast<int>(IntegerFlag(options, "lives", 0));
    return [level, setLives, lives] {
        if (setLives)
            if (auto* l = PFramework::PDataResource::GetResourceData(PFramework::PResourceType::Live)) l->SetData(lives);
        Game::GameHelper::LoadLevel(level);
    };
}

}  // namespace rqapp
