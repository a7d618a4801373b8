// A kinematic body that follows a target on the chosen axes, moved in the fixed step so that
// what rests on it rides along.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/core/CacheComponent.h"

namespace Game {

class RigidFollow : public PFramework::CacheComponent {
public:
    static void Reflect(rq::TypeBuilder<RigidFollow>& t);

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    rq::Ref<rq::GameObject> _tfTarget;  // the object whose transform is followed
    bool _followX = true;
    bool _followY = true;
    rq::Ref<rq::Rigidbody2D> _rigidbody;
};

}  // namespace Game
