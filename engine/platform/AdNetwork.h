// The ad-mediation service as the game sees it: a rewarded video and a banner, with the service's
// notifications delivered on the main thread.
//
// Which network serves a run is a setting ("--ads MODE"): on the desktop the stand-in shows a
// full-screen advert with a countdown and a close button; headless runs and tests use the scripted
// network, whose availability and outcome follow the mode:
//   always   a video is always ready and watching it to the end pays the reward
//   never    no video is ever ready
//   decline  a video is ready, but it is closed early: no reward
//   fail     a video is ready, but showing it fails
#pragma once

#include <memory>
#include <string>

#include "engine/core/Callback.h"

namespace rq {

enum class AdMode { Always, Never, Decline, Fail };
bool ParseAdMode(const std::string& text, AdMode& out);

class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    virtual void Initialise(const std::string& appKey) = 0;
    virtual void ValidateIntegration() {}
    virtual void LoadBanner() = 0;
    virtual void ShowRewardedVideo() = 0;
    [[nodiscard]] virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    // Advances time-based behaviour; called once per frame with real (unscaled) seconds.
    virtual void Tick(float realSeconds) { (void)realSeconds; }
    [[nodiscard]] virtual bool bannerVisible() const = 0;
    [[nodiscard]] virtual bool videoOnScreen() const = 0;

    Callback<> onVideoRewarded;
    Callback<> onVideoClosed;
    Callback<> onVideoShowFailed;
    Callback<> onBannerLoaded;
    Callback<> onBannerLoadFailed;
};

// Plays "videos" on a clock: a video lasts `videoSeconds` of real time, then (by the mode) reports
// a reward and a close, only a close, or a show failure.
class ScriptedAdNetwork : public AdNetwork {
public:
    explicit ScriptedAdNetwork(AdMode mode = AdMode::Always, float videoSeconds = 1.0f)
        : mode_(mode), videoSeconds_(videoSeconds) {}
    void Initialise(const std::string& appKey) override { appKey_ = appKey; }
    void LoadBanner() override;
    void ShowRewardedVideo() override;
    [[nodiscard]] bool IsRewardedVideoAvailable() const override { return mode_ != AdMode::Never; }
    void DisplayBanner() override { banner_ = true; }
    void HideBanner() override { banner_ = false; }
    void Tick(float realSeconds) override;
    [[nodiscard]] bool bannerVisible() const override { return banner_; }
    [[nodiscard]] bool videoOnScreen() const override { return playing_; }

    void SetMode(AdMode m) { mode_ = m; }
    [[nodiscard]] AdMode mode() const { return mode_; }
    [[nodiscard]] int videosShown() const { return shown_; }
    [[nodiscard]] float remaining() const { return remaining_; }
    // The viewer closes the advert now (the desktop close button; a decline).
    void CloseNow();

protected:
    AdMode mode_;
    float videoSeconds_;
    std::string appKey_;
    bool banner_ = false;
    bool playing_ = false;
    float remaining_ = 0;
    int shown_ = 0;
};

namespace Ads {
// The network of this run, made by the platform plugin from "--ads" (default: always).
AdNetwork* Network();
void SetNetwork(std::unique_ptr<AdNetwork> network);
}  // namespace Ads

}  // namespace rq
