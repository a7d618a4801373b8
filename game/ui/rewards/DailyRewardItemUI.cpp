#include "game/ui/rewards/DailyRewardItemUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "game/ui/rewards/RewardText.h"

namespace Game {

void DailyRewardItemUI::Reflect(rq::TypeBuilder<DailyRewardItemUI>& t) {
    t.Field("_txtDay", &DailyRewardItemUI::_txtDay)
        .Field("_txtReward", &DailyRewardItemUI::_txtReward)
        .Field("_objClaimed", &DailyRewardItemUI::_objClaimed)
        .Field("_objFocus", &DailyRewardItemUI::_objFocus)
        .Field("_rewardValues", &DailyRewardItemUI::_rewardValues);
}

void DailyRewardItemUI::Construct(int dayIndex, State state) {
    _state = state;
    if (rq::Text* day = _txtDay.get()) day->SetText("DAY " + std::to_string(dayIndex + 1));
    // The label follows the day's list, so the card never promises what the claim does not give.
    if (rq::Text* reward = _txtReward.get()) reward->SetText(RewardText(_rewardValues));
    if (rq::GameObject* focus = _objFocus.get()) focus->SetActive(false);
    if (rq::GameObject* claimed = _objClaimed.get()) claimed->SetActive(false);
    StopPulse();
    switch (state) {
        case State::ReadyToClaim:
            // Real time, like the popup it sits in.
            _tween = rq::Tweens::Scale(CacheTransform(), PulseScale, PulseDuration)
                         .SetEase(rq::Ease::OutSine)
                         .SetLoops(-1, rq::LoopType::Yoyo)
                         .SetUpdate(true)
                         .SetLink(this);
            if (rq::GameObject* focus = _objFocus.get()) focus->SetActive(true);
            break;
        case State::Claimed:
            if (rq::GameObject* claimed = _objClaimed.get()) claimed->SetActive(true);
            break;
        case State::Normal: break;
    }
}

void DailyRewardItemUI::StopPulse() {
    if (!_tween.IsActive()) return;
    // Back to the start first: a pulse killed mid-way would leave the card enlarged.
    _tween.Rewind();
    _tween.Kill();
}

void DailyRewardItemUI::OnDestroy() { _tween.Kill(); }

}  // namespace Game

RQ_COMPONENT(Game::DailyRewardItemUI, PFramework::CacheComponent)
