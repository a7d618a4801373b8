// Marks a loose physics object the ball may push. The ball is what gives it meaning (pushing it,
// standing on it), so it lives with the player; crates and other objects only carry it.
#pragma once

#include "engine/physics/Rigidbody2D.h"
#include "framework/core/CacheComponent.h"

namespace Game {

class ObjectScript : public PFramework::CacheComponent {
public:
    [[nodiscard]] rq::Rigidbody2D* Rigidbody() const { return _rigidbody.get(); }
    static void Reflect(rq::TypeBuilder<ObjectScript>& t) { t.Field("_rigidbody", &ObjectScript::_rigidbody); }

protected:
    void Awake() override {
        if (!_rigidbody) _rigidbody = GetComponent<rq::Rigidbody2D>();
    }

private:
    rq::Ref<rq::Rigidbody2D> _rigidbody;
};

}  // namespace Game
