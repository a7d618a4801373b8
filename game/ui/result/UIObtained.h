// The obtained popup: lists what the player just received (coins, lives, skins), one item each.
//   UIObtained::Create(CoinReward(300));
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/GridLayoutGroup.h"
#include "framework/core/CacheComponent.h"
#include "game/data/ResourceValue.h"

namespace PFramework {
class PopupBehaviour;
}

namespace Game {

class UIObtained : public PFramework::CacheComponent {
public:
    // More values than this go on two lines.
    static constexpr size_t MaxSingleLine = 4;

    static void Reflect(rq::TypeBuilder<UIObtained>& t);

    // Open the popup from TemplateFactory's obtained template (null when it cannot be made).
    static void Create(const ResourceValue& value);
    static PFramework::PopupBehaviour* Create(const std::vector<ResourceValue>& values);

    void Construct(const std::vector<ResourceValue>& values);
    void AddItem(const ResourceValue& value);
    [[nodiscard]] rq::GridLayoutGroup* Grid() const { return _grid.get(); }

    rq::Ref<rq::GameObject> _tfContent;
    rq::Ref<rq::GameObject> _objItemTemplate;

protected:
    void Awake() override;

private:
    rq::Ref<rq::GridLayoutGroup> _grid;
};

}  // namespace Game
