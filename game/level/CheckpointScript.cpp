/*
 * Construct sets a checkpoint up by its place in the level, and the ball's overlap then leads to
 * Checkpoint(), which runs once and sends Level_Checkpoint with this object as its payload. The
 * renderer and collider are optional: without them the sound and the message still go out.
 */
#include "game/level/CheckpointScript.h"

#include "engine/physics/Collider2D.h"
#include "framework/core/Messenger.h"
#include "framework/core/audio/AudioManager.h"
#include "game/data/AudioFactory.h"
#include "game/level/CheckpointRenderer.h"

namespace Game {

using PFramework::GameEvent;
using PFramework::Messenger;

void CheckpointScript::Reflect(rq::TypeBuilder<CheckpointScript>& t) { t.Field("_index", &CheckpointScript::_index); }

void CheckpointScript::Construct(int index) {
    if (index == 0) {
        // The start point is never shown and never triggers; it only marks where the ball begins.
        _index = 0;
        CacheObject()->SetActive(false);
        // Leaves before the lookups, so the start point's collider and renderer references stay
        // empty.
        return;
    }
    _index = index;
    _collider = CacheObject()->GetComponentInChildren<rq::Collider2D>(true);
    _checkpointRenderer = GetComponent<CheckpointRenderer>();
}

void CheckpointScript::OnOverlapEnter(PlayerScript*) { Checkpoint(); }

void CheckpointScript::Checkpoint() {
    if (_activated) return;
    // Set before anything else happens, so Level_Checkpoint listeners already read IsActivated()
    // as true.
    _activated = true;
    if (_collider) _collider->SetEnabled(false);
    if (_checkpointRenderer) _checkpointRenderer->PlayActive();
    PFramework::AudioManager::Play(AudioFactory::SfxCheckpoint(), false);
    Messenger::Broadcast(GameEvent::Level_Checkpoint, this);
}

}  // namespace Game

RQ_COMPONENT(Game::CheckpointScript, PFramework::CacheComponent)
