/*
 * Turns a press into a rewarded-video request, or into a message when no video is ready. The
 * outcome returns through AdsManager to the virtual AdManager_OnReward, which passes it on to
 * OnReward and which subclasses extend.
 */
#include "game/services/ButtonVideoAd.h"

#include "game/data/GameConstant.h"
#include "game/services/AdsManager.h"

namespace Game {

void ButtonVideoAd::Reflect(rq::TypeBuilder<ButtonVideoAd>& t) {
    t.Field("_location", &ButtonVideoAd::_location).Field("_btnName", &ButtonVideoAd::_btnName);
}

void ButtonVideoAd::Button_OnClicked() {
    if (AdsManager::IsVideoReady()) {
        // The outcome arrives after the advert closed; the button may be gone by then.
        rq::Ref<ButtonVideoAd> self(this);
        AdsManager::ShowVideo(rq::Delegate<bool>::Lambda(this, this,
                                                         [self](bool rewarded) {
                                                             if (ButtonVideoAd* b = self.get()) b->AdManager_OnReward(rewarded);
                                                         }),
                              _location, _btnName);
        AnalyticsManager::AdsRewardVideoClick(_location, _btnName);
        return;
    }
    // The flag is not reset here, so repeated presses without a video count as one click, while
    // the message is shown each time.
    if (!_isClicked) AnalyticsManager::AdsRewardVideoClick(_location, _btnName);
    _isClicked = true;
    if (_messageSink) _messageSink(GameConstant::MsgVideoAdsNotReady);
}

void ButtonVideoAd::AdManager_OnReward(bool rewarded) { OnReward.Invoke(rewarded); }

}  // namespace Game

RQ_COMPONENT(Game::ButtonVideoAd, PFramework::ButtonBase)
