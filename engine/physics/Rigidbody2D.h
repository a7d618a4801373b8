// A 2D rigid body. Its colliders are the Collider2D components on its object and on children that
// have no body of their own. The body follows its transform when game code moves it (a teleport)
// and writes its pose back to the transform after every physics step.
#pragma once

#include <cstdint>
#include <span>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/physics/PhysicsTypes.h"

class b2Body;

namespace rq {

class Rigidbody2D : public Component {
public:
    [[nodiscard]] RigidbodyType2D bodyType() const { return _bodyType; }
    void SetBodyType(RigidbodyType2D type);
    [[nodiscard]] bool isKinematic() const { return _bodyType == RigidbodyType2D::Kinematic; }
    void SetKinematic(bool kinematic) { SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }
    [[nodiscard]] bool simulated() const { return _simulated; }
    void SetSimulated(bool s);

    [[nodiscard]] float mass() const { return _mass; }
    void SetMass(float m);
    [[nodiscard]] float gravityScale() const { return _gravityScale; }
    void SetGravityScale(float s);
    [[nodiscard]] float drag() const { return _linearDrag; }
    void SetDrag(float d);
    [[nodiscard]] float angularDrag() const { return _angularDrag; }
    void SetAngularDrag(float d);
    [[nodiscard]] bool freezeRotation() const { return _freezeRotation; }
    void SetFreezeRotation(bool f);
    // Local centre of mass; setting it keeps it until ResetCenterOfMass.
    [[nodiscard]] Vector2 centerOfMass() const;
    void SetCenterOfMass(Vector2 local);
    void ResetCenterOfMass();
    [[nodiscard]] Vector2 worldCenterOfMass() const;
    [[nodiscard]] float inertia() const;

    // World units per second; angular velocity in degrees per second, counter-clockwise.
    [[nodiscard]] Vector2 velocity() const;
    void SetVelocity(Vector2 v);
    [[nodiscard]] float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddRelativeForce(Vector2 localForce, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    [[nodiscard]] Vector2 position() const;
    [[nodiscard]] float rotation() const;  // degrees
    // Teleports the body (and its transform) at once.
    void SetPosition(Vector2 p);
    void SetRotation(float degrees);
    // Moves the body to the pose within the next physics step (by velocity, so resting bodies are
    // carried along); the velocity it had before is restored after that step.
    void MovePosition(Vector2 p);
    void MoveRotation(float degrees);
    // Where the body will be after the next step's move (its position when no move is pending).
    [[nodiscard]] Vector2 pendingPosition() const { return hasMove_ ? moveTarget_ : position(); }
    [[nodiscard]] float pendingRotation() const { return hasRotate_ ? rotateTarget_ : rotation(); }
    // Velocity, at this body, of the moving body above it in the hierarchy that carried it in the
    // last step (a platform it rides); zero when nothing carried it. A kinematic move's velocity
    // lasts only for its step, so the carrier's own velocity() does not show it.
    [[nodiscard]] Vector2 carrierVelocity() const { return carrier_ ? carrierVelocity_ : Vector2{}; }

    [[nodiscard]] Vector2 GetPoint(Vector2 worldPoint) const;          // world -> body-local
    [[nodiscard]] Vector2 GetRelativePoint(Vector2 localPoint) const;  // body-local -> world
    [[nodiscard]] Vector2 GetPointVelocity(Vector2 worldPoint) const;
    [[nodiscard]] bool IsSleeping() const;
    void WakeUp();
    void Sleep();
    // The solid contacts the body touches after the last step (sensors and disabled contacts left out),
    // at most out.size() of them; returns how many were written.
    int GetContacts(std::span<BodyContact> out) const;
    [[nodiscard]] bool isBullet() const { return _bullet; }
    void SetBullet(bool b);

    // Internal (physics world).
    [[nodiscard]] b2Body* body() const { return body_; }
    static void Reflect(TypeBuilder<Rigidbody2D>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class Collider2D;
    void ApplyMassData();
    void ApplySettings();
    // Whether Box2D's float sums can take this body's solid shapes (see ApplyMassData).
    [[nodiscard]] bool MassIsPrecise() const;
    void SetFixtureDensity(float density);
    // A value Box2D must not see is refused and reported, once per body.
    bool Accept(bool usable, const char* field, const char* what = "not finite or out of range; the value is ignored");

    RigidbodyType2D _bodyType = RigidbodyType2D::Dynamic;
    bool _simulated = true;
    float _mass = 1;
    float _linearDrag = 0;
    float _angularDrag = 0.05f;
    float _gravityScale = 1;
    bool _freezeRotation = false;
    bool _useCustomCenterOfMass = false;
    Vector2 _centerOfMass;
    bool _bullet = false;
    Vector2 _velocity;            // kept while no body exists, handed to it when it is made
    float _angularVelocity = 0;

    b2Body* body_ = nullptr;
    // Between OnEnable and OnDisable. A body being disabled or destroyed is still enabled while
    // its colliders look for the next body up, so they must not pick it again.
    bool inWorld_ = false;
    uint32_t syncedVersion_ = 0;  // transform worldVersion the body last matched
    bool hasMove_ = false, hasRotate_ = false;
    Vector2 moveTarget_;
    float rotateTarget_ = 0;
    Vector2 carrierVelocity_;     // velocity of the carrying parent body at the last step
    ObjectId carrier_;
    // Bodies on the parent chain, nearest first, as of GameObject::structureVersion() == carriersVersion_.
    std::vector<Rigidbody2D*> carriers_;
    uint64_t carriersVersion_ = ~uint64_t{0};
    int depth_ = 0;
    bool reported_ = false;
};

}  // namespace rq
