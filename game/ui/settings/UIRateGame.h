// The rate prompt. Bad only closes it, so the prompt comes back at the next matching level; good
// closes it, remembers the game as rated for good and runs the store's review flow, which goes on
// after the popup has gone.
#pragma once

#include "engine/ui/Button.h"
#include "framework/core/CacheComponent.h"
#include "framework/ui/PopupBehaviour.h"

namespace Game {

class UIRateGame : public PFramework::CacheComponent {
public:
    static void Reflect(rq::TypeBuilder<UIRateGame>& t);

    void RateGameStore();
    void BtnRateGood_OnClick();
    void BtnRateBad_OnClick();

    rq::Ref<rq::Button> _btnRateGood;
    rq::Ref<rq::Button> _btnRateBad;
    rq::Ref<PFramework::PopupBehaviour> _popup;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ClosePopup();
};

}  // namespace Game
