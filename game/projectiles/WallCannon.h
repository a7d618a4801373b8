// A cannon fixed to a wall, ground or ceiling, firing straight shots along its up axis in a
// pattern that repeats forever: each positive value of `_values` is a pause of that many seconds,
// each value of 0 or less a shot (the recoil starts, and the bullet leaves AnimationDelay later).
#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"
#include "framework/core/CacheComponent.h"
#include "framework/core/audio/BasePool.h"

namespace PFramework {
class AutoSequence;
}

namespace Game {

class BulletLinear;

class WallCannon : public PFramework::CacheComponent {
public:
    static constexpr float AnimationDelay = 0.2f;

    [[nodiscard]] const PFramework::BasePool<BulletLinear>* BulletPool() const { return _bulletPool.get(); }
    // The world point shots leave from.
    [[nodiscard]] rq::Vector3 Muzzle();
    // Seconds of one run of the pattern.
    [[nodiscard]] float LoopDuration() const;

    static void Reflect(rq::TypeBuilder<WallCannon>& t);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Recoil();
    void Fire();

    rq::Ref<rq::GameObject> _objBulletTemplate;
    std::vector<float> _values;
    rq::Vector3 _spawnOffset;
    float _shootDelay = 0;
    rq::Sequence _sequence;
    rq::Ref<PFramework::AutoSequence> _autoSequence;
    std::unique_ptr<PFramework::BasePool<BulletLinear>> _bulletPool;
};

}  // namespace Game
