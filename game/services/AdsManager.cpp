/*
 * A static facade over a single AdsMediation, which RuntimeInit creates and Shutdown destroys. A
 * video request passes from the facade, which wraps the caller's callback, to the mediation, which
 * stores it and asks the network. The network's events then record the reward and start a short
 * delay. An engine system ticks that delay down, and Deliver hands the outcome to the stored
 * callback.
 */
#include "game/services/AdsManager.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Plugins.h"
#include "engine/core/Startup.h"
#include "engine/core/Time.h"
#include "engine/platform/AdNetwork.h"
#include "framework/core/PGameMaster.h"

namespace Game {

namespace {
// Built on first use, so it does not depend on the order of static initialisation. While it is
// empty, the facade's queries answer false and its banner calls do nothing.
std::unique_ptr<AdsMediation>& Impl() {
    static std::unique_ptr<AdsMediation> impl;
    return impl;
}
// The outcome of a closed video is delivered 0.5 s later, on real time.
constexpr float kDeliveryDelay = 0.5f;
}  // namespace

AdsMediation::AdsMediation() {
    rq::AdNetwork* n = rq::Ads::Network();
    if (!n) return;
    // ID must be filled in by now; the plugin block at the end takes it from the options.
    n->Initialise(ID);
    n->ValidateIntegration();
    n->onVideoRewarded.Add(rq::Delegate<>::Bind(this, &AdsMediation::VideoRewarded));
    n->onVideoClosed.Add(rq::Delegate<>::Bind(this, &AdsMediation::VideoClosed));
    n->onVideoShowFailed.Add(rq::Delegate<>::Bind(this, &AdsMediation::VideoShowFailed));
    n->LoadBanner();
    PFramework::PGameMaster::OnGamePaused.Add(rq::Delegate<bool>::Bind(this, &AdsMediation::GamePaused));
}

AdsMediation::~AdsMediation() {
    // The delegates are bound to this object, so they have to go before it does. The network may
    // be gone already, hence the check below.
    PFramework::PGameMaster::OnGamePaused.Remove(rq::Delegate<bool>::Bind(this, &AdsMediation::GamePaused));
    if (rq::AdNetwork* n = rq::Ads::Network()) {
        n->onVideoRewarded.Remove(rq::Delegate<>::Bind(this, &AdsMediation::VideoRewarded));
        n->onVideoClosed.Remove(rq::Delegate<>::Bind(this, &AdsMediation::VideoClosed));
        n->onVideoShowFailed.Remove(rq::Delegate<>::Bind(this, &AdsMediation::VideoShowFailed));
    }
}

void AdsMediation::ShowVideo(PFramework::Callback<bool> onReward) {
    // One video at a time: a new request replaces the remembered continuation.
    _videoRewarded = false;
    isShowing = true;
    _onVideoRewarded = std::move(onReward);
    _rewardedDelay = -1;
    // The state above is set first, so a failure reported from inside the call finds the new
    // callback in place. With no network the caller gets its answer before this method returns.
    if (rq::AdNetwork* n = rq::Ads::Network())
        n->ShowRewardedVideo();
    else
        VideoShowFailed();
}

bool AdsMediation::IsVideoReady() {
    rq::AdNetwork* n = rq::Ads::Network();
    return n && n->IsRewardedVideoAvailable();
}

void AdsMediation::ShowBanner() {
    if (rq::AdNetwork* n = rq::Ads::Network()) n->DisplayBanner();
}

void AdsMediation::HideBanner() {
    if (rq::AdNetwork* n = rq::Ads::Network()) n->HideBanner();
}

void AdsMediation::VideoClosed() {
    rq::Log::Error("Close Reward =======>");
    // A reward notice may still arrive after the close; it counts until the delivery.
    _rewardedDelay = kDeliveryDelay;
}

void AdsMediation::VideoShowFailed() {
    // Cancels a delivery that a close may have started, so Tick does not deliver again after this
    // one.
    _rewardedDelay = -1;
    Deliver();
}

void AdsMediation::GamePaused(bool paused) {
    if (rq::AdNetwork* n = rq::Ads::Network()) n->OnApplicationPause(paused);
}

void AdsMediation::Tick(float realSeconds) {
    if (_rewardedDelay < 0) return;
    // With 0.5 s pending and frames of 0.2 s the delay goes 0.3, 0.1, -0.1, and the third tick
    // delivers. The reset to -1 comes before Deliver, so it cannot disturb a new request made by
    // the callback.
    _rewardedDelay -= realSeconds;
    if (_rewardedDelay > 0) return;
    _rewardedDelay = -1;
    Deliver();
}

void AdsMediation::Deliver() {
    isShowing = false;
    // The callback is moved out and the member cleared before the call, so a callback that asks
    // for another video can store its successor without losing it here.
    PFramework::Callback<bool> cont = std::move(_onVideoRewarded);
    _onVideoRewarded.Clear();
    cont.Invoke(_videoRewarded);
}

void AdsManager::RuntimeInit() {
    if (!Impl()) Impl() = std::make_unique<AdsMediation>();
}

void AdsManager::Shutdown() { Impl().reset(); }

AdsMediation* AdsManager::Implementation() { return Impl().get(); }

void AdsManager::ShowVideo(PFramework::Callback<bool> onReward, AnalyticsManager::Location location,
                           AnalyticsManager::ButtonName btnName) {
    // Without the mediation the caller hears false at once, and neither OnVideoRewarded nor
    // analytics is told.
    if (!Impl()) {
        onReward.Invoke(false);
        return;
    }
    // Captures a copy of the callback, because the outcome usually comes after this method has
    // returned. The caller hears it first, then OnVideoRewarded, then analytics.
    PFramework::Callback<bool> continuation(rq::Delegate<bool>::Lambda(
        nullptr, nullptr, [onReward, location, btnName](bool reward) {
            onReward.Invoke(reward);
            OnVideoRewarded.Invoke(reward);
            AnalyticsManager::AdsRewardVideoEnd(location, btnName, reward);
        }));
    Impl()->ShowVideo(std::move(continuation));
}

bool AdsManager::IsVideoReady() { return Impl() && Impl()->IsVideoReady(); }
void AdsManager::ShowBanner() {
    if (Impl()) Impl()->ShowBanner();
}
void AdsManager::HideBanner() {
    if (Impl()) Impl()->HideBanner();
}
bool AdsManager::IsShowing() { return Impl() && Impl()->IsShowAds(); }

namespace {
class AdsDelivery : public rq::EngineSystem {
public:
    void Update() override {
        // Unscaled time keeps the delivery going while the game's time scale is zero.
        if (Impl()) Impl()->Tick(rq::Time::unscaledDeltaTime());
    }
};
AdsDelivery g_delivery;
}  // namespace

}  // namespace Game

RQ_PLUGIN(ads_facade, 21, [](rq::Engine& engine, const rq::AppOptions& options) {
    Game::AdsMediation::ID = options.Get("ads-app-key", "");
    engine.AddSystem(&Game::g_delivery, 251);
}, [] { Game::AdsManager::Shutdown(); });

// The ad mediation exists before anything can ask for an advert.
RQ_STARTUP(AdsRuntimeInit, rq::StartupPhase::AfterSceneLoad, 10, [] { Game::AdsManager::RuntimeInit(); });
