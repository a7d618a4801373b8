// The simplest rolling body: a continuous drive along the ground up to a speed, its centre of mass
// held at a point relative to its position. Steered only through SetHorizontal.
#pragma once

#include "engine/core/Math.h"
#include "framework/core/CacheComponent.h"

namespace rq {
class Rigidbody2D;
}

namespace Game {

class CharacterSensor;

class BallScript : public PFramework::CacheComponent {
public:
    void SetHorizontal(float horizontal) { _horizontal = horizontal; }
    void Jump() {}
    static void Reflect(rq::TypeBuilder<BallScript>& t);

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    float _force = 0;
    float _maxControlVel = 0;
    rq::Vector3 _centerOfMass;
    float _snapGroundDistance = 0;  // authored, not read
    CharacterSensor* _characterSensor = nullptr;
    rq::Rigidbody2D* _rigidbody = nullptr;
    float _horizontal = 0;
};

}  // namespace Game
