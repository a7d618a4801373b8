// Marks a body moved along straight steps by whoever drives it (a switch, a script); it only looks
// up its rigid body and keeps the authored destination, easing and steps.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Ease.h"

namespace Game {

class ObjectMoveLinear : public rq::Component {
public:
    struct Step {
        rq::Vector3 _position;
        float _speed = 1;
        static void Reflect(rq::TypeBuilder<Step>& t) { t.Field("_position", &Step::_position).Field("_speed", &Step::_speed); }
    };

    [[nodiscard]] rq::Rigidbody2D* Rigidbody() const { return _rigidbody.get(); }
    [[nodiscard]] rq::Vector3 Destination() const { return _destination; }
    [[nodiscard]] rq::Ease GetEase() const { return _ease; }

    static void Reflect(rq::TypeBuilder<ObjectMoveLinear>& t);

protected:
    void Awake() override {
        if (!_rigidbody) _rigidbody = GetComponentInChildren<rq::Rigidbody2D>(true);
    }

private:
    rq::Vector3 _destination;
    rq::Ease _ease = rq::Ease::Linear;
    rq::Ref<rq::Rigidbody2D> _rigidbody;
};

}  // namespace Game
