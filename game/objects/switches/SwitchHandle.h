// A lever: a hinged body the ball pushes over. Leaning back (+60 degrees) it is off, pushed over
// to -Angle or beyond it is on. It makes no call at start: a lever authored on turns off, with its
// sound, on its first frame (it starts leaning back), telling its targets.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/objects/switches/Switch.h"

namespace Game {

class SwitchHandle : public Switch {
public:
    static constexpr float Angle = 55;       // degrees either side of upright where it flips
    static constexpr float StartAngle = 60;  // where the lever is put when the level starts

    [[nodiscard]] rq::Rigidbody2D* Rigidbody() const { return _rigidbody.get(); }
    // The lever's z rotation folded onto (-180, 180].
    [[nodiscard]] float HandleAngle() const;

    static void Reflect(rq::TypeBuilder<SwitchHandle>& t);

protected:
    void Start() override;
    void Update() override;

private:
    rq::Ref<rq::Rigidbody2D> _rigidbody;
    rq::Ref<rq::GameObject> _tfHandle;
};

}  // namespace Game
