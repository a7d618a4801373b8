/*
 * Follows one water volume at a time, using the component's enabled flag as its running state:
 * entry switches Update on, and leaving or drowning switches it off. Update compares the body's
 * height with the surface and ends in OnDrown, a halved velocity and the drowning mass. The mass
 * read in Awake is what Restore puts back.
 */
#include "game/player/CharacterDrownable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"

namespace Game {

void CharacterDrownable::Reflect(rq::TypeBuilder<CharacterDrownable>& t) {
    t.Field("_drownOffsetY", &CharacterDrownable::_drownOffsetY).Field("_drownMass", &CharacterDrownable::_drownMass);
}

void CharacterDrownable::Awake() {
    _rigidbody = GetComponent<rq::Rigidbody2D>();
    if (_rigidbody) _originMass = _rigidbody->mass();
}

// Off until some water is entered: nothing to measure before that.
void CharacterDrownable::Start() {
    if (!_waterScript) SetEnabled(false);
}

void CharacterDrownable::Restore() {
    if (_rigidbody) _rigidbody->SetMass(_originMass);
}

void CharacterDrownable::OnWaterEnter(IWaterVolume* water) {
    _waterScript = water;
    _drownTime = 0;
    SetEnabled(true);
}

void CharacterDrownable::OnWaterExit(IWaterVolume* water) {
    // Entering a second volume before leaving the first replaces it, so the first one's late exit
    // must not stop the check.
    if (water != _waterScript) return;
    _waterScript = nullptr;
    SetEnabled(false);
}

void CharacterDrownable::Update() {
    if (!_waterScript) return;
    const float y = Position().y;
    const float surface = _waterScript->SurfaceY();
    // Rising above the surface pauses this count without resetting it; only a new entry does.
    if (y <= surface) _drownTime += rq::Time::deltaTime();
    // With an offset of 0.5 and the surface at 2, a body at 1.5 or lower drowns at once, while one
    // at 1.8 has until DrownDuration.
    if (y + _drownOffsetY > surface && _drownTime < DrownDuration) return;
    OnDrown.Invoke();
    if (_rigidbody) {
        _rigidbody->SetVelocity(_rigidbody->velocity() * 0.5f);
        _rigidbody->SetMass(_drownMass);
    }
    SetEnabled(false);
}

}  // namespace Game

RQ_COMPONENT(Game::CharacterDrownable, PFramework::CacheComponent)
