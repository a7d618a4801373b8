// Base of the 2D colliders. A collider belongs to the nearest enabled Rigidbody2D on its object or
// its parents; without one it is static scenery (its own static body, teleported if its transform
// moves). Shapes follow the object's scale.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/physics/PhysicsTypes.h"

class b2Body;
class b2Fixture;
struct b2FixtureDef;

namespace rq {

class PhysicsMaterial2D;
class Rigidbody2D;

class Collider2D : public Component {
public:
    ~Collider2D() override;

    [[nodiscard]] bool isTrigger() const { return _isTrigger; }
    void SetTrigger(bool t);
    [[nodiscard]] Vector2 offset() const { return _offset; }
    void SetOffset(Vector2 o);
    [[nodiscard]] float friction() const;
    void SetFriction(float f);
    [[nodiscard]] float bounciness() const;
    void SetBounciness(float b);
    [[nodiscard]] PhysicsMaterial2D* sharedMaterial() const { return _sharedMaterial; }
    void SetSharedMaterial(PhysicsMaterial2D* m);

    [[nodiscard]] Rigidbody2D* attachedRigidbody() const;
    // World-space box around the collider (empty at the transform while it has no shape in a world).
    [[nodiscard]] Bounds bounds() const;
    // The point of the collider nearest to `p`; `p` itself when it lies inside.
    [[nodiscard]] Vector2 ClosestPoint(Vector2 p) const;
    [[nodiscard]] bool OverlapPoint(Vector2 p) const;

    // Internal (physics world).
    void Rebuild();
    void RemoveFixtures();
    [[nodiscard]] const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }
    // Hollow shapes (edge chains, static outlines) answer containment themselves.
    [[nodiscard]] virtual bool ContainsPoint(Vector2 world) const;
    static void Reflect(TypeBuilder<Collider2D>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

    // Adds this collider's Box2D fixtures to `body`; `toBody` maps collider-local points (offset
    // and scale already applied) into the body's frame.
    struct ShapeFrame {
        Vector2 translation;  // of the collider's origin in body space
        float angle = 0;      // radians
        Vector2 scale{1, 1};
        [[nodiscard]] Vector2 Apply(Vector2 local) const;
    };
    virtual void BuildShapes(b2Body* body, const ShapeFrame& frame, b2FixtureDef& def) = 0;
    b2Fixture* AddFixture(b2Body* body, b2FixtureDef& def);
    // A shape Box2D cannot take is left out and reported, once per collider.
    void ReportShape(const std::string& field, const std::string& what, bool leftOut = true);

private:
    friend class PhysicsWorld;
    struct Listener {
        Component* component;
        ICollisionListener* listener;
    };
    // The components told of this collider's contacts: its own object's, then its body's object's.
    const std::vector<Listener>& Listeners();
    [[nodiscard]] ShapeFrame FrameIn(const Transform* bodyTransform) const;
    [[nodiscard]] bool PoseUsable(const ShapeFrame& frame);
    void UpdateFixtureMaterial();

    bool _isTrigger = false;
    Vector2 _offset;
    float _friction = 0.4f;
    float _bounciness = 0;
    PhysicsMaterial2D* _sharedMaterial = nullptr;

    std::vector<b2Fixture*> fixtures_;
    b2Body* body_ = nullptr;
    Rigidbody2D* rigidbody_ = nullptr;  // owner of body_, null when the body is our own static one
    bool ownsBody_ = false;
    bool registered_ = false;
    uint32_t syncedVersion_ = 0;
    ShapeFrame builtFrame_;
    int builtLayer_ = 0;
    bool shapeReported_ = false;
    std::vector<Listener> listeners_;
    uint64_t listenersVersion_ = ~uint64_t{0};
    const Rigidbody2D* listenersBody_ = nullptr;
};

}  // namespace rq
