/*
 * Builds the report of an automated run from two streams, scene loads and broadcasts. Loading the
 * game scene opens a record, broadcasts fill it, and Game_End or the scene's unloading closes it.
 * Closing and settling are separate steps, because the level result appears later than Game_End:
 * EndRun fixes outcome and lives, then Settle copies stars, coins and duration. Only the last
 * record can be open, and the pickup counters belong to it, so it has to be settled before the
 * next game scene loads.
 */
#include "app/rollquest/RunReport.h"

#include "engine/core/Failure.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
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

using PFramework::GameEvent;

int WalletLives() {
    auto* lives = PFramework::PDataResource::GetResourceData(PFramework::PResourceType::Live);
    return lives ? lives->Data() : 0;
}

int IntPayload(const rq::Json& payload) { return payload.is_number_integer() ? payload.get<int>() : 0; }

rq::Json RunJson(const LevelRunRecord& r) {
    return {{"level", r.level},       {"outcome", r.outcome},   {"stars", r.stars},
            {"coins", r.coins},       {"duration", r.duration}, {"deaths", r.deaths}};
}

}  // namespace

// The observer captures this, so the recorder must stay at one address and call Stop before it is
// destroyed.
void RunRecorder::Begin() {
    PFramework::Messenger::SetBroadcastObserver(
        [this](GameEvent e, const rq::Json& payload) { Broadcast(e, payload); });
    rq::SceneManager::Get().sceneLoaded.Add(this, &RunRecorder::SceneLoaded);
    listening_ = true;
}

void RunRecorder::Stop() {
    // A repeated Stop, or one without Begin, leaves the observer alone.
    if (!listening_) return;
    listening_ = false;
    rq::SceneManager::Get().sceneLoaded.Remove(this, &RunRecorder::SceneLoaded);
    PFramework::Messenger::SetBroadcastObserver(nullptr);
}

// The pointer is into runs_ and may go stale when SceneLoaded appends the next record.
LevelRunRecord* RunRecorder::OpenRun() { return runs_.empty() || runs_.back().ended ? nullptr : &runs_.back(); }

void RunRecorder::SceneLoaded(rq::Scene* scene, rq::LoadSceneMode) {
    scenes_.push_back({{"frame", rq::Time::frameCount()}, {"index", scene->buildIndex()}, {"name", scene->name()}});
    if (scene->buildIndex() != Game::GameHelper::SceneGame) return;
    LevelRunRecord run;
    run.level = Game::DataMain::LevelIndex();
    runs_.push_back(run);
    pickedStars_ = pickedCoins_ = 0;
}

void RunRecorder::Broadcast(GameEvent e, const rq::Json& payload) {
    events_.push_back({{"frame", rq::Time::frameCount()},
                       {"time", rq::Time::time()},
                       {"event", PFramework::GameEventName(e)},
                       {"payload", payload}});
    LevelRunRecord* run = OpenRun();
    if (!run) return;
    switch (e) {
        case GameEvent::Player_Health: run->health = IntPayload(payload); break;
        // The star payload replaces the count while coin payloads add up: stars 1 then 2 give 2,
        // coins 5 then 10 give 15.
        case GameEvent::Star_Count: pickedStars_ = IntPayload(payload); break;
        case GameEvent::Coin_Collected: pickedCoins_ += IntPayload(payload); break;
        case GameEvent::Player_Die: {
            auto* p = Game::PlayerScript::Instance();
            auto cause = p ? p->LastDeathCause() : Game::PlayerScript::DeathCause::None;
            run->deaths.push_back({{"time", rq::Time::time()}, {"cause", Game::PlayerScript::DeathCauseName(cause)}});
            break;
        }
        case GameEvent::Game_End: {
            // The ball's own health overrides the last Player_Health payload; without a ball that
            // payload stands.
            if (auto* p = Game::PlayerScript::Instance(); p && p->Health()) run->health = p->Health()->Health();
            EndRun(*run, payload.is_boolean() && payload.get<bool>() ? "win" : "lose");
            break;
        }
        default: break;
    }
}

// Lives are read here and not in Settle, which can run frames later, when the wallet may have
// changed.
void RunRecorder::EndRun(LevelRunRecord& run, const char* outcome) {
    run.outcome = outcome;
    run.ended = true;
    run.endedAtFrame = rq::Time::frameCount();
    run.lives = WalletLives();
}

void RunRecorder::Settle(LevelRunRecord& run) const {
    // The result is worked out at the end of the frame that ended the run; the menu clears it when
    // it goes, so the one found here is this run's.
    const auto& result = Game::GameStatic::LevelResult();
    // A run with the outcome "none" uses the pickup counters even if a result exists, and so does
    // a won or lost run that has no result.
    if (run.outcome != "none" && result) {
        run.stars = result->StarCount();
        run.coins = result->CoinCount();
    } else {
        run.stars = pickedStars_;
        run.coins = pickedCoins_;
    }
    run.duration = Game::GameTimer::LevelDuration;
    run.settled = true;
}

void RunRecorder::EndOfFrame() {
    if (runs_.empty()) return;
    LevelRunRecord& last = runs_.back();
    // Game_End alone is not enough: until a result exists the run stays unsettled, and
    // SceneUnloading settles it from the counters if none ever comes.
    if (last.ended && !last.settled && Game::GameStatic::LevelResult()) Settle(last);
}

void RunRecorder::SceneUnloading() {
    rq::Scene* active = rq::SceneManager::Get().GetActiveScene();
    if (!active || active->buildIndex() != Game::GameHelper::SceneGame || runs_.empty()) return;
    LevelRunRecord& last = runs_.back();
    // A run that Game_End already closed keeps its outcome; it is settled here at the latest,
    // before the next load zeroes the counters.
    if (!last.ended) EndRun(last, "none");
    if (!last.settled) Settle(last);
}

rq::Json RunRecorder::ToJson() const {
    // Works on a copy, so a report taken mid-run shows current figures without settling the live
    // record.
    std::vector<LevelRunRecord> runs = runs_;
    if (!runs.empty() && !runs.back().settled) {
        if (!runs.back().ended) runs.back().lives = WalletLives();
        Settle(runs.back());
    }
    rq::Json r;
    const LevelRunRecord* first = runs.empty() ? nullptr : &runs.front();
    // Null tells a session without a level run from one that played level 0.
    r["level"] = first ? rq::Json(first->level) : rq::Json(nullptr);
    r["outcome"] = first ? first->outcome : "none";
    r["duration"] = first ? first->duration : 0.0f;
    r["stars"] = first ? first->stars : 0;
    r["coins"] = first ? first->coins : 0;
    r["health"] = first ? first->health : 0;
    r["lives"] = first ? first->lives : WalletLives();
    r["deaths"] = first ? first->deaths : rq::Json::array();
    r["runs"] = rq::Json::array();
    for (const LevelRunRecord& run : runs) r["runs"].push_back(RunJson(run));
    r["frames"] = rq::Time::frameCount();
    r["scenes"] = scenes_;
    r["events"] = events_;
    return r;
}

void RunRecorder::Write(const std::string& path) const {
    if (rq::Files::WriteAtomic(path, ToJson().dump(2) + "\n")) return;
    rq::Log::Error("cannot write the report " + path);
    rq::Failures::Report(rq::Failure::Output);
}

}  // namespace rqapp
