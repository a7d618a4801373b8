// The menu controller. Entered after a level run it shows the run's result panel first and brings
// the menu in a moment later (longer after a win); entered fresh it brings the menu in at once.
// Once the menu is in, at most one extra popup follows shortly: the daily reward, or the rate
// prompt on the levels the configuration names. The back key asks whether to quit when no popup
// is open (an open popup handles it itself). The stored result is cleared when the menu goes, so
// each result is shown once.
#pragma once

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "framework/core/CacheComponent.h"

namespace Game {

class UILevelResult;
class UIMenuAnimation;
class UIMenuPlayer;

class UIMenu : public PFramework::CacheComponent {
public:
    static void Reflect(rq::TypeBuilder<UIMenu>& t);

    void ShowMenu();
    void InitExtraPopup();
    void RateGame();
    // Whether the rate prompt is due on this level: from `rateIndex` on, every `repeat` levels;
    // a repeat of 0 means only at `rateIndex`, a negative one every level from there.
    [[nodiscard]] static bool IsRateDue(int levelIndex, int rateIndex, int repeat, bool rated);
    [[nodiscard]] bool HasPendingCall() const { return _tween.IsActive(); }

    rq::Ref<UIMenuAnimation> _menuAnimation;
    rq::Ref<UILevelResult> _levelResult;
    rq::Ref<UIMenuPlayer> _menuPlayer;
    // The question the back key asks ("Quit the game?").
    rq::Ref<rq::GameObject> _popupQuit;
    float _extraPopupDelay = 0.5f;
    float _levelResultWinDelay = 1.5f;
    float _levelResultLoseDelay = 0.75f;

protected:
    // Every object of the menu has been created by then (the play area has chosen its buttons).
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void ExtraPopup();
    void OnQuitAnswer(bool quit);

    rq::Tween _tween;
    // A popup was open at the end of the last frame: a back press this frame was its to take, even
    // if it is gone already (a popup without a closing animation is gone at once).
    bool _popupWasOpen = false;
};

}  // namespace Game
