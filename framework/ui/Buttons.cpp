/*
 * Supplies the click actions of the ready-made buttons; ButtonBase finds the widget and calls
 * Button_OnClicked. The scene, popup and address actions pass straight on to the scene manager,
 * the popup helper or the application. The settings toggle also has a state to show: a click flips
 * the value in PDataSettings, then the marker is set from what is stored there.
 */
#include "framework/ui/Buttons.h"

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "framework/core/data/PDataSettings.h"
#include "framework/ui/PopupBehaviour.h"
#include "framework/ui/PopupHelper.h"

namespace PFramework {

void ButtonLoadScene::Reflect(rq::TypeBuilder<ButtonLoadScene>& t) { t.Field("_sceneIndex", &ButtonLoadScene::_sceneIndex); }

void ButtonLoadScene::Button_OnClicked() { rq::SceneManager::Get().LoadScene(_sceneIndex); }

void ButtonReloadScene::Button_OnClicked() {
    auto& sm = rq::SceneManager::Get();
    // Without an active scene the click does nothing.
    if (rq::Scene* s = sm.GetActiveScene()) sm.LoadScene(s->buildIndex());
}

void ButtonOpenPopup::Reflect(rq::TypeBuilder<ButtonOpenPopup>& t) { t.Field("_popup", &ButtonOpenPopup::_popup); }

void ButtonOpenPopup::Button_OnClicked() {
    PopupBehaviour* popup = PopupHelper::Create(_popup.get());
    // Listeners get the popup first, then the subclass hook.
    OnSpawnPopup.Invoke(popup);
    HandleSpawnPopup(popup);
}

void ButtonOpenURL::Reflect(rq::TypeBuilder<ButtonOpenURL>& t) { t.Field("_strURL", &ButtonOpenURL::_strURL); }

// The platform refuses anything that is not a web (or store) address.
void ButtonOpenURL::Button_OnClicked() { (void)rq::Application::OpenURL(_strURL); }

std::string ButtonRate::StoreUrl() { return "market://details?id=" + rq::Application::identifier(); }

void ButtonRate::Button_OnClicked() { (void)rq::Application::OpenURL(StoreUrl()); }

void ButtonToggleSettings::Reflect(rq::TypeBuilder<ButtonToggleSettings>& t) {
    t.Field("_objToggle", &ButtonToggleSettings::_objToggle).Field("_type", &ButtonToggleSettings::_type);
}

bool ButtonToggleSettings::IsOn() const {
    switch (_type) {
        // Counts as on only when both are on, so with music on and sound off a click turns both
        // on, and the next turns both off.
        case Type::Audio: return PDataSettings::MusicEnabled() && PDataSettings::SoundEnabled();
        case Type::Music: return PDataSettings::MusicEnabled();
        case Type::Sound: return PDataSettings::SoundEnabled();
        case Type::Vibration: return PDataSettings::VibrationEnabled();
    }
    // Reached only by a value outside the enum, for which SetIsOn changes nothing either.
    return false;
}

void ButtonToggleSettings::SetIsOn(bool on) const {
    switch (_type) {
        case Type::Audio:
            PDataSettings::SetMusicEnabled(on);
            PDataSettings::SetSoundEnabled(on);
            break;
        case Type::Music: PDataSettings::SetMusicEnabled(on); break;
        case Type::Sound: PDataSettings::SetSoundEnabled(on); break;
        case Type::Vibration: PDataSettings::SetVibrationEnabled(on); break;
    }
}

void ButtonToggleSettings::Refresh() {
    // The marker is optional. It is updated only here, so a setting changed elsewhere needs
    // another Refresh to show.
    if (rq::GameObject* marker = _objToggle.get()) marker->SetActive(IsOn());
}

void ButtonToggleSettings::Awake() {
    // The base hooks the click; without this call the button would not react.
    ButtonBase::Awake();
    Refresh();
}

void ButtonToggleSettings::Button_OnClicked() {
    SetIsOn(!IsOn());
    Refresh();
}

}  // namespace PFramework

RQ_COMPONENT(PFramework::ButtonLoadScene, PFramework::ButtonBase)
RQ_COMPONENT(PFramework::ButtonReloadScene, PFramework::ButtonBase)
RQ_COMPONENT(PFramework::ButtonOpenPopup, PFramework::ButtonBase)
RQ_COMPONENT(PFramework::ButtonOpenURL, PFramework::ButtonBase)
RQ_COMPONENT(PFramework::ButtonRate, PFramework::ButtonBase)
RQ_COMPONENT(PFramework::ButtonToggleSettings, PFramework::ButtonBase)
