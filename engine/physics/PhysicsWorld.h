// The one Box2D world for all loaded scenes, stepped in the fixed step (after every component's
// FixedUpdate and the fixed-step tweens). Contacts found by Box2D are buffered and delivered after
// the step, on the main thread, never from inside Box2D's callbacks.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

class b2World;
class b2Body;
class b2Fixture;
class b2Contact;

namespace rq {

class Collider2D;
class Rigidbody2D;
class Component;

class PhysicsWorld final : public EngineSystem {
public:
    explicit PhysicsWorld(const PhysicsSettings& settings);
    ~PhysicsWorld() override;

    [[nodiscard]] b2World* world() const { return world_.get(); }
    [[nodiscard]] PhysicsSettings& settings() { return settings_; }
    void SetGravity(Vector2 g);

    // One physics step of `dt` seconds: sync transforms in, step, sync out, deliver contacts.
    void FixedStep(float dt) override;
    // Contacts ended by colliders removed during the frame are delivered at once; these catch
    // anything left over.
    void Update() override { Dispatch(); }
    void EndOfFrame() override { Dispatch(); }
    void SceneUnloading() override { unloading_ = true; }
    void Shutdown() override;
    [[nodiscard]] bool locked() const;
    [[nodiscard]] int stepCount() const { return stepCount_; }

    // Registry, used by the components (they register whether or not a world exists).
    static void AddBody(Rigidbody2D* rb);
    static void RemoveBody(Rigidbody2D* rb);
    static void AddCollider(Collider2D* c);
    static void RemoveCollider(Collider2D* c);
    void CreateBody(Rigidbody2D* rb);
    void DestroyBody(Rigidbody2D* rb);
    void AttachCollider(Collider2D* c);
    b2Body* CreateStaticBody(Collider2D* c);
    // A static body at the origin, for joints attached to the world.
    b2Body* Ground();
    // Called by a collider's destructor: pending records stop referring to it.
    void Forget(Collider2D* c);
    // Delivers buffered events unless a delivery is already running (it will pick them up).
    void Dispatch();

    // Box2D callbacks (internal).
    void OnBeginContact(b2Contact* contact);
    void OnEndContact(b2Contact* contact);
    [[nodiscard]] bool ShouldCollide(b2Fixture* a, b2Fixture* b) const;

private:
    enum class EventKind : uint8_t { CollisionEnter, CollisionExit, TriggerEnter, TriggerStay, TriggerExit };
    struct Event {
        EventKind kind;
        Collider2D* a;
        Collider2D* b;
        Vector2 normal;  // from a towards b
        Vector2 velocityA, velocityB;
        int pointCount = 0;
        Vector2 points[2];
        float separations[2] = {0, 0};
    };
    struct Pair {
        Collider2D* a;
        Collider2D* b;
        int count;
        bool trigger;
        bool fresh;  // entered during this step: no stay yet
    };

    void SyncIn(float dt);
    void SyncOut();
    void Carry(Rigidbody2D* rb);
    void RestoreMoves();
    void QueueStays();
    void Deliver(const Event& e, bool toA);
    void Tell(Collider2D* self, const Event& e, bool selfIsA, ICollisionListener* l);
    Pair* FindPair(Collider2D* a, Collider2D* b);
    void Record(b2Contact* contact, bool begin);
    void ForgetJoints(b2Body* body);

    PhysicsSettings settings_;
    std::unique_ptr<b2World> world_;
    b2Body* ground_ = nullptr;
    struct Callbacks;
    std::unique_ptr<Callbacks> callbacks_;
    std::vector<Event> events_;
    std::vector<Pair> pairs_;
    std::vector<Rigidbody2D*> order_;  // bodies written back parents first
    std::vector<Collider2D::Listener> receivers_;
    bool dispatching_ = false;
    bool unloading_ = false;
    int stepCount_ = 0;
    struct Restore {
        Rigidbody2D* rb;
        Vector2 velocity;
        float angular;
        bool linear, rotate;
    };
    std::vector<Restore> restores_;
    // The colliders a body being made or removed gathers: kept, so that pooled objects going in
    // and out of play make no allocation. Borrowed by swapping, as a nested call may need it too.
    std::vector<Collider2D*> bodyColliders_;
};

}  // namespace rq
