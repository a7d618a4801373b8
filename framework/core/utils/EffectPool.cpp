/*
 * Plays one effect template through a pool or by plain copying. Init makes that choice from the
 * template's AutoDestructObject, and Play follows it through `pool_`, where null means a fresh
 * copy, so Init has to come first.
 */
#include "framework/core/utils/EffectPool.h"

#include "engine/render/ParticleSystem.h"

namespace PFramework {

void EffectPool::Init(const rq::GameObject* effect, int prewarm) {
    effect_ = const_cast<rq::GameObject*>(effect);
    // Dropped first, so that a second Init with an effect that is not pooled leaves Play no old
    // pool to draw from.
    pool_.reset();
    const auto* ends = effect ? effect->GetComponent<AutoDestructObject>() : nullptr;
    if (ends && ends->DeactiveOnly()) pool_ = std::make_unique<BasePool<AutoDestructObject>>(effect, nullptr, prewarm);
}

rq::GameObject* EffectPool::Play(rq::Vector3 position, rq::Quaternion rotation) {
    const rq::GameObject* effect = effect_.get();
    if (!effect) return nullptr;
    if (!pool_) return rq::Instantiate(effect, position, rotation);
    AutoDestructObject* copy = pool_->GetItem();
    if (!copy) return nullptr;
    copy->transform()->SetPositionAndRotation(position, rotation);
    // A reused copy starts its burst again from where it now stands.
    if (auto* ps = copy->GetComponent<rq::ParticleSystem>()) {
        ps->Stop(true);
        ps->Play();
    }
    return copy->gameObject();
}

}  // namespace PFramework
