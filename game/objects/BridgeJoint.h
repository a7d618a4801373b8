// A hanging bridge: at level start a chain of planks is built from one plank template, each plank
// hinged to the one before it, the first and the last pinned at the bridge's two ends (to whatever
// body is found there, else to the world).
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "framework/core/CacheComponent.h"

namespace rq {
class GameObject;
class HingeJoint2D;
class Rigidbody2D;
}  // namespace rq

namespace Game {

class BridgeJoint : public PFramework::CacheComponent {
public:
    static constexpr float ZPos = 1;
    static constexpr float Mass = 1;
    static constexpr float LinearDrag = 0;
    static constexpr float AngularDrag = 0;

    void Construct();
    // Pins the two ends to the bodies found at the bridge's ends, if any.
    void ConnectBridge();
    // Connects `hinge` to the first body a short ray up from `origin` finds that is not `body`.
    static void ConnectHinge(rq::Vector3 origin, const rq::Rigidbody2D* body, rq::HingeJoint2D* hinge);

    [[nodiscard]] int PieceCount() const { return _pieceCount; }
    // One plank's length along the bridge.
    [[nodiscard]] float PieceWidth() const { return width_; }
    [[nodiscard]] const std::vector<rq::GameObject*>& Pieces() const { return pieces_; }

    static void Reflect(rq::TypeBuilder<BridgeJoint>& t);

protected:
    void Start() override;

private:
    rq::Ref<rq::GameObject> _objPieceTemplate;
    int _pieceCount = 2;

    std::vector<rq::GameObject*> pieces_;  // children of this object, so they live as long as it
    float width_ = 0;
};

}  // namespace Game
