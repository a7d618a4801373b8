#include "engine/platform/AdNetwork.h"

#include "engine/core/Engine.h"
#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "engine/core/Plugins.h"
#include "engine/core/Time.h"

namespace rq {

bool ParseAdMode(const std::string& text, AdMode& out) {
    if (text == "always") out = AdMode::Always;
    else if (text == "never") out = AdMode::Never;
    else if (text == "decline") out = AdMode::Decline;
    else if (text == "fail") out = AdMode::Fail;
    else return false;
    return true;
}

void ScriptedAdNetwork::LoadBanner() { onBannerLoaded.Invoke(); }

void ScriptedAdNetwork::ShowRewardedVideo() {
    if (mode_ == AdMode::Never || mode_ == AdMode::Fail) {
        onVideoShowFailed.Invoke();
        return;
    }
    ++shown_;
    playing_ = true;
    // A declined video is closed half way through.
    remaining_ = mode_ == AdMode::Decline ? videoSeconds_ * 0.5f : videoSeconds_;
}

void ScriptedAdNetwork::CloseNow() {
    if (!playing_) return;
    playing_ = false;
    remaining_ = 0;
    onVideoClosed.Invoke();
}

void ScriptedAdNetwork::Tick(float realSeconds) {
    if (!playing_) return;
    remaining_ -= realSeconds;
    if (remaining_ > 0) return;
    playing_ = false;
    if (mode_ == AdMode::Always) onVideoRewarded.Invoke();
    onVideoClosed.Invoke();
}

namespace {
std::unique_ptr<AdNetwork>& Current() {
    static std::unique_ptr<AdNetwork> n;
    return n;
}

// Drives the network's clock from the frame loop, on real time so adverts run while paused.
class AdClock : public EngineSystem {
public:
    void Update() override {
        if (auto* n = Ads::Network()) n->Tick(Time::unscaledDeltaTime());
    }
};
AdClock g_clock;
}  // namespace

namespace Ads {
AdNetwork* Network() { return Current().get(); }
void SetNetwork(std::unique_ptr<AdNetwork> network) { Current() = std::move(network); }
}  // namespace Ads

}  // namespace rq

RQ_PLUGIN(ads, 20, [](rq::Engine& engine, const rq::AppOptions& options) {
    rq::AdMode mode = rq::AdMode::Always;
    std::string text = options.Get("ads", "always");
    // The app refuses a bad mode on its command line; a hand-made option list fails the run too.
    if (!rq::ParseAdMode(text, mode)) {
        rq::Log::Error("unknown --ads mode \"" + text + "\"; using always");
        rq::Failures::Report(rq::Failure::Usage);
    }
    // Headless runs get the scripted network; the window's stand-in screen is drawn by the game.
    rq::Ads::SetNetwork(std::make_unique<rq::ScriptedAdNetwork>(mode, options.headless ? 1.0f : 5.0f));
    engine.AddSystem(&rq::g_clock, 250);
}, [] { rq::Ads::SetNetwork(nullptr); });
