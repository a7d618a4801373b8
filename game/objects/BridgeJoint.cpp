#include "game/objects/BridgeJoint.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsGuard.h"
#include "engine/physics/Rigidbody2D.h"

namespace Game {

namespace {
constexpr float ConnectRayLength = 0.01f;
}  // namespace

void BridgeJoint::Reflect(rq::TypeBuilder<BridgeJoint>& t) {
    t.Field("_objPieceTemplate", &BridgeJoint::_objPieceTemplate).Field("_pieceCount", &BridgeJoint::_pieceCount);
}

// Start, not Awake: the planks become children of this object, which must not change while the
// level tree that holds it is still being created; and the bodies at the two ends exist by now.
void BridgeJoint::Start() {
    Construct();
    ConnectBridge();
}

void BridgeJoint::Construct() {
    const rq::GameObject* piece = _objPieceTemplate.get();
    if (!piece || !pieces_.empty()) return;
    const auto* box = piece->GetComponent<rq::BoxCollider2D>();
    if (!box || !piece->GetComponent<rq::Rigidbody2D>()) {
        rq::PhysicsGuard::Report(this, "_objPieceTemplate", "the plank needs a rigid body and a box collider; no bridge is built");
        return;
    }
    _pieceCount = std::max(_pieceCount, 2);
    width_ = box->size().x * piece->transform()->localScale().x;
    const float w = width_;
    pieces_.reserve(static_cast<size_t>(_pieceCount));
    for (int i = 0; i < _pieceCount; ++i) pieces_.push_back(rq::Instantiate(piece, CacheTransform()));

    rq::Rigidbody2D* previous = nullptr;
    for (int i = 0; i < _pieceCount; ++i) {
        rq::GameObject* p = pieces_[static_cast<size_t>(i)];
        auto* rb = p->GetComponent<rq::Rigidbody2D>();
        // Placed first, the body moved with it at once: a hinge takes its world anchor from where
        // the body is when the hinge is made.
        p->transform()->SetLocalPosition({w / 2 + w * static_cast<float>(i), 0, ZPos - 0.001f * static_cast<float>(i)});
        p->transform()->SetLocalRotation(rq::Quaternion::identity());
        const rq::Vector3 at = p->transform()->position();
        rb->SetPosition({at.x, at.y});
        rb->SetRotation(p->transform()->eulerAngles().z);
        rb->SetMass(Mass);
        rb->SetDrag(LinearDrag);
        rb->SetAngularDrag(AngularDrag);

        std::vector<rq::HingeJoint2D*> hinges = p->GetComponents<rq::HingeJoint2D>();
        if (hinges.empty()) hinges.push_back(p->AddComponent<rq::HingeJoint2D>());
        rq::HingeJoint2D* first = hinges[0];
        first->SetEnabled(false);
        first->SetLimits(false);
        first->SetAutoConfigureConnectedAnchor(true);
        first->SetAnchor({-w / 2, 0});
        first->SetEnableCollision(true);
        first->SetConnectedBody(previous);
        first->SetEnabled(true);
        if (i == _pieceCount - 1) {
            // The far end: a second hinge with nothing connected pins it to the world.
            if (hinges.size() < 2) hinges.push_back(p->AddComponent<rq::HingeJoint2D>());
            rq::HingeJoint2D* last = hinges[1];
            last->SetEnabled(false);
            last->SetLimits(false);
            last->SetAutoConfigureConnectedAnchor(true);
            last->SetAnchor({w / 2, 0});
            last->SetEnableCollision(true);
            last->SetConnectedBody(nullptr);
            last->SetEnabled(true);
        }
        previous = rb;
    }
}

void BridgeJoint::ConnectHinge(rq::Vector3 origin, const rq::Rigidbody2D* body, rq::HingeJoint2D* hinge) {
    if (!hinge) return;
    // Few hits over so short a ray; the list is only made at level start.
    for (const rq::RaycastHit2D& hit : rq::Physics2D::RaycastAll({origin.x, origin.y}, rq::Vector2::up(), ConnectRayLength)) {
        rq::Rigidbody2D* other = hit.rigidbody();
        if (other == body) continue;
        hinge->SetConnectedBody(other);
        return;
    }
}

void BridgeJoint::ConnectBridge() {
    if (pieces_.size() < 2) return;
    rq::GameObject* first = pieces_.front();
    rq::GameObject* last = pieces_.back();
    const rq::Vector3 start = Position();
    const rq::Vector3 end = start + CacheTransform()->right() * (width_ * static_cast<float>(pieces_.size()));
    std::vector<rq::HingeJoint2D*> firstHinges = first->GetComponents<rq::HingeJoint2D>();
    std::vector<rq::HingeJoint2D*> lastHinges = last->GetComponents<rq::HingeJoint2D>();
    if (!firstHinges.empty()) ConnectHinge(start, first->GetComponent<rq::Rigidbody2D>(), firstHinges[0]);
    if (lastHinges.size() >= 2) ConnectHinge(end, last->GetComponent<rq::Rigidbody2D>(), lastHinges[1]);
}

}  // namespace Game

RQ_COMPONENT(Game::BridgeJoint, PFramework::CacheComponent)
