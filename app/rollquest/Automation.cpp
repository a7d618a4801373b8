// Headless level runs for CI and tools:
//   rollquest --headless --level N [--input FILE] [--ads MODE] [--lives K] [--max-seconds S]
//             [--report FILE.json] [--data-dir DIR] [--screenshot FILE --at S]...
// starts the game scene on level N (as the level helper would), replays the input script (read by
// the input layer), stops once the run has ended and the menu has loaded (or after S seconds on the
// unpaused frame clock, so a paused game still stops) and writes a JSON report of the run,
// including every bus broadcast. Values come checked from the flag table (Options.cpp).
#include "app/rollquest/Automation.h"
#include "app/rollquest/SessionReport.h"

#include "app/rollquest/Options.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Failure.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "framework/core/Messenger.h"
#include "framework/core/data/PDataResource.h"
#include "game/data/DataMain.h"
#include "game/data/GameHelper.h"
#include "game/level/GameStatic.h"
#include "game/level/GameTimer.h"
#include "game/player/CharacterHealth.h"
#include "game/player/PlayerScript.h"

namespace rqapp {

namespace {

class LevelRun : public rq::EngineSystem {
public:
    void Begin(const rq::AppOptions& o) {
        level_ = static_cast<int>(IntegerFlag(o, "level", 0));
        report_ = o.Get("report");
        maxSeconds_ = RealFlag(o, "max-seconds", 600.0);
        events_ = rq::Json::array();
        PFramework::Messenger::SetBroadcastObserver([this](PFramework::GameEvent e, const rq::Json& payload) {
            Record(e, payload);
        });
    }

    void Record(PFramework::GameEvent e, const rq::Json& payload) {
        events_.push_back({{"time", rq::Time::time()}, {"event", PFramework::GameEventName(e)}, {"payload", payload}});
        if (e == PFramework::GameEvent::Game_End && outcome_ == "none") {
            outcome_ = payload.is_boolean() && payload.get<bool>() ? "win" : "lose";
            endedAtFrame_ = rq::Time::frameCount();
            if (auto* p = Game::PlayerScript::Instance(); p && p->Health()) health_ = p->Health()->Health();
            // The wallet as the run left it: a first visit of the menu afterwards may refill it.
            if (auto* l = PFramework::PDataResource::GetResourceData(PFramework::PResourceType::Live)) lives_ = l->Data();
        }
        if (e == PFramework::GameEvent::Player_Health && payload.is_number_integer()) health_ = payload.get<int>();
    }

    void EndOfFrame() override {
        if (finished_) return;
        bool menu = rq::SceneManager::Get().GetActiveScene() &&
                    rq::SceneManager::Get().GetActiveScene()->buildIndex() == Game::GameHelper::SceneMenu;
        bool menuAfterEnd = outcome_ != "none" && rq::Time::frameCount() > endedAtFrame_ && menu;
        // A level that could not be played went back to the menu: nothing more will happen.
        bool abandoned = menu && Game::GameHelper::LevelAbandoned();
        // Real time, not game time: a pause (time scale 0) must not hold the run forever.
        if (menuAfterEnd || abandoned || rq::Time::unscaledTime() >= maxSeconds_) Finish();
    }

    void Finish() {
        finished_ = true;
        rq::Json r;
        r["level"] = level_;
        r["outcome"] = outcome_;
        r["duration"] = Game::GameTimer::LevelDuration;
        const auto& result = Game::GameStatic::LevelResult();
        r["stars"] = result ? result->StarCount() : 0;
        r["coins"] = result ? result->CoinCount() : 0;
        r["health"] = health_;
        auto* lives = PFramework::PDataResource::GetResourceData(PFramework::PResourceType::Live);
        r["lives"] = outcome_ != "none" ? lives_ : (lives ? lives->Data() : 0);
        r["events"] = events_;
        if (!report_.empty() && !rq::Files::WriteAtomic(report_, r.dump(2) + "\n")) {
            rq::Log::Error("cannot write the report " + report_);
            rq::Failures::Report(rq::Failure::Output);
        }
        rq::Application::Quit();
    }

    void Shutdown() override {
        // A run cut short (window closed, --frames reached) still leaves its report.
        if (!finished_) Finish();
        PFramework::Messenger::SetBroadcastObserver(nullptr);
    }

private:
    int level_ = 0;
    std::string report_;
    double maxSeconds_ = 600;
    std::string outcome_ = "none";
    int64_t endedAtFrame_ = 0;
    int health_ = 0;
    int lives_ = 0;
    bool finished_ = false;
    rq::Json events_;
};

LevelRun g_run;

}  // namespace

std::function<void()> FirstSceneLoader(rq::Engine& engine, const rq::AppOptions& options) {
    if (!options.Has("level")) {
        if (options.Has("report")) StartSessionReport(engine, options);
        int scene = static_cast<int>(IntegerFlag(options, "scene", 0));
        return [scene] { rq::SceneManager::Get().LoadScene(scene); };
    }
    g_run.Begin(options);
    engine.AddSystem(&g_run, 1000);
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
