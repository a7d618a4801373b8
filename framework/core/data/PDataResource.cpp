/*
 * Persists three integer counters and hands out the holder for a resource type. The first lookup
 * loads the block, and Init() then gives a holder of 0 to any counter the file lacked.
 */
#include "framework/core/data/PDataResource.h"

namespace PFramework {

void PDataResource::Reflect(rq::TypeBuilder<PDataResource>& t) {
    t.Field("_resourceCoin", &PDataResource::_resourceCoin)
        .Field("_resourceGem", &PDataResource::_resourceGem)
        .Field("_resourceLive", &PDataResource::_resourceLive);
}

void PDataResource::Init() {
    PDataBlock::Init();
    // Only empty holders are filled, so an amount read from the file survives.
    if (!_resourceCoin) _resourceCoin = std::make_shared<PData<int>>(0);
    if (!_resourceGem) _resourceGem = std::make_shared<PData<int>>(0);
    if (!_resourceLive) _resourceLive = std::make_shared<PData<int>>(0);
}

PData<int>* PDataResource::GetResourceData(PResourceType type) {
    switch (type) {
        case PResourceType::Coin: return Instance()._resourceCoin.get();
        case PResourceType::Gem: return Instance()._resourceGem.get();
        case PResourceType::Live: return Instance()._resourceLive.get();
        default: return nullptr;
    }
}

}  // namespace PFramework

RQ_RECORD(PFramework::PDataResource, void)
