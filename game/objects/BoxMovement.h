// Walks a box-shaped body by tipping it forwards and sliding it along the ground. Whoever owns the
// box (a ground enemy, a boss) steers it through Horizontal and SpeedScale; with no input the box
// rests on its centre.
#pragma once

#include "engine/core/Object.h"
#include "framework/core/CacheComponent.h"

namespace rq {
class Rigidbody2D;
}

namespace Game {

class BoxSensor;

class BoxMovement : public PFramework::CacheComponent {
public:
    // -1, 0 or +1.
    [[nodiscard]] float Horizontal() const { return _horizontal; }
    void SetHorizontal(float h) { _horizontal = h; }
    [[nodiscard]] float SpeedScale() const { return _speedScale; }
    void SetSpeedScale(float s) { _speedScale = s; }

    static void Reflect(rq::TypeBuilder<BoxMovement>& t);

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    float _rotateForce = 0;
    float _moveForce = 0;
    // How far towards the ground the centre of mass moves while walking: a low centre keeps the
    // tipping box from flipping over.
    float _comDistance = 0;
    float _velocityRotateMax = 200;  // degrees per second
    float _velocityXMax = 0;
    rq::Ref<rq::Rigidbody2D> _rigidbody;
    float _horizontal = 0;
    float _speedScale = 1;
    rq::Ref<BoxSensor> _boxSensor;
};

}  // namespace Game
