// The wallet of countable resources, persisted as "PFramework.PDataResource". Nothing clamps:
// callers check affordability before spending.
#pragma once

#include <memory>

#include "framework/core/data/FieldTraitsExtra.h"
#include "framework/core/data/PData.h"
#include "framework/core/data/PDataBlock.h"
#include "framework/core/data/PResourceType.h"

namespace PFramework {

class PDataResource : public PDataBlock<PDataResource> {
public:
    static void Reflect(rq::TypeBuilder<PDataResource>& t);
    void Init() override;

    // The holder for Coin, Gem or Live; null for Free and any other value.
    [[nodiscard]] static PData<int>* GetResourceData(PResourceType type);

    std::shared_ptr<PData<int>> _resourceCoin;
    std::shared_ptr<PData<int>> _resourceGem;
    std::shared_ptr<PData<int>> _resourceLive;
};

}  // namespace PFramework
