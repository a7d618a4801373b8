// The ready-made buttons: scenes, popups, web and store addresses, settings toggles.
#pragma once

#include <string>

#include "framework/core/Callback.h"
#include "framework/ui/ButtonBase.h"

namespace PFramework {

class PopupBehaviour;

class ButtonLoadScene : public ButtonBase {
public:
    static void Reflect(rq::TypeBuilder<ButtonLoadScene>& t);
    // An index of the kind Scene::buildIndex() returns, since ButtonReloadScene passes that to the
    // same LoadScene.
    int _sceneIndex = 0;

protected:
    void Button_OnClicked() override;
};

// Looks up the active scene at click time, so it has no field to set and Reflect is empty.
class ButtonReloadScene : public ButtonBase {
public:
    static void Reflect(rq::TypeBuilder<ButtonReloadScene>&) {}

protected:
    void Button_OnClicked() override;
};

// Asks PopupHelper for a popup on each click and hands the result to outside listeners and to
// subclasses.
class ButtonOpenPopup : public ButtonBase {
public:
    static void Reflect(rq::TypeBuilder<ButtonOpenPopup>& t);
    Callback<PopupBehaviour*> OnSpawnPopup;
    rq::Ref<rq::GameObject> _popup;  // the popup template

protected:
    void Button_OnClicked() override;
    // Runs after OnSpawnPopup, so a subclass sees the popup as the listeners left it.
    virtual void HandleSpawnPopup(PopupBehaviour* popup) {}
};

class ButtonOpenURL : public ButtonBase {
public:
    static void Reflect(rq::TypeBuilder<ButtonOpenURL>& t);
    std::string _strURL;

protected:
    void Button_OnClicked() override;
};

// The address is built from the application's own identifier, so nothing is set per button.
class ButtonRate : public ButtonBase {
public:
    static void Reflect(rq::TypeBuilder<ButtonRate>&) {}
    // This application's store page: market://details?id=<package id>.
    [[nodiscard]] static std::string StoreUrl();

protected:
    void Button_OnClicked() override;
};

// Holds no copy of the setting: IsOn reads PDataSettings each time, and Audio stands for music and
// sound together.
class ButtonToggleSettings : public ButtonBase {
public:
    enum class Type { Audio = 0, Music = 1, Sound = 2, Vibration = 3 };
    static void Reflect(rq::TypeBuilder<ButtonToggleSettings>& t);

    [[nodiscard]] bool IsOn() const;
    // Const because it writes to PDataSettings, not to this object; the marker stays as it was
    // until Refresh.
    void SetIsOn(bool on) const;
    void Refresh();

    rq::Ref<rq::GameObject> _objToggle;  // shown while the setting is on
    Type _type = Type::Audio;

protected:
    void Awake() override;
    void Button_OnClicked() override;
};

}  // namespace PFramework

RQ_ENUM_NAMES(PFramework::ButtonToggleSettings::Type, {"Audio", PFramework::ButtonToggleSettings::Type::Audio},
              {"Music", PFramework::ButtonToggleSettings::Type::Music},
              {"Sound", PFramework::ButtonToggleSettings::Type::Sound},
              {"Vibration", PFramework::ButtonToggleSettings::Type::Vibration})
