// The ball's shared physics tuning, held by GameConfig so every level and skin moves alike. It
// lives with the configuration it is read from; the player module only reads it.
#pragma once

#include "engine/core/Reflection.h"

namespace Game {

// Plain tuning numbers with read-only accessors over public fields; Reflect lists the fields so
// that they can be reached by name. The initialisers are what a default-constructed config holds,
// for example a move force of 100 and a jump force of 13. A new value needs three edits that
// belong together: the field, its accessor and its Field call in Reflect.
struct PlayerPhysicsConfig {
    float _moveForce = 100;
    float _jumpForce = 13;
    float _jumpUpMultiplier = 2;
    float _jumpDownMultiplier = 2;
    float _pushForce = 100;
    float _airFactor = 0;
    float _impactFactor = 0.8f;
    float _coyoteDuration = 0;
    float _changeDirGroundSmooth = 0.2f;
    float _changeDirAirSmooth = 0.2f;
    // These limits are stored as given: no check here keeps the minimum below the maximum, and the
    // accessors hand out 0 like any other number.
    float _velocityXMax = 0;
    float _velocityYMin = 0;
    float _velocityYMax = 0;
    float _platformFriction = 0;

    // Each accessor returns a copy, so a caller that keeps the result does not see a later change
    // to the field.
    [[nodiscard]] float MoveForce() const { return _moveForce; }
    [[nodiscard]] float JumpForce() const { return _jumpForce; }
    [[nodiscard]] float JumpUpMultiplier() const { return _jumpUpMultiplier; }
    [[nodiscard]] float JumpDownMultiplier() const { return _jumpDownMultiplier; }
    [[nodiscard]] float PushForce() const { return _pushForce; }
    [[nodiscard]] float AirFactor() const { return _airFactor; }
    [[nodiscard]] float ImpactFactor() const { return _impactFactor; }
    [[nodiscard]] float CoyoteDuration() const { return _coyoteDuration; }
    [[nodiscard]] float ChangeDirGroundSmooth() const { return _changeDirGroundSmooth; }
    [[nodiscard]] float ChangeDirAirSmooth() const { return _changeDirAirSmooth; }
    [[nodiscard]] float VelocityXMax() const { return _velocityXMax; }
    [[nodiscard]] float VelocityYMin() const { return _velocityYMin; }
    [[nodiscard]] float VelocityYMax() const { return _velocityYMax; }
    [[nodiscard]] float PlatformFriction() const { return _platformFriction; }

    // Each string is the key its member is known by, spelt like the member itself. Changing a
    // string cuts the field off from data stored under the old key, while renaming only the member
    // does not.
    static void Reflect(rq::TypeBuilder<PlayerPhysicsConfig>& t) {
        t.Field("_moveForce", &PlayerPhysicsConfig::_moveForce)
            .Field("_jumpForce", &PlayerPhysicsConfig::_jumpForce)
            .Field("_jumpUpMultiplier", &PlayerPhysicsConfig::_jumpUpMultiplier)
            .Field("_jumpDownMultiplier", &PlayerPhysicsConfig::_jumpDownMultiplier)
            .Field("_pushForce", &PlayerPhysicsConfig::_pushForce)
            .Field("_airFactor", &PlayerPhysicsConfig::_airFactor)
            .Field("_impactFactor", &PlayerPhysicsConfig::_impactFactor)
            .Field("_coyoteDuration", &PlayerPhysicsConfig::_coyoteDuration)
            .Field("_changeDirGroundSmooth", &PlayerPhysicsConfig::_changeDirGroundSmooth)
            .Field("_changeDirAirSmooth", &PlayerPhysicsConfig::_changeDirAirSmooth)
            .Field("_velocityXMax", &PlayerPhysicsConfig::_velocityXMax)
            .Field("_velocityYMin", &PlayerPhysicsConfig::_velocityYMin)
            .Field("_velocityYMax", &PlayerPhysicsConfig::_velocityYMax)
            .Field("_platformFriction", &PlayerPhysicsConfig::_platformFriction);
    }
};

}  // namespace Game
