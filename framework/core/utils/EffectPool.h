// One effect template shown again and again at different places. An effect that only deactivates
// when done is pooled: its copies are made once and burst again at every use, so playing it makes
// no object during play. Any other effect is copied afresh each time.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "framework/core/audio/BasePool.h"
#include "framework/core/utils/AutoDestructObject.h"

namespace PFramework {

class EffectPool {
public:
    // `prewarm` copies are made now when the effect is pooled; none at all without an effect.
    void Init(const rq::GameObject* effect, int prewarm);
    // A copy of the effect at `position` with `rotation`, its particles started again; null
    // without an effect.
    rq::GameObject* Play(rq::Vector3 position, rq::Quaternion rotation);

    [[nodiscard]] bool Pooled() const { return pool_ != nullptr; }
    // The copies, when pooled.
    [[nodiscard]] const BasePool<AutoDestructObject>* Pool() const { return pool_.get(); }

private:
    rq::Ref<rq::GameObject> effect_;
    std::unique_ptr<BasePool<AutoDestructObject>> pool_;
};

}  // namespace PFramework
