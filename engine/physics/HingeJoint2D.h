// A hinge between this object's body and a connected body (or a fixed point in the world).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

class b2RevoluteJoint;

namespace rq {

class Rigidbody2D;

class HingeJoint2D : public Component {
public:
    [[nodiscard]] Rigidbody2D* connectedBody() const { return _connectedBody.get(); }
    void SetConnectedBody(Rigidbody2D* body);
    // Anchor in this body's frame; connected anchor in the connected body's frame (world when none).
    [[nodiscard]] Vector2 anchor() const { return _anchor; }
    void SetAnchor(Vector2 a);
    [[nodiscard]] Vector2 connectedAnchor() const { return _connectedAnchor; }
    void SetConnectedAnchor(Vector2 a);
    void SetAutoConfigureConnectedAnchor(bool a) { _autoConfigureConnectedAnchor = a; }
    [[nodiscard]] bool useLimits() const { return _useLimits; }
    // Degrees, relative to the bodies' angle difference when the joint was made.
    void SetLimits(bool use, float lower = 0, float upper = 0);
    void SetEnableCollision(bool e);
    [[nodiscard]] float jointAngle() const;  // degrees
    [[nodiscard]] float jointSpeed() const;  // degrees per second
    [[nodiscard]] bool created() const { return joint_ != nullptr; }

    // Internal: Box2D destroyed the joint with one of its bodies.
    void Forget() { joint_ = nullptr; }
    void Recreate();
    static void Reflect(TypeBuilder<HingeJoint2D>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    void Destroy();
    void Report(const char* field, const char* what);
    Ref<Rigidbody2D> _connectedBody;
    Vector2 _anchor;
    Vector2 _connectedAnchor;
    bool _autoConfigureConnectedAnchor = true;
    bool _useLimits = false;
    float _lowerAngle = 0;
    float _upperAngle = 0;
    bool _enableCollision = false;
    bool _useMotor = false;
    float _motorSpeed = 0;       // degrees per second
    float _maxMotorTorque = 10000;

    b2RevoluteJoint* joint_ = nullptr;
    bool reported_ = false;
};

}  // namespace rq
