/*
 * Ties the ball's two control callbacks to the message bus from Start until OnDestroy.
 */
#include "game/player/PlayerController.h"

#include "framework/core/Messenger.h"

namespace Game {

using PFramework::GameEvent;
using PFramework::Messenger;

void PlayerController::Start() {
    Messenger::AddListener(GameEvent::Control_Horizontal, this, &PlayerController::GameEvent_ControlHorizontal);
    Messenger::AddListener(GameEvent::Control_Jump, this, &PlayerController::GameEvent_ControlJump);
}

// Mirrors Start pair for pair, so the bus keeps no listener for a destroyed component; a listener
// added there needs its removal here.
void PlayerController::OnDestroy() {
    Messenger::RemoveListener(GameEvent::Control_Horizontal, this, &PlayerController::GameEvent_ControlHorizontal);
    Messenger::RemoveListener(GameEvent::Control_Jump, this, &PlayerController::GameEvent_ControlJump);
}

}  // namespace Game

RQ_COMPONENT(Game::PlayerController, PFramework::CacheComponent)
