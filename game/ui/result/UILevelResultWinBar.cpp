/*
 * Runs a bar on which the needle's position sets a coin multiple. Awake turns the milestone widths
 * into boundaries and prepares a paused sweep, and StartIndicator sets it going. A click freezes
 * the needle, waits briefly and shows a video, whose outcome comes back to Video_OnReward. The
 * needle's own position is the state shared by label and payout: both pass it through RewardAt, so
 * the player gets the amount on display.
 */
#include "game/ui/result/UILevelResultWinBar.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/utils/PRandom.h"
#include "game/data/GameConstant.h"
#include "game/level/GameStatic.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/ui/hud/UINotificationText.h"
#include "game/ui/result/CoinReward.h"
#include "game/ui/result/UIObtained.h"

namespace Game {

namespace {
using Loc = AnalyticsManager::Location;
using Btn = AnalyticsManager::ButtonName;
// The pause between the click and the video, so the player sees where the needle stopped.
constexpr float kShowAdsDelay = 0.7f;
}  // namespace

void UILevelResultWinBar::Reflect(rq::TypeBuilder<UILevelResultWinBar>& t) {
    t.Field("_rtIndicator", &UILevelResultWinBar::_rtIndicator)
        .Field("_btnReward", &UILevelResultWinBar::_btnReward)
        .Field("_btnRewarded", &UILevelResultWinBar::_btnRewarded)
        .Field("_txtValue", &UILevelResultWinBar::_txtValue)
        .Field("_milestones", &UILevelResultWinBar::_milestones)
        .Field("_indicatorDuration", &UILevelResultWinBar::_indicatorDuration)
        .Field("_indicatorPadding", &UILevelResultWinBar::_indicatorPadding)
        .Method("StartIndicator", &UILevelResultWinBar::StartIndicator);
}

void UILevelResultWinBar::Awake() {
    if (rq::RectTransform* needle = _rtIndicator.get()) needle->gameObject()->SetActive(false);
    if (rq::Button* button = _btnReward.get())
        button->onClick.Add(rq::Delegate<>::Bind(this, &UILevelResultWinBar::BtnReward_OnClicked));
    const auto& result = GameStatic::LevelResult();
    // Set before the first IndicatorStep below, since the label multiplies this count.
    _coinRewardCount = result ? result->CoinCount() : 0;

    _milestoneValues.clear();
    float span = 0;
    for (size_t i = 0; i < _milestones.size(); ++i) {
        // The centre segment reaches one half width from 0, while the others add their full width
        // on each side. Half widths of 40, 60 and 60 give spans of 40, 160 and 280.
        span += (i == 0 ? 1.0f : 2.0f) * _milestones[i]._halfWidth;
        // The outer edge is left out because GetIndex treats everything past the last stored
        // boundary as the last segment. The example stores 40 and 160.
        if (i + 1 < _milestones.size()) _milestoneValues.push_back(span);
    }
    // The padding keeps the needle short of the bar's ends: a span of 280 with padding 10 sweeps
    // from -270 to 270.
    const float reach = span - _indicatorPadding;
    IndicatorStep(-reach);
    _tweenIndicator = rq::Tween::Virtual(-reach, reach, _indicatorDuration, [this](float x) { IndicatorStep(x); })
                          .SetEase(rq::Ease::InOutSine)
                          .SetLoops(-1, rq::LoopType::Yoyo)
                          .SetLink(this);
    // The sweep stays paused until StartIndicator, with the needle hidden at the left end.
    _tweenIndicator.Pause();
}

void UILevelResultWinBar::OnDestroy() {
    _tweenIndicator.Kill();
    _tweenShowAds.Kill();
}

int UILevelResultWinBar::GetIndex(float x) const {
    const float distance = std::fabs(x);
    // Boundaries belong to the outer segment because the comparison is strict. With 40 and 160
    // stored, x = -100 gives 1, x = 40 also gives 1 and x = 200 gives 2.
    for (size_t i = 0; i < _milestoneValues.size(); ++i)
        if (distance < _milestoneValues[i]) return static_cast<int>(i);
    // Without milestones this is -1, which RewardAt turns into a reward of 0.
    return static_cast<int>(_milestones.size()) - 1;
}

int UILevelResultWinBar::RewardAt(float x) const {
    const int index = GetIndex(x);
    return index < 0 ? 0 : _milestones[static_cast<size_t>(index)]._multiple * _coinRewardCount;
}

void UILevelResultWinBar::IndicatorStep(float x) {
    if (rq::RectTransform* needle = _rtIndicator.get()) {
        rq::Vector2 p = needle->anchoredPosition();
        needle->SetAnchoredPosition({x, p.y});
    }
    if (rq::Text* text = _txtValue.get()) text->SetText(PlusText(RewardAt(x)));
}

void UILevelResultWinBar::StartIndicator() {
    if (rq::RectTransform* needle = _rtIndicator.get()) needle->gameObject()->SetActive(true);
    // The second argument lets the paused tween play on from the random point.
    _tweenIndicator.Goto(PFramework::PRandom::Range(0.0f, 1.0f), true);
}

void UILevelResultWinBar::BtnReward_OnClicked() {
    if (_granted) return;
    // Stops the needle before anything else, since its position is read again when the video pays.
    _tweenIndicator.Pause();
    if (!AdsManager::IsVideoReady()) {
        // Clicks made while no video is ready are reported once at most; ShowVideo reports the
        // click that leads to a video.
        if (!_btnGetClicked) AnalyticsManager::AdsRewardVideoClick(Loc::Popup_LevelResult, Btn::Default);
        _btnGetClicked = true;
        UINotificationText::Push(GameConstant::MsgVideoAdsNotReady);
        return;
    }
    OnGetStart.Invoke();
    // A second click during the pause replaces the pending call, so the wait starts again and only
    // one video is opened.
    _tweenShowAds.Kill();
    _tweenShowAds = rq::Tween::DelayedCall(kShowAdsDelay, [this] { ShowVideo(); }, true).SetLink(this);
}

void UILevelResultWinBar::ShowVideo() {
    AnalyticsManager::AdsRewardVideoClick(Loc::Popup_LevelResult, Btn::Default);
    // The outcome arrives after the advert closed; the menu may be gone by then.
    rq::Ref<UILevelResultWinBar> self(this);
    AdsManager::ShowVideo(rq::Delegate<bool>::Lambda(this, this,
                                                     [self](bool rewarded) {
                                                         if (UILevelResultWinBar* bar = self.get())
                                                             bar->Video_OnReward(rewarded);
                                                     }),
                          Loc::Popup_LevelResult, Btn::Default);
}

void UILevelResultWinBar::Video_OnReward(bool rewarded) {
    // Fires for unrewarded videos too, so listeners that reacted to OnGetStart also learn of the
    // end.
    OnGetFinish.Invoke();
    if (!rewarded || _granted) return;
    // Set before paying, so a further outcome cannot pay again. An unrewarded video leaves it
    // false and the button can be used once more.
    _granted = true;
    const rq::RectTransform* needle = _rtIndicator.get();
    // Without a needle the centre segment counts. With 50 coins and the needle at -100 on a x3
    // segment, the reward is 150.
    const int coins = RewardAt(needle ? needle->anchoredPosition().x : 0.0f);
    ResourceValue value = CoinReward(coins);
    value.AddSelf();
    UIObtained::Create(value);
    if (rq::Button* button = _btnReward.get()) button->gameObject()->SetActive(false);
    if (rq::Button* done = _btnRewarded.get()) done->gameObject()->SetActive(true);
}

}  // namespace Game

RQ_COMPONENT(Game::UILevelResultWinBar, PFramework::CacheComponent)
