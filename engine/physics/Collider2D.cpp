/*
 * Ties a scene object's collider to Box2D fixtures. Rebuild does the main work: it drops the old
 * fixtures, finds the nearest active rigidbody or makes a static body of its own, works out the
 * collider's frame in that body and lets the subclass add shapes through BuildShapes and
 * AddFixture. RemoveFixtures undoes all of it. Geometry queries read the live fixtures, so a
 * collider without any has empty bounds at its position. Shapes must change outside the physics
 * step, since adding and removing both assert that the world is unlocked.
 */
#include "engine/physics/Collider2D.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/PhysicsGuard.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace rq {

void Collider2D::Reflect(TypeBuilder<Collider2D>& t) {
    t.Field("_isTrigger", &Collider2D::_isTrigger)
        .Field("_offset", &Collider2D::_offset)
        .Field("_friction", &Collider2D::_friction)
        .Field("_bounciness", &Collider2D::_bounciness)
        .Field("_sharedMaterial", &Collider2D::_sharedMaterial);
}

Collider2D::~Collider2D() {
    if (PhysicsWorld* w = Physics2D::World()) {
        if (registered_) PhysicsWorld::RemoveCollider(this);
        w->Forget(this);
    }
}

void Collider2D::OnEnable() {
    registered_ = true;
    PhysicsWorld::AddCollider(this);
}

void Collider2D::OnDisable() {
    registered_ = false;
    PhysicsWorld::RemoveCollider(this);
}

Vector2 Collider2D::ShapeFrame::Apply(Vector2 local) const {
    return translation + Rotate({local.x * scale.x, local.y * scale.y}, angle);
}

// Scale is the full world scale, since a Box2D body has none. On the body's own object the body
// already carries place and turn. Otherwise the distance is turned back by the body's angle: body
// at (5, 0) and collider at (5, 2), both turned 90 degrees, give translation (2, 0) and angle 0.
Collider2D::ShapeFrame Collider2D::FrameIn(const Transform* bodyTransform) const {
    const Transform* t = transform();
    ShapeFrame f;
    Vector3 s = t->lossyScale();
    f.scale = {s.x, s.y};
    if (bodyTransform == t) return f;
    float ba = bodyTransform->eulerAngles().z * Mathf::Deg2Rad;
    f.translation = Rotate(Vector2(t->position()) - Vector2(bodyTransform->position()), -ba);
    f.angle = t->eulerAngles().z * Mathf::Deg2Rad - ba;
    return f;
}

