/*
 * Mirrors the scripted network's state on screen. Update polls it every frame, shows or hides the
 * panel to match and refreshes the countdown. The close button only tells the network to stop; the
 * panel follows on a later Update. The startup block at the end creates the one screen from its
 * template.
 */
#include "game/services/AdStandIn.h"

#include <cmath>
#include <string>

#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Startup.h"
#include "engine/platform/AdNetwork.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Game {

void AdStandIn::Reflect(rq::TypeBuilder<AdStandIn>& t) {
    t.Field("_panel", &AdStandIn::_panel)
        .Field("_txtCountdown", &AdStandIn::_txtCountdown)
        .Field("_btnClose", &AdStandIn::_btnClose);
}

// Null when there is no network or it is of another kind; callers then treat it as no video
// playing.
rq::ScriptedAdNetwork* AdStandIn::Network() { return dynamic_cast<rq::ScriptedAdNetwork*>(rq::Ads::Network()); }

std::string AdStandIn::CountdownText(float remaining) {
    if (remaining <= 0) return "Reward earned!";
    // Rounds up, so 2.3 s left reads 3 and 0.4 s reads 1; a zero is not shown before the reward
    // text replaces it.
    return "Reward in " + std::to_string(static_cast<int>(std::ceil(remaining)));
}

void AdStandIn::Awake() {
    if (rq::Button* close = _btnClose.get()) close->onClick.Add(rq::Delegate<>::Bind(this, &AdStandIn::Close));
    if (_panel) _panel->SetActive(false);
}

void AdStandIn::OnDestroy() {
    if (rq::Button* close = _btnClose.get()) close->onClick.Remove(rq::Delegate<>::Bind(this, &AdStandIn::Close));
}

bool AdStandIn::Showing() const { return _panel && _panel->activeSelf(); }

void AdStandIn::Close() {
    if (rq::ScriptedAdNetwork* n = Network()) n->CloseNow();
}

void AdStandIn::Update() {
    rq::ScriptedAdNetwork* n = Network();
    bool on = n && n->videoOnScreen();
    if (_panel && _panel->activeSelf() != on) _panel->SetActive(on);
    if (!on || !_txtCountdown) return;
    // The text changes once a second, not every frame.
    int second = static_cast<int>(std::ceil(n->remaining()));
    // Going from 2.9 to 2.1 s keeps 3 and leaves the text alone; reaching 1.9 s gives 2 and
    // rewrites it.
    if (second == _shownSecond) return;
    _shownSecond = second;
    _txtCountdown->SetText(CountdownText(n->remaining()));
}

}  // namespace Game

RQ_COMPONENT(Game::AdStandIn, PFramework::CacheComponent)

// Only a window has a screen for the advert; it survives scene loads like the ad service itself.
RQ_STARTUP(AdStandIn, rq::StartupPhase::AfterSceneLoad, 20, [] {
    rq::Engine* engine = rq::Engine::Current();
    if (!engine || engine->config().headless) return;
    rq::GameObject* source = rq::ContentLoader::TryLoadTemplate(Game::AdStandIn::TemplateName);
    if (!source) return;
    rq::GameObject* screen = rq::Instantiate(source);
    if (screen) rq::DontDestroyOnLoad(screen);
})
