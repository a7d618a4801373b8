// The record of an automated run, one shape whether it started at a level or at a scene: every
// level run in order, every scene load, every bus broadcast, and at the top the first level run's
// figures. A level run starts when the game scene loads (its level is DataMain's index then) and
// ends at Game_End or when the game scene goes, whichever comes first; one that the scene's going
// ended has the outcome "none", whatever made it go (Home, Replay, a level that could not load).
//
// Only what the simulation decides goes in (frames and game time, never wall-clock time or
// paths), so identical runs give byte-identical reports.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/JsonReader.h"
#include "engine/core/Scene.h"
#include "framework/core/GameEvent.h"

namespace rqapp {

struct LevelRunRecord {
    int level = 0;
    std::string outcome = "none";  // "win", "lose", or "none" for a run that did not reach its end
    // An ended run's stars and coins are its result (coins with the rewards); a run cut short
    // holds what it picked up.
    int stars = 0;
    int coins = 0;
    float duration = 0;  // the level timer, game time
    int health = 0;      // the ball's when the run ended
    int lives = 0;       // the wallet's when the run ended: a first visit of the menu may refill it
    // Every Player_Die of the run, in order: {"time", "cause"} with the cause the ball gave
    // ("fall", "drown", "hit", "killed", or "none" for a death nothing in the level started).
    rq::Json deaths = rq::Json::array();
    bool ended = false;
    bool settled = false;  // stars, coins and duration are final
    int64_t endedAtFrame = -1;
};

class RunRecorder {
public:
    // Starts listening; call before the first scene loads so that its load is recorded too.
    void Begin();
    void Stop();

    // Call at every end of frame: a run that ended settles once its result has been worked out.
    void EndOfFrame();
    // Call before a scene's objects go: the game scene going ends its run.
    void SceneUnloading();

    [[nodiscard]] const std::vector<LevelRunRecord>& runs() const { return runs_; }
    [[nodiscard]] bool AllRunsEnded() const { return runs_.empty() || runs_.back().ended; }

    // The report as it stands; runs still going are shown as they are now.
    [[nodiscard]] rq::Json ToJson() const;
    // Writes ToJson to `path`; a report that cannot be written fails the run (Failure::Output).
    void Write(const std::string& path) const;

private:
    void Broadcast(PFramework::GameEvent event, const rq::Json& payload);
    void SceneLoaded(rq::Scene* scene, rq::LoadSceneMode mode);
    void EndRun(LevelRunRecord& run, const char* outcome);
    void Settle(LevelRunRecord& run) const;
    [[nodiscard]] LevelRunRecord* OpenRun();

    std::vector<LevelRunRecord> runs_;
    int pickedStars_ = 0;  // of the open run
    int pickedCoins_ = 0;
    rq::Json events_ = rq::Json::array();
    rq::Json scenes_ = rq::Json::array();
    bool listening_ = false;
};

}  // namespace rqapp
