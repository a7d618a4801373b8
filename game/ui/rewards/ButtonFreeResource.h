// Opens the free-resource popup offering its own amount ("Free coins", "Free lives").
#pragma once

#include "framework/core/data/PResourceValue.h"
#include "framework/ui/Buttons.h"

namespace Game {

class ButtonFreeResource : public PFramework::ButtonOpenPopup {
public:
    static void Reflect(rq::TypeBuilder<ButtonFreeResource>& t);

    // An amount of 0 offers the menu's configured video reward for the type.
    PFramework::PResourceValue _resourceValue;

    [[nodiscard]] PFramework::PResourceValue Offer() const;

protected:
    void HandleSpawnPopup(PFramework::PopupBehaviour* popup) override;
};

}  // namespace Game
