/*
 * Keeps one Box2D world in step with the scene's body and collider components. The components
 * register in static lists that outlive a world, and a new world builds itself from them. Each
 * fixed step copies moved transforms in, solves, puts back velocities borrowed for moves, writes
 * poses out and then tells the listeners. Box2D's contact callbacks only count pairs and queue
 * events; handlers run from Dispatch, once the solver is done, so they may create or destroy
 * objects. Version stamps on bodies and colliders separate moves made by game code from poses the
 * physics wrote itself.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/SmallSort.h"
#include "engine/core/Transform.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsGuard.h"
#include "engine/physics/Rigidbody2D.h"

namespace rq {

namespace {
// Every enabled body and collider, whether or not a world exists yet: a world installed later
// builds them all.
std::vector<Rigidbody2D*>& Bodies() {
    static std::vector<Rigidbody2D*> v;
    return v;
}
std::vector<Collider2D*>& Colliders() {
    static std::vector<Collider2D*> v;
    return v;
}
// Set by the constructor and cleared by Shutdown; the static Add and Remove functions reach the
// current world through it.
PhysicsWorld*& Active() {
    static PhysicsWorld* w = nullptr;
    return w;
}
template <class T>
void EraseValue(std::vector<T*>& v, T* p) {
    auto it = std::find(v.begin(), v.end(), p);
    if (it != v.end()) v.erase(it);
}
// Counts ancestors: a root gives 0, its grandchild 2.
int Depth(const Transform* t) {
    int d = 0;
    for (const Transform* p = t->parent(); p; p = p->parent()) ++d;
    return d;
}
}  // namespace

PhysicsWorld* Physics2D::World() { return Active(); }

// Passes Box2D's callbacks on to the owner, so the header need not see the Box2D interfaces.
struct PhysicsWorld::Callbacks final : b2ContactListener, b2ContactFilter {
    PhysicsWorld* owner;
    explicit Callbacks(PhysicsWorld* w) : owner(w) {}
    void BeginContact(b2Contact* c) override { owner->OnBeginContact(c); }
    void EndContact(b2Contact* c) override { owner->OnEndContact(c); }
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return owner->ShouldCollide(a, b); }
};

PhysicsWorld::PhysicsWorld(const PhysicsSettings& settings)
    : settings_(settings), world_(std::make_unique<b2World>(ToB2(settings.gravity))),
      callbacks_(std::make_unique<Callbacks>(this)) {
    world_->SetContactListener(callbacks_.get());
    world_->SetContactFilter(callbacks_.get());
    events_.reserve(64);
    pairs_.reserve(64);
    receivers_.reserve(16);
    restores_.reserve(16);
    Active() = this;
    // Bodies come first because CreateBody also rebuilds the colliders attached to them. The
    // second loop then picks up just those still without fixtures.
    for (Rigidbody2D* rb : Bodies()) CreateBody(rb);
    for (Collider2D* c : Colliders())
        if (c->fixtures_.empty()) AttachCollider(c);
}

PhysicsWorld::~PhysicsWorld() { Shutdown(); }

// May run twice, as the destructor calls it too; the second call finds no world and returns.
void PhysicsWorld::Shutdown() {
    if (!world_) return;
    // Box2D frees its bodies with the world; the components only forget them.
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) ForgetJoints(b);
    ground_ = nullptr;
    // CreateBody skips a component that still has a body, so these pointers must be cleared for a
    // later world to build it again.
    for (Rigidbody2D* rb : Bodies()) rb->body_ = nullptr;
    // Empty fixture lists are also what the constructor looks for when it attaches colliders.
    for (Collider2D* c : Colliders()) {
        c->fixtures_.clear();
        c->body_ = nullptr;
        c->rigidbody_ = nullptr;
        c->ownsBody_ = false;
    }
    events_.clear();
    pairs_.clear();
    restores_.clear();
    world_->SetContactListener(nullptr);
    world_.reset();
    // Another world may have become the active one already; its pointer must survive this one's
    // shutdown.
    if (Active() == this) Active() = nullptr;
}

bool PhysicsWorld::locked() const { return world_ && world_->IsLocked(); }

void PhysicsWorld::SetGravity(Vector2 g) {
    settings_.gravity = g;
    if (world_) world_->SetGravity(ToB2(g));
}

// --- registry ------------------------------------------------------------------------------------

void PhysicsWorld::AddBody(Rigidbody2D* rb) {
    // Registered even without a world; the constructor of a later one builds it.
    Bodies().push_back(rb);
    if (PhysicsWorld* w = Active()) w->CreateBody(rb);
}
void PhysicsWorld::RemoveBody(Rigidbody2D* rb) {
    EraseValue(Bodies(), rb);
    if (PhysicsWorld* w = Active()) w->DestroyBody(rb);
}
void PhysicsWorld::AddCollider(Collider2D* c) {
    Colliders().push_back(c);
    if (PhysicsWorld* w = Active()) w->AttachCollider(c);
}
void PhysicsWorld::RemoveCollider(Collider2D* c) {
    EraseValue(Colliders(), c);
    // Without a world there are no fixtures to remove: Shutdown has already cleared the list.
    if (Active()) c->RemoveFixtures();
}

void PhysicsWorld::CreateBody(Rigidbody2D* rb) {
    if (!world_ || rb->body_) return;
    RQ_ASSERT(!world_->IsLocked(), "a body was added during the physics step; contacts are delivered after it");
    Transform* t = rb->transform();
    // Box2D asserts on a body made at a non-finite pose; such a body is not made at all.
    if (!rb->Accept(PhysicsGuard::Usable(t->position()) && std::isfinite(t->eulerAngles().z), "position",
                    "not a finite position within the world's range; the body is left out"))
        return;
    // A bad velocity does not stop the body from being made; it starts at rest instead.
    if (!rb->Accept(PhysicsGuard::Usable(rb->_velocity), "_velocity")) rb->_velocity = {};
    if (!rb->Accept(PhysicsGuard::Usable(rb->_angularVelocity, 1e6f), "_angularVelocity")) rb->_angularVelocity = 0;
    b2BodyDef def;
    def.type = rb->_bodyType == RigidbodyType2D::Dynamic     ? b2_dynamicBody
               : rb->_bodyType == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                             : b2_staticBody;
    Vector3 p = t->position();
    def.position.Set(p.x, p.y);
    // Transforms hold degrees and Box2D radians: 90 becomes about 1.571.
    def.angle = t->eulerAngles().z * Mathf::Deg2Rad;
    def.linearVelocity = ToB2(rb->_velocity);
    def.angularVelocity = rb->_angularVelocity * Mathf::Deg2Rad;
    def.enabled = rb->_simulated;
    def.userData.pointer = reinterpret_cast<uintptr_t>(rb);
    rb->body_ = world_->CreateBody(&def);
    rb->ApplySettings();
    // Marks the pose just read as known, or the next SyncIn would take it for a move by game code
    // and teleport the body.
    rb->syncedVersion_ = t->worldVersion();
    // With no remembered carrier, the first Carry treats whatever it finds as newly adopted.
    rb->carrier_ = {};
    // Colliders below that were waiting for this body, or sat on a farther one, move to it.
    std::vector<Collider2D*> colliders;
    colliders.swap(bodyColliders_);
    colliders.clear();
    rb->gameObject()->GetComponentsInChildren(colliders);
    for (Collider2D* c : colliders)
        if (c->isActiveAndEnabled() && c->attachedRigidbody() == rb) c->Rebuild();
    colliders.clear();
    colliders.swap(bodyColliders_);
    // Comes last because Box2D recomputes a body's mass when fixtures with density are added,
    // which would overwrite values set earlier.
    rb->ApplyMassData();
}

void PhysicsWorld::DestroyBody(Rigidbody2D* rb) {
    if (!world_ || !rb->body_) return;
    RQ_ASSERT(!world_->IsLocked(), "a body was removed during the physics step; contacts are delivered after it");
    // The attached colliders are gathered before any is changed, as removing fixtures and
    // attaching again can alter the rigidbody_ link this search relies on.
    std::vector<Collider2D*> attached;
    attached.swap(bodyColliders_);
    attached.clear();
    for (Collider2D* c : Colliders())
        if (c->rigidbody_ == rb) attached.push_back(c);
    // Done while the body still exists: Box2D ends the touching contacts of a removed fixture, and
    // that queues the exit events.
    for (Collider2D* c : attached) c->RemoveFixtures();
    // Saved in the component so that a body made again later, as after disabling and enabling,
    // goes on with the same motion.
    rb->_velocity = FromB2(rb->body_->GetLinearVelocity());
    rb->_angularVelocity = rb->body_->GetAngularVelocity() * Mathf::Rad2Deg;
    // Must precede DestroyBody, which frees the joints this walks through.
    ForgetJoints(rb->body_);
    world_->DestroyBody(rb->body_);
    rb->body_ = nullptr;
    EraseValue(order_, rb);
    // Colliders still active fall back to the next body up, or become static scenery.
    for (Collider2D* c : attached)
        if (c->isActiveAndEnabled()) AttachCollider(c);
    attached.clear();
    attached.swap(bodyColliders_);
    // Delivers the exits queued above at once. Inside a handler this returns immediately and the
    // loop already running delivers them.
    Dispatch();
}

void PhysicsWorld::AttachCollider(Collider2D* c) {
    if (world_) c->Rebuild();
}

// Gives a collider without a rigidbody a body at its own transform. The caller must make sure that
// a world exists and that the pose is usable, as neither is checked here.
b2Body* PhysicsWorld::CreateStaticBody(Collider2D* c) {
    Transform* t = c->transform();
    b2BodyDef def;
    def.type = b2_staticBody;
    Vector3 p = t->position();
    def.position.Set(p.x, p.y);
    def.angle = t->eulerAngles().z * Mathf::Deg2Rad;
    return world_->CreateBody(&def);
}

// Made on first use; a default b2BodyDef is already static and at the origin. Returns null once
// the world is shut down.
b2Body* PhysicsWorld::Ground() {
    if (!ground_ && world_) {
        b2BodyDef def;
        ground_ = world_->CreateBody(&def);
    }
    return ground_;
}

// Box2D destroys a body's joints with it; their components must not keep the pointers.
void PhysicsWorld::ForgetJoints(b2Body* body) {
    for (b2JointEdge* e = body->GetJointList(); e; e = e->next)
        if (auto* h = reinterpret_cast<HingeJoint2D*>(e->joint->GetUserData().pointer)) h->Forget();
}

void PhysicsWorld::Forget(Collider2D* c) {
    // Records are blanked, not erased: Dispatch and Deliver address events by index, and erasing
    // one during delivery would shift the rest. Pairs have no such reader and can go.
    for (Event& e : events_) {
        if (e.a == c) e.a = nullptr;
        if (e.b == c) e.b = nullptr;
    }
    std::erase_if(pairs_, [c](const Pair& p) { return p.a == c || p.b == c; });
}

// --- step ----------------------------------------------------------------------------------------

void PhysicsWorld::FixedStep(float dt) {
    if (!world_) return;
    // Ends the hold on delivery that SceneUnloading began; events queued in between wait until
    // this step's Dispatch.
    unloading_ = false;
    // Nothing reaches game code until the step is complete.
    bool wasDispatching = dispatching_;
    // While this is set, Dispatch returns at once. The old value is put back so that a step run
    // from inside a handler does not start a second delivery loop.
    dispatching_ = true;
    SyncIn(dt);
    world_->Step(dt, settings_.velocityIterations, settings_.positionIterations);
    ++stepCount_;
    RestoreMoves();
    SyncOut();
    QueueStays();
    dispatching_ = wasDispatching;
    Dispatch();
}

void PhysicsWorld::SyncIn(float dt) {
    for (Rigidbody2D* rb : Bodies()) {
        b2Body* body = rb->body_;
        if (!body) continue;
        Transform* t = rb->transform();
        // Equal versions mean that the transform has not moved since the physics last read or
        // wrote it.
        if (t->worldVersion() != rb->syncedVersion_) {
            // Moved by game code (or carried by a parent that is not a body): teleport.
            Vector3 p = t->position();
            if (!rb->Accept(PhysicsGuard::Usable(p) && std::isfinite(t->eulerAngles().z), "position",
                            "moved to a non-finite or far-off place; the body stays where it was")) {
                // Stamped although rejected, so the same bad pose is not tested again each step. A
                // pending move waits for a later step.
                rb->syncedVersion_ = t->worldVersion();
                continue;
            }
            body->SetTransform(b2Vec2(p.x, p.y), t->eulerAngles().z * Mathf::Deg2Rad);
            body->SetAwake(true);
            rb->syncedVersion_ = t->worldVersion();
        }
        if (rb->hasMove_ || rb->hasRotate_) {
            // The velocity is saved before the move overwrites it; RestoreMoves puts it back after
            // the step.
            Restore r{rb, FromB2(body->GetLinearVelocity()), body->GetAngularVelocity(), rb->hasMove_, rb->hasRotate_};
            // The move becomes the velocity that covers the gap in one step, so the body sweeps
            // there and touches things on the way: 0.1 m with a dt of 0.02 gives 5 m/s.
            if (rb->hasMove_) body->SetLinearVelocity(ToB2((rb->moveTarget_ - FromB2(body->GetPosition())) / dt));
            if (rb->hasRotate_) {
                float delta = Mathf::DeltaAngle(body->GetAngle() * Mathf::Rad2Deg, rb->rotateTarget_);
                // A turn of 9 degrees with a dt of 0.02 is 450 degrees per second, about 7.85
                // rad/s.
                body->SetAngularVelocity(delta * Mathf::Deg2Rad / dt);
            }
            body->SetAwake(true);
            rb->hasMove_ = rb->hasRotate_ = false;
            restores_.push_back(r);
        }
    }
    // Needs its own pass: Carry reads the carriers' velocities and restores_, which are complete
    // only after the loop above has handled all moves.
    for (Rigidbody2D* rb : Bodies())
        if (rb->body_ && rb->body_->GetType() == b2_dynamicBody) Carry(rb);
    for (Collider2D* c : Colliders()) {
        if (c->fixtures_.empty() && !c->ownsBody_) continue;
        int layer = c->gameObject()->layer();
        if (layer != c->builtLayer_) {
            c->builtLayer_ = layer;
            // Makes Box2D ask ShouldCollide again for this fixture, since the answer depends on
            // the layer.
            for (b2Fixture* f : c->fixtures_) f->Refilter();
        }
        Transform* t = c->transform();
        if (t->worldVersion() == c->syncedVersion_) continue;
        c->syncedVersion_ = t->worldVersion();
        if (c->ownsBody_) {
            Vector3 p = t->position();
            if (!PhysicsGuard::Usable(p) || !std::isfinite(t->eulerAngles().z)) {
                c->ReportShape("position", "moved to a non-finite or far-off place; it stays where it was", false);
                continue;
            }
            c->body_->SetTransform(b2Vec2(p.x, p.y), t->eulerAngles().z * Mathf::Deg2Rad);
        }
        // The shape is compared in its body's frame, so a collider that merely travels with its
        // body is not rebuilt; a changed offset, angle or scale is what counts.
        Collider2D::ShapeFrame f = c->FrameIn(c->rigidbody_ ? c->rigidbody_->transform() : t);
        const auto& b = c->builtFrame_;
        // The limits 1e-8 apply to squared lengths: a shift of 0.001 gives 1e-6 and rebuilds, one
        // of 0.00005 gives 2.5e-9 and does not.
        if (std::fabs(f.angle - b.angle) > 1e-4f || (f.translation - b.translation).sqrMagnitude() > 1e-8f ||
            (f.scale - b.scale).sqrMagnitude() > 1e-8f)
            c->Rebuild();
    }
}

// A dynamic body under a moving body is carried along: it takes on every change of the carrier's
// velocity at its position, so resting on a moving platform costs no friction and no lag, and its
// own velocity relative to the platform is kept.
void PhysicsWorld::Carry(Rigidbody2D* rb) {
    // The list of bodies above, nearest first, is cached until the object hierarchy changes, which
    // saves a component search on each step.
    if (rb->carriersVersion_ != GameObject::structureVersion()) {
        rb->carriersVersion_ = GameObject::structureVersion();
        rb->carriers_.clear();
        for (Transform* p = rb->transform()->parent(); p; p = p->parent())
            if (auto* c = p->gameObject()->GetComponent<Rigidbody2D>()) rb->carriers_.push_back(c);
    }
    Rigidbody2D* carrier = nullptr;
    // The nearest ancestor that can move wins; static, disabled or unbuilt ones are passed over.
    for (Rigidbody2D* c : rb->carriers_)
        if (c->body_ && c->body_->GetType() != b2_staticBody && c->body_->IsEnabled()) {
            carrier = c;
            break;
        }
    if (!carrier) {
        rb->carrier_ = {};
        return;
    }
    // Taken at the rider's position, so a turning carrier counts too: at 2 rad/s, a rider 3 m from
    // its centre gets 6 m/s from the spin.
    b2Vec2 vc = carrier->body_->GetLinearVelocityFromWorldPoint(rb->body_->GetPosition());
    b2Vec2 before = ToB2(rb->carrierVelocity_);
    if (rb->carrier_ != carrier->id()) {
        // Just adopted: the carrier's own velocity is already shared through the contact; only a
        // move made for this step (a kinematic move) is new to the rider.
        before = vc;
        for (const Restore& r : restores_)
            if (r.rb == carrier && r.linear) before = ToB2(r.velocity);
    }
    // Just the change is added: if the carrier goes from 2 to 3 m/s, a rider at 5 goes to 6 and
    // keeps its 3 m/s of relative speed.
    b2Vec2 dv = vc - before;
    if (dv.LengthSquared() > 0) rb->body_->SetLinearVelocity(rb->body_->GetLinearVelocity() + dv);
    rb->carrier_ = carrier->id();
    // Remembers the speed used in this step, even if RestoreMoves resets the carrier afterwards.
    // When a platform moved at 2 m/s gets no further move, the next change is -2 and the rider
    // stops with it.
    rb->carrierVelocity_ = FromB2(vc);
    // A sleeping rider would be left behind, as Box2D does not move it and SyncOut skips it.
    if (vc.LengthSquared() > 0) rb->body_->SetAwake(true);
}

// A requested move lasts one step; without this the body would drift on at the move's speed. Just
// the part that was overwritten is restored, so the other keeps the solver's result.
void PhysicsWorld::RestoreMoves() {
    for (const Restore& r : restores_) {
        if (!r.rb->body_) continue;
        if (r.linear) r.rb->body_->SetLinearVelocity(ToB2(r.velocity));
        if (r.rotate) r.rb->body_->SetAngularVelocity(r.angular);
    }
    restores_.clear();
}

void PhysicsWorld::SyncOut() {
    // Parents first: a child written after its parent keeps exactly its body's pose.
    order_.clear();
    for (Rigidbody2D* rb : Bodies()) {
        // Static and sleeping bodies have no new pose to write.
        if (!rb->body_ || rb->body_->GetType() == b2_staticBody || !rb->body_->IsAwake()) continue;
        rb->depth_ = Depth(rb->transform());
        order_.push_back(rb);
    }
    // Depths seldom need sorting when parents registered first, so that is tested before the sort.
    // The sort is stable: bodies of equal depth stay in registration order.
    if (!std::is_sorted(order_.begin(), order_.end(), [](auto* a, auto* b) { return a->depth_ < b->depth_; }))
        StableSortSmall(order_.begin(), order_.end(), [](auto* a, auto* b) { return a->depth_ < b->depth_; });
    for (Rigidbody2D* rb : order_) {
        Transform* t = rb->transform();
        const b2Vec2& p = rb->body_->GetPosition();
        Vector3 old = t->position();
        Vector3 e = t->eulerAngles();
        float z = rb->body_->GetAngle() * Mathf::Rad2Deg;
        // The physics owns x, y and the z angle; depth and the other two angles keep the
        // transform's values. Rotation is left alone when it differs by no more than 0.0001
        // degrees.
        if (std::fabs(Mathf::DeltaAngle(e.z, z)) > 1e-4f) t->SetPositionAndRotation({p.x, p.y, old.z}, Quaternion::Euler(e.x, e.y, z));
        else t->SetPosition({p.x, p.y, old.z});
        // Stamped after the write, so the next SyncIn does not read this pose back as a teleport.
        // Writing parents first keeps a later parent write from outdating a child's stamp.
        rb->syncedVersion_ = t->worldVersion();
    }
}

// --- contacts ------------------------------------------------------------------------------------

bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) const {
    Collider2D* ca = ColliderOf(a);
    Collider2D* cb = ColliderOf(b);
    // A fixture without a collider has no layer to look up and collides with everything. Otherwise
    // the layer matrix alone decides, as this replaces Box2D's default test of category and mask
    // bits.
    if (!ca || !cb) return true;
    return settings_.LayersCollide(ca->gameObject()->layer(), cb->gameObject()->layer());
}

// Matches either way round, because Box2D may name the same two colliders in the opposite order in
// another contact.
PhysicsWorld::Pair* PhysicsWorld::FindPair(Collider2D* a, Collider2D* b) {
    for (Pair& p : pairs_)
        if ((p.a == a && p.b == b) || (p.a == b && p.b == a)) return &p;
    return nullptr;
}

void PhysicsWorld::OnBeginContact(b2Contact* contact) { Record(contact, true); }
void PhysicsWorld::OnEndContact(b2Contact* contact) { Record(contact, false); }

// Box2D reports contacts per fixture (and per edge of a chain); a pair of colliders enters when
// its first contact begins and exits when its last one ends.
void PhysicsWorld::Record(b2Contact* contact, bool begin) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (!a || !b || a == b) return;
    bool trigger = fa->IsSensor() || fb->IsSensor();
    Pair* pair = FindPair(a, b);
    if (!begin) {
        // A ball on two edges of a chain has count 2: leaving one edge makes it 1 and reports
        // nothing, leaving the second makes it 0 and queues the exit. An end without a known pair
        // is ignored.
        if (!pair || --pair->count > 0) return;
        // Uses the kind stored at entry, so an exit matches its enter even if a fixture's sensor
        // flag has changed since.
        Event e{pair->trigger ? EventKind::TriggerExit : EventKind::CollisionExit, pair->a, pair->b};
        e.velocityA = FromB2(fa->GetBody()->GetLinearVelocity());
        e.velocityB = FromB2(fb->GetBody()->GetLinearVelocity());
        // The event follows the pair's order, which may be the reverse of this contact's.
        if (pair->a != a) std::swap(e.velocityA, e.velocityB);
        *pair = pairs_.back();
        // The last pair fills the gap, so nothing is shifted; the event had to copy its values
        // from the pair before this.
        pairs_.pop_back();
        events_.push_back(e);
        return;
    }
    if (pair) {
        ++pair->count;
        return;
    }
    pairs_.push_back({a, b, 1, trigger, true});
    Event e{trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter, a, b};
    // Box2D computes no contact points for sensors, so a trigger event carries just the two
    // colliders.
    if (!trigger) {
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        e.normal = FromB2(wm.normal);
        e.pointCount = std::min(contact->GetManifold()->pointCount, 2);
        for (int i = 0; i < e.pointCount; ++i) {
            e.points[i] = FromB2(wm.points[i]);
            e.separations[i] = wm.separations[i];
        }
        // The velocities are those of the touching point, spin included; with no point, the centre
        // of A's body stands in for it.
        b2Vec2 at = e.pointCount > 0 ? wm.points[0] : fa->GetBody()->GetWorldCenter();
        e.velocityA = FromB2(fa->GetBody()->GetLinearVelocityFromWorldPoint(at));
        e.velocityB = FromB2(fb->GetBody()->GetLinearVelocityFromWorldPoint(at));
    }
    events_.push_back(e);
}

void PhysicsWorld::QueueStays() {
    for (Pair& p : pairs_) {
        // A pair that began in this step gets its enter now and its first stay in the next step.
        if (p.trigger && !p.fresh) events_.push_back(Event{EventKind::TriggerStay, p.a, p.b});
        p.fresh = false;
    }
}

void PhysicsWorld::Dispatch() {
    // While a scene unloads, events stay queued until the next FixedStep.
    if (dispatching_ || unloading_ || events_.empty()) return;
    dispatching_ = true;
    // By index: handlers may add events (a destroyed object's exits) which this loop delivers too.
    for (size_t i = 0; i < events_.size(); ++i) {
        Deliver(events_[i], true);
        Deliver(events_[i], false);
    }
    events_.clear();
    dispatching_ = false;
}

void PhysicsWorld::Deliver(const Event& ref, bool toA) {
    Event e = ref;  // the vector may grow while handlers run
    Collider2D* self = toA ? e.a : e.b;
    Collider2D* other = toA ? e.b : e.a;
    if (!self || !other) return;
    bool exit = e.kind == EventKind::CollisionExit || e.kind == EventKind::TriggerExit;
    // A copy: handlers may add or destroy components, even the collider itself.
    receivers_ = self->Listeners();
    // Works only because the reference points into events_, and must be computed before a handler
    // can make the vector grow and move.
    size_t index = static_cast<size_t>(&ref - events_.data());
    for (size_t r = 0; r < receivers_.size(); ++r) {
        // A handler may have destroyed either collider; its destructor clears it from the record.
        const Event& now = events_[index];
        if (!(toA ? now.a : now.b) || !(toA ? now.b : now.a)) return;
        const Collider2D::Listener& receiver = receivers_[r];
        // Exits also reach deactivated objects (a platform must hear of the ball that died on it).
        if (!exit && !receiver.component->isActiveAndEnabled()) continue;
        Tell(self, e, toA, receiver.listener);
    }
}

void PhysicsWorld::Tell(Collider2D* self, const Event& e, bool selfIsA, ICollisionListener* l) {
    Collider2D* other = selfIsA ? e.b : e.a;
    switch (e.kind) {
        case EventKind::TriggerEnter: l->OnTriggerEnter2D(other); return;
        case EventKind::TriggerStay: l->OnTriggerStay2D(other); return;
        case EventKind::TriggerExit: l->OnTriggerExit2D(other); return;
        default: break;
    }
    Collision2D c;
    c.collider = other;
    c.otherCollider = self;
    c.rigidbody = other->attachedRigidbody();
    Vector2 vSelf = selfIsA ? e.velocityA : e.velocityB;
    Vector2 vOther = selfIsA ? e.velocityB : e.velocityA;
    // For a body falling at -3 m/s onto resting ground, the body is told 0 - (-3) = +3 and the
    // ground -3.
    c.relativeVelocity = vOther - vSelf;
    // The event's normal runs from a to b, while a listener expects it to point towards itself, so
    // it is flipped for a. A ball (a) on the ground (b) has (0, -1) stored and is told (0, 1).
    c.normal = selfIsA ? -e.normal : e.normal;
    c.contactCount = e.kind == EventKind::CollisionEnter ? e.pointCount : 0;
    for (int i = 0; i < c.contactCount; ++i) c.contacts[i] = {e.points[i], c.normal, e.separations[i]};
    if (e.kind == EventKind::CollisionEnter) l->OnCollisionEnter2D(c);
    else l->OnCollisionExit2D(c);
}

}  // namespace rq
