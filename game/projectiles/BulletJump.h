// A lobbed shot: one physics hop of a given height onto a destination, its picture turned along
// the flight.
#pragma once

#include "engine/tween/Tween.h"
#include "game/projectiles/Bullet.h"

namespace Game {

class BulletJump : public Bullet {
public:
    // Drops any flight under way and hops from where it is to `destination` (x, y), `power` high,
    // in `duration` seconds.
    void Construct(rq::Vector3 destination, float power, float duration);

    [[nodiscard]] bool Flying() const { return _tween.IsActive(); }

    static void Reflect(rq::TypeBuilder<BulletJump>& t);

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    rq::Ref<rq::GameObject> _tfRenderer;
    rq::Tween _tween;
    rq::Vector3 _lastpos;
};

}  // namespace Game
