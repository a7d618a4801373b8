// The settings popup, which is also the in-game pause panel: the same toggles, with the menu's
// row (rate, clear data, the developer's unlock-all) in the menu and the game's row (home, replay,
// resume) anywhere else. Home reports the level as quit; going home is the button's own job.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/CacheComponent.h"

namespace Game {

class UISettings : public PFramework::CacheComponent {
public:
    static void Reflect(rq::TypeBuilder<UISettings>& t);

    [[nodiscard]] static const char* TitleFor(bool inMenu) { return inMenu ? "SETTINGS" : "PAUSE"; }

    rq::Ref<rq::GameObject> _objBottomGame;
    rq::Ref<rq::GameObject> _objBottomMenu;
    rq::Ref<rq::Text> _txtTitle;
    rq::Ref<rq::Button> _btnHome;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BtnHome_OnClick();
};

}  // namespace Game
