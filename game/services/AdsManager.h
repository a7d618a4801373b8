// Rewarded videos and the menu banner, over the ad network of the platform layer.
#pragma once

#include "framework/core/Callback.h"
#include "game/services/AnalyticsManager.h"

namespace Game {

class IAdsManager {
public:
    virtual ~IAdsManager() = default;
    virtual void ShowVideo(PFramework::Callback<bool> onReward) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    [[nodiscard]] virtual bool IsVideoReady() = 0;
    [[nodiscard]] virtual bool IsShowAds() const = 0;
};

// The one implementation: the ad-mediation service. Its outcome reaches the caller exactly once.
class AdsMediation : public IAdsManager {
public:
    // The service's application key: a setting, never a constant in code.
    static inline std::string ID;

    AdsMediation();
    ~AdsMediation() override;
    void ShowVideo(PFramework::Callback<bool> onReward) override;
    void ShowBanner() override;
    void HideBanner() override;
    [[nodiscard]] bool IsVideoReady() override;
    [[nodiscard]] bool IsShowAds() const override { return isShowing; }
    // Advances the pending delivery (real seconds).
    void Tick(float realSeconds);

private:
    void VideoRewarded() { _videoRewarded = true; }
    void VideoClosed();
    void VideoShowFailed();
    void GamePaused(bool paused);
    void Deliver();

    bool _videoRewarded = false;
    PFramework::Callback<bool> _onVideoRewarded;
    float _rewardedDelay = -1;  // seconds left before the outcome is delivered; negative: none pending
    bool isShowing = false;
};

class AdsManager {
public:
    static inline PFramework::Callback<bool> OnVideoRewarded;

    static void RuntimeInit();
    static void Shutdown();
    static void ShowVideo(PFramework::Callback<bool> onReward, AnalyticsManager::Location location,
                          AnalyticsManager::ButtonName btnName);
    [[nodiscard]] static bool IsVideoReady();
    static void ShowBanner();
    static void HideBanner();
    [[nodiscard]] static bool IsShowing();
    [[nodiscard]] static AdsMediation* Implementation();
};

}  // namespace Game
