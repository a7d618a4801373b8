// The menu's lives bar: a wallet counter for lives that shows the unlimited marker in place of
// its number.
#pragma once

#include "framework/ui/PResourceBarUI.h"

namespace Game {

class BarLiveUI : public PFramework::PResourceBarUI {
public:
    BarLiveUI() { _type = PFramework::PResourceType::Live; }
    static void Reflect(rq::TypeBuilder<BarLiveUI>& t);

    rq::Ref<rq::GameObject> _objUnlimitedLive;

protected:
    void Start() override;
};

}  // namespace Game
