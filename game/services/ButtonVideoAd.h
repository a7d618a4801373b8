// A watch-a-video button: asks for a rewarded video when one is ready and hands the outcome to the
// panel that owns it (OnReward); without a video it shows "No video available at the moment.".
#pragma once

#include <string>

#include "framework/core/Callback.h"
#include "framework/ui/ButtonBase.h"
#include "game/services/AnalyticsManager.h"

namespace Game {

class ButtonVideoAd : public PFramework::ButtonBase {
public:
    PFramework::Callback<bool> OnReward;

    [[nodiscard]] AnalyticsManager::ButtonName BtnName() const { return _btnName; }
    void SetBtnName(AnalyticsManager::ButtonName name) { _btnName = name; }
    [[nodiscard]] AnalyticsManager::Location Location() const { return _location; }

    // The interface layer shows service messages (this layer cannot reach it directly).
    using MessageSink = void (*)(const std::string& msg);
    static void SetMessageSink(MessageSink sink) { _messageSink = sink; }

    static void Reflect(rq::TypeBuilder<ButtonVideoAd>& t);

protected:
    void Button_OnClicked() override;
    virtual void AdManager_OnReward(bool rewarded);

private:
    static inline MessageSink _messageSink = nullptr;

    AnalyticsManager::Location _location = AnalyticsManager::Location::Popup_Revive;
    AnalyticsManager::ButtonName _btnName = AnalyticsManager::ButtonName::Default;
    bool _isClicked = false;
};

}  // namespace Game
