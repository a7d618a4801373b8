// Follows the ball on y with a dead zone of `_bounds` on each side of the rig.
#pragma once

#include "engine/core/GameObject.h"
#include "framework/core/CacheComponent.h"

namespace Game {

class CameraFollowVertical : public PFramework::CacheComponent {
public:
    // Takes the target and puts the rig where the follow starts from.
    void Construct(rq::GameObject* target);
    // Moves the rig on y when the target left the dead zone.
    void Follow();

    [[nodiscard]] float Bounds() const { return _bounds; }
    [[nodiscard]] rq::GameObject* Target() const { return _tfTarget.get(); }

    static void Reflect(rq::TypeBuilder<CameraFollowVertical>& t);

private:
    float _bounds = 0;
    rq::Ref<rq::GameObject> _tfTarget;
};

}  // namespace Game
