// Answers the ball's death: with a life to spend it carries the ball back to the last checkpoint
// (taking the life when it arrives); with none it opens the revive offer, whose refusal ends the run.
#pragma once

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "framework/core/CacheComponent.h"

namespace Game {

class CheckpointScript;

class PlayerDieHandler : public PFramework::CacheComponent {
public:
    void GameEvent_LevelCheckpoint(CheckpointScript* checkpoint);
    void GameEvent_PlayerDie();
    // The revive offer's outcome.
    void UIRevive_OnRevive(bool success);

    [[nodiscard]] CheckpointScript* Checkpoint() const { return _checkpoint; }
    [[nodiscard]] bool IsReviving() const { return _tweenRevive.IsActive(); }

    static void Reflect(rq::TypeBuilder<PlayerDieHandler>& t);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void StartRevive();
    void OpenReviveOffer();
    void ReviveMoveComplete();

    float _delay = 0.5f;
    float _duration = 1.0f;
    rq::Ease _ease = rq::Ease::InSine;
    rq::Ref<CheckpointScript> _checkpoint;
    rq::Tween _tweenRevive;
    rq::Tween _tweenOffer;
};

}  // namespace Game
