/*
 * Polls the lever's angle each frame and flips the inherited state when it passes the threshold on
 * the opposite side. Between the two thresholds the last state holds, so a lever rocking near
 * upright does not flicker or repeat its sound. Start fills in unset references and places the
 * body before Update begins reading the angle.
 */
#include "game/objects/switches/SwitchHandle.h"

#include <cmath>

#include "engine/core/Failure.h"
#include "framework/core/audio/AudioManager.h"
#include "game/data/AudioFactory.h"

namespace Game {

void SwitchHandle::Reflect(rq::TypeBuilder<SwitchHandle>& t) {
    t.Field("_rigidbody", &SwitchHandle::_rigidbody).Field("_tfHandle", &SwitchHandle::_tfHandle);
}

void SwitchHandle::Start() {
    if (!_rigidbody) _rigidbody = GetComponentInChildren<rq::Rigidbody2D>(true);
    rq::Rigidbody2D* body = _rigidbody.get();
    if (!body) {
        rq::Log::ContentError(CacheObject()->name() + ": Game.SwitchHandle: _rigidbody: no lever body below it");
        return;
    }
    if (!_tfHandle) _tfHandle = body->gameObject();
    body->SetRotation(StartAngle);
}

float SwitchHandle::HandleAngle() const {
    rq::GameObject* handle = _tfHandle.get();
    if (!handle) return 0;
    float a = std::fmod(handle->transform()->eulerAngles().z, 360.0f);
    // A lean reported as 300 becomes -60, which Update can compare with -Angle; unfolded it would
    // look like a large positive angle.
    if (a > 180) a -= 360;
    if (a <= -180) a += 360;
    return a;
}

void SwitchHandle::Update() {
    if (!_tfHandle) return;
    const float angle = HandleAngle();
    if (_isOn && angle >= Angle) {
        SwitchLogic(false);
        PFramework::AudioManager::Play(AudioFactory::SfxSwitchHandle(), false);
    } else if (!_isOn && angle <= -Angle) {
        SwitchLogic(true);
        PFramework::AudioManager::Play(AudioFactory::SfxSwitchHandle(), false);
    }
}

}  // namespace Game

RQ_COMPONENT(Game::SwitchHandle, Game::Switch)
