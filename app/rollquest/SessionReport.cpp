/*
 * Records broadcasts and scene loads of a run and writes them, with the final wallet and level
 * index, as one JSON file. A single static system does the work: StartSessionReport starts the
 * recording and registers it with the engine, EndOfFrame stops the run at its time limit, and
 * Shutdown covers the other ways out. The finished_ flag keeps the report from being written
 * twice.
 */
#include "app/rollquest/SessionReport.h"

#include "app/rollquest/Options.h"

#include <cstdlib>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Failure.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "framework/core/Messenger.h"
#include "framework/core/data/PDataResource.h"
#include "game/data/DataMain.h"

namespace rqapp {

namespace {

// Only what the simulation decides goes in: frames and game time, never wall-clock time or paths,
// so identical runs give byte-identical reports.
class SessionRun : public rq::EngineSystem {
public:
    void Begin(const rq::AppOptions& o) {
        report_ = o.Get("report");
        maxSeconds_ = RealFlag(o, "max-seconds", -1.0);
        // Set to arrays so that an empty list is written as [] and not null.
        events_ = rq::Json::array();
        scenes_ = rq::Json::array();
        PFramework::Messenger::SetBroadcastObserver([this](PFramework::GameEvent e, const rq::Json& payload) {
            events_.push_back({{"frame", rq::Time::frameCount()},
                               {"time", rq::Time::time()},
                               {"event", PFramework::GameEventName(e)},
                               {"payload", payload}});
        });
        rq::SceneManager::Get().sceneLoaded.Add(this, &SessionRun::SceneLoaded);
    }

    void SceneLoaded(rq::Scene* s, rq::LoadSceneMode) {
        scenes_.push_back({{"frame", rq::Time::frameCount()}, {"index", s->buildIndex()}, {"name", s->name()}});
    }

    void EndOfFrame() override {
        // A negative limit means none, so such a run is reported only in Shutdown.
        if (finished_ || maxSeconds_ < 0 || rq::Time::unscaledTime() < maxSeconds_) return;
        Finish();
        rq::Application::Quit();
    }

    void Shutdown() override {
        // --frames reached or the window closed: the report is still written.
        if (!finished_) Finish();
        // Both listeners refer to this object, so they are removed even when the report is already
        // done.
        rq::SceneManager::Get().sceneLoaded.Remove(this, &SessionRun::SceneLoaded);
        PFramework::Messenger::SetBroadcastObserver(nullptr);
    }

private:
    void Finish() {
        finished_ = true;
        rq::Json r;
        r["frames"] = rq::Time::frameCount();
        auto* coins = PFramework::PDataResource::GetResourceData(PFramework::PResourceType::Coin);
        auto* lives = PFramework::PDataResource::GetResourceData(PFramework::PResourceType::Live);
        // A missing resource is reported as 0.
        r["coins"] = coins ? coins->Data() : 0;
        r["lives"] = lives ? lives->Data() : 0;
        r["levelIndex"] = Game::DataMain::LevelIndex();
        r["scenes"] = scenes_;
        r["events"] = events_;
        // An empty path writes nothing and is no failure.
        if (!report_.empty() && !rq::Files::WriteAtomic(report_, r.dump(2) + "\n")) {
            rq::Log::Error("cannot write the report " + report_);
            rq::Failures::Report(rq::Failure::Output);
        }
    }

    std::string report_;
    double maxSeconds_ = -1;
    bool finished_ = false;
    rq::Json events_;
    rq::Json scenes_;
};

// Static storage, because the engine gets a raw pointer to it and is itself a local of main.cpp's
// Run.
SessionRun g_session;

}  // namespace

void StartSessionReport(rq::Engine& engine, const rq::AppOptions& options) {
    g_session.Begin(options);
    engine.AddSystem(&g_session, 1000);
}

}  // namespace rqapp
