/*
 * Follows two Messenger events: Level_Checkpoint replaces the remembered checkpoint, and
 * Player_Die leads to a revive or to the offer. An accepted offer joins the direct way in
 * StartRevive, whose tween ends in ReviveMoveComplete. The outcome goes out as Player_Revive, true
 * once the ball has arrived and false when the run is lost.
 */
#include "game/level/PlayerDieHandler.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/Messenger.h"
#include "framework/core/data/PResourceExtensions.h"
#include "framework/ui/PopupBehaviour.h"
#include "framework/ui/PopupHelper.h"
#include "game/data/GameConstant.h"
#include "game/data/TemplateFactory.h"
#include "game/level/CheckpointScript.h"
#include "game/level/IReviveOffer.h"
#include "game/player/PlayerScript.h"

namespace Game {

using PFramework::GameEvent;
using PFramework::Messenger;
using PFramework::PResourceExtensions;
using PFramework::PResourceType;

void PlayerDieHandler::Reflect(rq::TypeBuilder<PlayerDieHandler>& t) {
    t.Field("_delay", &PlayerDieHandler::_delay)
        .Field("_duration", &PlayerDieHandler::_duration)
        .Field("_ease", &PlayerDieHandler::_ease);
}

void PlayerDieHandler::Start() {
    // Subscribed by Start because LevelConstructor announces the start point at the end of the
    // first frame; a later subscription would miss it.
    Messenger::AddListener(GameEvent::Level_Checkpoint, this, &PlayerDieHandler::GameEvent_LevelCheckpoint);
    Messenger::AddListener(GameEvent::Player_Die, this, &PlayerDieHandler::GameEvent_PlayerDie);
}

void PlayerDieHandler::OnDestroy() {
    Messenger::RemoveListener(GameEvent::Level_Checkpoint, this, &PlayerDieHandler::GameEvent_LevelCheckpoint);
    Messenger::RemoveListener(GameEvent::Player_Die, this, &PlayerDieHandler::GameEvent_PlayerDie);
    // Both tweens call back into this object, so they must not outlive it.
    _tweenRevive.Kill();
    _tweenOffer.Kill();
}

void PlayerDieHandler::GameEvent_LevelCheckpoint(CheckpointScript* checkpoint) { _checkpoint = checkpoint; }

void PlayerDieHandler::GameEvent_PlayerDie() {
    // The life is only checked here; ReviveMoveComplete takes it on arrival.
    if (PResourceExtensions::GetValue(PResourceType::Live) >= 1) {
        StartRevive();
        return;
    }
    // Replaces an offer still waiting out its delay, so two deaths in a row do not open two
    // popups.
    _tweenOffer.Kill();
    _tweenOffer = rq::Tween::DelayedCall(_delay, [this] { OpenReviveOffer(); }, true).SetLink(this);
}

void PlayerDieHandler::OpenReviveOffer() {
    const rq::GameObject* source = TemplateFactory::PopupRevive();
    PFramework::PopupBehaviour* popup = source ? PFramework::PopupHelper::Create(source) : nullptr;
    IReviveOffer* offer = popup ? popup->gameObject()->GetComponentInChildren<IReviveOffer>(true) : nullptr;
    if (!offer) {
        // Without an offer to show the run cannot continue: lose rather than hang on a dead ball.
        UIRevive_OnRevive(false);
        return;
    }
    offer->ReviveCallback().Add(this, &PlayerDieHandler::UIRevive_OnRevive);
}

void PlayerDieHandler::UIRevive_OnRevive(bool success) {
    if (success) StartRevive();
    else Messenger::Broadcast(GameEvent::Player_Revive, false);
}

void PlayerDieHandler::StartRevive() {
    // A move still under way is dropped first, so two tweens never pull the ball at once.
    _tweenRevive.Kill();
    PlayerScript* player = PlayerScript::Instance();
    if (!player) return;
    rq::Vector3 to = player->Position();
    // Before any checkpoint is known, or once it is gone, the ball is revived where it died.
    if (CheckpointScript* checkpoint = _checkpoint) to = checkpoint->Position();
    to += rq::Vector3::up() * GameConstant::BallRadius;
    // Keeps the ball's own depth, since the checkpoint may stand at another z.
    to.z = player->Position().z;
    _tweenRevive = rq::Tweens::Move(player->CacheTransform(), to, _duration)
                       .SetEase(_ease)
                       .SetDelay(_delay)
                       .SetUpdate(rq::UpdateType::Normal, true)
                       .SetLink(this)
                       .OnComplete([this] { ReviveMoveComplete(); });
}

void PlayerDieHandler::ReviveMoveComplete() {
    // An accepted offer can arrive here with no life left, and the check keeps the count from
    // dropping below zero: 3 becomes 2, 0 stays 0.
    if (PResourceExtensions::GetValue(PResourceType::Live) >= 1) PResourceExtensions::AddValue(PResourceType::Live, -1);
    Messenger::Broadcast(GameEvent::Player_Revive, true);
}

}  // namespace Game

RQ_COMPONENT(Game::PlayerDieHandler, PFramework::CacheComponent)
