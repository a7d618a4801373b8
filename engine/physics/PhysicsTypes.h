// Value records of the 2D physics layer: ray hits, contact records and the listener interface
// that components implement to hear contacts and trigger overlaps.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace rq {

class Collider2D;
class Rigidbody2D;
class Transform;

enum class RigidbodyType2D : int32_t { Dynamic = 0, Kinematic = 1, Static = 2 };
// Force: continuous, applied over the step. Impulse: instantaneous (velocity change = impulse / mass).
enum class ForceMode2D : int32_t { Force = 0, Impulse = 1 };

// A ray cast result; an empty hit has no collider. Holds a handle, so it is safe to keep across steps.
struct RaycastHit2D {
    Ref<Collider2D> collider;
    Vector2 point;
    Vector2 normal;
    Vector2 centroid;
    float distance = 0;
    float fraction = 0;

    // True while the hit collider still exists.
    explicit operator bool() const;
    [[nodiscard]] Rigidbody2D* rigidbody() const;
    [[nodiscard]] Transform* transform() const;
};

struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;  // points from the other collider towards the one being told
    float separation = 0;
};

// One solid contact a body touches now (Rigidbody2D::GetContacts): its deepest point.
struct BodyContact {
    Collider2D* collider = nullptr;  // the other side
    Vector2 point;
    Vector2 normal;  // from the other collider towards the body asked
    float separation = 0;  // negative while the two overlap
};

// Handed to OnCollisionEnter2D / OnCollisionExit2D of the components of one side.
struct Collision2D {
    Collider2D* collider = nullptr;       // the other side
    Collider2D* otherCollider = nullptr;  // this side
    Rigidbody2D* rigidbody = nullptr;     // the other side's body, if any
    Vector2 relativeVelocity;             // other side's velocity minus this side's, at first touch
    Vector2 normal;                       // from the other collider towards this one
    int contactCount = 0;                 // 0 on exit
    ContactPoint2D contacts[2];

    [[nodiscard]] ContactPoint2D GetContact(int i) const { return contacts[i < 0 ? 0 : (i > 1 ? 1 : i)]; }
};

// Components implement this to hear the physics. Calls come on the main thread after the physics
// step (or right after a collider is removed), never from inside the solver. The pointers are valid
// for the call only: keep Ref handles, not the pointers.
class ICollisionListener {
public:
    virtual ~ICollisionListener() = default;
    virtual void OnCollisionEnter2D(const Collision2D& collision) {}
    virtual void OnCollisionExit2D(const Collision2D& collision) {}
    virtual void OnTriggerEnter2D(Collider2D* other) {}
    virtual void OnTriggerStay2D(Collider2D* other) {}
    virtual void OnTriggerExit2D(Collider2D* other) {}
};

}  // namespace rq
