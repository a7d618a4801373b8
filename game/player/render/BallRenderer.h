// The rolling look: turns the ball's visual root as if the ball rolled without sliding over what
// it moved past, since the physics body's own rotation does not give that look (on moving
// platforms, against walls, in the air).
#pragma once

#include "engine/core/GameObject.h"
#include "framework/core/CacheComponent.h"

namespace rq {
class Rigidbody2D;
}

namespace Game {

class BallSensor;

class BallRenderer : public PFramework::CacheComponent {
public:
    [[nodiscard]] rq::Transform* TfRoot() const { return _tfRoot ? _tfRoot->transform() : nullptr; }
    // Turns the visual root by `z` degrees about its own z axis (counter-clockwise positive).
    void Rotate(float z);

    // Degrees the root turns for a roll of `distance` units in direction `sign` (right: clockwise).
    [[nodiscard]] static float RollDegrees(float distance, float sign, float radius);

    static void Reflect(rq::TypeBuilder<BallRenderer>& t);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void RememberPositions();
    [[nodiscard]] float GroundedTurn() const;
    [[nodiscard]] float WallTurn() const;
    [[nodiscard]] float AirTurn() const;

    rq::Ref<rq::GameObject> _tfRoot;
    float _radius = 0.31f;
    rq::Vector3 _lastPos;
    rq::Vector3 _lastLocalPos;
    rq::Ref<BallSensor> _ballSensor;
    rq::Ref<rq::Rigidbody2D> _rigidbody;
    bool _hasParent = false;
};

}  // namespace Game
