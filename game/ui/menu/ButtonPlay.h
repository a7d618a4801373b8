// The menu's Play button: starts the current level.
#pragma once

#include "framework/ui/ButtonBase.h"

namespace Game {

class ButtonPlay : public PFramework::ButtonBase {
public:
    static void Reflect(rq::TypeBuilder<ButtonPlay>&) {}

protected:
    void Button_OnClicked() override;
};

}  // namespace Game