// The nearest rigidbody wins, starting at the collider's own object; one that is disabled or not
// in the world is passed over in favour of one higher up.
Rigidbody2D* Collider2D::attachedRigidbody() const {
    for (const Transform* t = transform(); t; t = t->parent())
        if (auto* rb = t->gameObject()->GetComponent<Rigidbody2D>())
            if (rb->inWorld_ && rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

float Collider2D::friction() const { return _sharedMaterial ? _sharedMaterial->_friction : _friction; }
float Collider2D::bounciness() const { return _sharedMaterial ? _sharedMaterial->_bounciness : _bounciness; }

void Collider2D::SetFriction(float f) {
    _friction = f;
    _sharedMaterial = nullptr;
    UpdateFixtureMaterial();
}
void Collider2D::SetBounciness(float b) {
    // Dropping the shared material would also change the friction, so its value is kept first.
    if (_sharedMaterial) _friction = _sharedMaterial->_friction;
    _bounciness = b;
    _sharedMaterial = nullptr;
    UpdateFixtureMaterial();
}
void Collider2D::SetSharedMaterial(PhysicsMaterial2D* m) {
    _sharedMaterial = m;
    UpdateFixtureMaterial();
}
// Box2D mixes friction and restitution into a contact when it is created, so new fixture values
// alone would miss pairs already touching. The body's list includes contacts of its other
// colliders; resetting those just mixes their current values again.
void Collider2D::UpdateFixtureMaterial() {
    for (b2Fixture* f : fixtures_) {
        f->SetFriction(friction());
        f->SetRestitution(bounciness());
    }
    // Touching contacts mix the new values from now on.
    if (body_)
        for (b2ContactEdge* e = body_->GetContactList(); e; e = e->next) {
            e->contact->ResetFriction();
            e->contact->ResetRestitution();
        }
}

void Collider2D::SetTrigger(bool t) {
    if (t == _isTrigger) return;
    _isTrigger = t;
    Rebuild();
}
void Collider2D::SetOffset(Vector2 o) {
    _offset = o;
    Rebuild();
}

void Collider2D::Rebuild() {
    PhysicsWorld* w = Physics2D::World();
    if (!registered_ || !w || !w->world()) return;
    RemoveFixtures();
    Rigidbody2D* rb = attachedRigidbody();
    ShapeFrame frame;
    if (rb) {
        if (!rb->body_) return;  // the body builds its colliders when it is made
        frame = FrameIn(rb->transform());
        if (!PoseUsable(frame)) return;
        body_ = rb->body_;
        rigidbody_ = rb;
    } else {
        frame = FrameIn(transform());
        if (!PoseUsable(frame)) return;
        body_ = w->CreateStaticBody(this);
        ownsBody_ = true;
    }
    b2FixtureDef def;
    def.friction = friction();
    def.restitution = bounciness();
    def.isSensor = _isTrigger;
    // Mass is worked out by the body once all its fixtures exist (Rigidbody2D::ApplyMassData):
    // with a density here Box2D would recompute it after every fixture, unchecked.
    def.density = 0;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    BuildShapes(body_, frame, def);
    builtFrame_ = frame;
    builtLayer_ = gameObject()->layer();
    syncedVersion_ = transform()->worldVersion();
    if (rb) rb->ApplyMassData();
}

// The collider's place in its body (and, for static scenery, the place of its own body) must be
// something Box2D can hold before any shape is made from it.
bool Collider2D::PoseUsable(const ShapeFrame& frame) {
    const Vector3 p = transform()->position();
    if (!PhysicsGuard::Usable(p) || !std::isfinite(transform()->eulerAngles().z)) {
        ReportShape("position", "not a finite position within " + std::to_string(int(PhysicsGuard::kMaxCoordinate)) + " m");
        return false;
    }
    if (!PhysicsGuard::Usable(frame.scale) || !PhysicsGuard::Usable(frame.translation) || !std::isfinite(frame.angle)) {
        ReportShape("scale", "the object's scale or placement in its body is not finite or too large");
        return false;
    }
    return true;
}

void Collider2D::ReportShape(const std::string& field, const std::string& what, bool leftOut) {
    // Only the first problem is reported, so repeated rebuilds of a bad shape do not repeat the
    // message.
    if (shapeReported_) return;
    shapeReported_ = true;
    PhysicsGuard::Report(this, field, leftOut ? what + "; the collider is left out" : what);
}

// Shapes have to go through here: RemoveFixtures and the queries know only the fixtures in
// fixtures_. Box2D copies the shape, so the caller's may live on the stack.
b2Fixture* Collider2D::AddFixture(b2Body* body, b2FixtureDef& def) {
    RQ_ASSERT(!body->GetWorld()->IsLocked(), "a collider was built during the physics step");
    b2Fixture* f = body->CreateFixture(&def);
    fixtures_.push_back(f);
    return f;
}

void Collider2D::RemoveFixtures() {
    PhysicsWorld* w = Physics2D::World();
    if (!w || !w->world()) return;
    RQ_ASSERT(!w->world()->IsLocked(), "a collider was removed during the physics step");
    // Destroying a touching fixture makes Box2D end its contacts: the exits are queued and
    // delivered below (or after the step when this happens inside one).
    for (b2Fixture* f : fixtures_) body_->DestroyFixture(f);
    fixtures_.clear();
    // An own static body goes with its fixtures. A shared body stays and gets its mass worked out
    // anew, unless the rigidbody has since changed to another body.
    if (ownsBody_) w->world()->DestroyBody(body_);
    else if (rigidbody_ && rigidbody_->body_ == body_) rigidbody_->ApplyMassData();
    ownsBody_ = false;
    body_ = nullptr;
    rigidbody_ = nullptr;
    // Runs after the fields are cleared, so exit handlers see a collider with no body instead of
    // pointers to destroyed ones.
    w->Dispatch();
}

Bounds Collider2D::bounds() const {
    Bounds b{transform()->position(), {}};
    bool any = false;
    b2AABB box;
    for (b2Fixture* f : fixtures_) {
        const b2Shape* s = f->GetShape();
        for (int i = 0; i < s->GetChildCount(); ++i) {
            b2AABB a;
            s->ComputeAABB(&a, body_->GetTransform(), i);
            // The first box is assigned because b2AABB starts uninitialised.
            if (any) box.Combine(a);
            else box = a;
            any = true;
        }
    }
    if (!any) return b;
    Vector2 c = FromB2(box.GetCenter()), e = FromB2(box.GetExtents());
    return Bounds{{c.x, c.y, b.center.z}, {e.x, e.y, 0}};
}

bool Collider2D::ContainsPoint(Vector2 world) const {
    for (b2Fixture* f : fixtures_)
        if (f->TestPoint(ToB2(world))) return true;
    return false;
}

bool Collider2D::OverlapPoint(Vector2 p) const { return ContainsPoint(p); }

Vector2 Collider2D::ClosestPoint(Vector2 p) const {
    if (fixtures_.empty() || ContainsPoint(p)) return p;
    b2Vec2 point = ToB2(p);
    b2DistanceProxy proxyB;
    proxyB.Set(&point, 1, 0);
    float best = std::numeric_limits<float>::max();
    Vector2 result = p;
    for (b2Fixture* f : fixtures_) {
        const b2Shape* s = f->GetShape();
        for (int i = 0; i < s->GetChildCount(); ++i) {
            b2DistanceInput in;
            in.proxyA.Set(s, i);
            in.proxyB = proxyB;
            in.transformA = body_->GetTransform();
            // The point is already in world space, so its transform is the identity.
            in.transformB.SetIdentity();
            // Takes in a circle's radius; without it pointA would be the centre.
            in.useRadii = true;
            b2SimplexCache cache;
            // An empty cache starts the search afresh; b2SimplexCache does not initialise itself.
            cache.count = 0;
            b2DistanceOutput out;
            b2Distance(&out, &cache, &in);
            if (out.distance < best) {
                best = out.distance;
                result = FromB2(out.pointA);
            }
        }
    }
    return result;
}

// Collects the list again only when the object structure or the body has changed since the last
// call. The entries are raw pointers, which is why a structural change must make them stale.
const std::vector<Collider2D::Listener>& Collider2D::Listeners() {
    if (listenersVersion_ == GameObject::structureVersion() && listenersBody_ == rigidbody_) return listeners_;
    listenersVersion_ = GameObject::structureVersion();
    listenersBody_ = rigidbody_;
    listeners_.clear();
    // Components waiting for the end of the frame to be freed stay: they still hear exits.
    auto collect = [this](const GameObject* g) {
        for (auto& c : g->components())
            if (auto* l = dynamic_cast<ICollisionListener*>(c.get())) listeners_.push_back({c.get(), l});
    };
    collect(gameObject());
    // Listeners on the body's object hear this collider too; the check keeps them from being
    // listed twice when both are one object.
    if (rigidbody_ && rigidbody_->gameObject() != gameObject()) collect(rigidbody_->gameObject());
    return listeners_;
}

}  // namespace rq

RQ_COMPONENT(rq::Collider2D, rq::Component)
