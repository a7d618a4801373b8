// The skin panel of the shop: one page of skin buttons per catalogue group, one page shown at a
// time. Once its first frame is over (every button listening) it focuses the selected skin.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "framework/core/CacheComponent.h"

namespace Game {

class UIShopSkin : public PFramework::CacheComponent {
public:
    static void Reflect(rq::TypeBuilder<UIShopSkin>& t);

    void SetEnabled(bool enabled);
    // Shows only the page of group `groupIndex`.
    void ToggleGroup(int groupIndex);
    [[nodiscard]] int GroupShown() const { return _groupShown; }
    [[nodiscard]] const std::vector<rq::Ref<rq::GameObject>>& Groups() const { return _objGroups; }

    rq::Ref<rq::GameObject> _objGroup;  // the group page template
    rq::Ref<rq::GameObject> _tfRoot;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    // The panel may be asked for a group before it was first shown (and so created).
    void Build();

    std::vector<rq::Ref<rq::GameObject>> _objGroups;
    int _groupShown = 0;
    bool _built = false;
    bool _focusSent = false;
};

}  // namespace Game
