/*
 * Drives the rig's companion components. Awake looks them up, Start subscribes to the level, end
 * and shake messages, and the level message hands the ball to both follows and the level to the
 * bounds. From then on LateUpdate runs the per-frame work. A missing companion is skipped, so a
 * rig may carry only some of them.
 */
#include "game/level/camera/CameraScript.h"

#include "engine/render/Camera.h"
#include "framework/core/Messenger.h"
#include "game/level/GameStatic.h"
#include "game/level/camera/CameraBounds.h"
#include "game/level/camera/CameraFollowHorizontal.h"
#include "game/level/camera/CameraFollowVertical.h"
#include "game/level/camera/CameraShake.h"
#include "game/level/camera/CameraZoom.h"
#include "game/level/camera/CameraZoomPoint.h"
#include "game/player/PlayerScript.h"

namespace Game {

using PFramework::GameEvent;
using PFramework::Messenger;

void CameraScript::Awake() {
    _cameraBounds = GetComponent<CameraBounds>();
    _cameraFollowHorizontal = GetComponent<CameraFollowHorizontal>();
    _cameraFollowVertical = GetComponent<CameraFollowVertical>();
    _cameraZoom = GetComponent<CameraZoom>();
    _cameraShake = GetComponentInChildren<CameraShake>(true);
    _camera = GetComponentInChildren<rq::Camera>(true);
}

void CameraScript::Start() {
    Messenger::AddListener(GameEvent::Level_Construct, this, &CameraScript::GameEvent_LevelConstruct);
    Messenger::AddListener(GameEvent::Game_End, this, &CameraScript::GameEvent_GameEnd);
    Messenger::AddListener(GameEvent::Camera_Shake, this, &CameraScript::GameEvent_CameraShake);
}

void CameraScript::OnDestroy() {
    Messenger::RemoveListener(GameEvent::Level_Construct, this, &CameraScript::GameEvent_LevelConstruct);
    Messenger::RemoveListener(GameEvent::Game_End, this, &CameraScript::GameEvent_GameEnd);
    Messenger::RemoveListener(GameEvent::Camera_Shake, this, &CameraScript::GameEvent_CameraShake);
}

void CameraScript::GameEvent_LevelConstruct(LevelScript* level) {
    // Without a player both follows get a null target, and their Follow then leaves the rig where
    // it is.
    PlayerScript* player = PlayerScript::Instance();
    rq::GameObject* ball = player ? player->gameObject() : nullptr;
    if (_cameraFollowHorizontal) _cameraFollowHorizontal->Construct(ball);
    if (_cameraFollowVertical) _cameraFollowVertical->Construct(ball);
    if (_cameraBounds && level) {
        _cameraBounds->Construct(*level);
        // The first drawn frame already shows the level from inside its area.
        _cameraBounds->Clamp();
    }
}

// Only the per-frame work is switched off here; the listeners stay registered until OnDestroy.
void CameraScript::GameEvent_GameEnd(bool) { SetEnabled(false); }

void CameraScript::GameEvent_CameraShake() {
    if (_cameraShake) _cameraShake->Shake();
}

float CameraScript::ZoomFactorAt(const rq::Transform* ball) {
    // Where areas overlap, the one earliest in the list wins, and areas join the list as they
    // awake.
    for (CameraZoomPoint* point : GameStatic::CameraZoomPoints())
        if (point->IsInRange(ball)) return point->Value();
    return 1.0f;
}

void CameraScript::UpdateZoom() {
    if (!_cameraZoom || GameStatic::CameraZoomPoints().empty()) return;
    // The ball is read from the horizontal follow, so without that component or its target no area
    // matches and the factor is 1.
    rq::GameObject* ball = _cameraFollowHorizontal ? _cameraFollowHorizontal->Target() : nullptr;
    _cameraZoom->UpdateZoomSize(ZoomFactorAt(ball ? ball->transform() : nullptr));
}

// The order matters: the clamp depends on the view size, so zoom comes before it, and following
// may carry the view past the level's edge, so the clamp comes last.
void CameraScript::LateUpdate() {
    UpdateZoom();
    if (_cameraFollowHorizontal) _cameraFollowHorizontal->Follow();
    if (_cameraFollowVertical) _cameraFollowVertical->Follow();
    if (_cameraBounds) _cameraBounds->Clamp();
}

}  // namespace Game

RQ_COMPONENT(Game::CameraScript, PFramework::CacheComponent)
