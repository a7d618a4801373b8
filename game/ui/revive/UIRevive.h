// The revive offer: a countdown ring runs down while the player may watch a video to continue.
// Reports once, when the popup has closed, whether the video was rewarded.
#pragma once

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "framework/core/CacheComponent.h"
#include "framework/core/Callback.h"
#include "game/level/IReviveOffer.h"

namespace rq {
class Image;
}
namespace PFramework {
class PopupBehaviour;
}

namespace Game {

class ButtonVideoAd;

class UIRevive : public PFramework::CacheComponent, public IReviveOffer {
public:
    PFramework::Callback<bool> OnRevive;
    [[nodiscard]] PFramework::Callback<bool>& ReviveCallback() override { return OnRevive; }

    [[nodiscard]] bool ReviveSuccess() const { return _reviveSuccess; }
    [[nodiscard]] bool CountdownRunning() const { return _tween.IsPlaying(); }
    [[nodiscard]] ButtonVideoAd* VideoButton() const { return _btnVideo.get(); }

    static void Reflect(rq::TypeBuilder<UIRevive>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Popup_OnShow();
    void Popup_OnClose();
    void Popup_OnClosed();
    void BtnVideo_OnClicked();
    void BtnVideo_OnReward(bool success);
    void TimeUp();

    rq::Ref<ButtonVideoAd> _btnVideo;
    rq::Ref<rq::Image> _imgCountDown;
    float _duration = 4;
    bool _reviveSuccess = false;
    bool _reported = false;
    rq::Tween _tween;
    rq::Ref<PFramework::PopupBehaviour> _popupBehaviour;
};

}  // namespace Game
