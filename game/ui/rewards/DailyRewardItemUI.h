// One day of the daily reward cycle: its "DAY n" label, what it gives, and its state: waiting,
// ready (it pulses and wears the focus mark) or already claimed (the claimed mark).
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "framework/core/CacheComponent.h"
#include "game/data/ResourceValue.h"

namespace rq {
class Text;
}

namespace Game {

class DailyRewardItemUI : public PFramework::CacheComponent {
public:
    enum class State { Normal = 0, ReadyToClaim = 1, Claimed = 2 };

    static constexpr float PulseScale = 1.05f;
    static constexpr float PulseDuration = 0.4f;

    static void Reflect(rq::TypeBuilder<DailyRewardItemUI>& t);

    void Construct(int dayIndex, State state);
    [[nodiscard]] const std::vector<ResourceValue>& RewardValues() const { return _rewardValues; }
    [[nodiscard]] State CurrentState() const { return _state; }
    [[nodiscard]] bool IsPulsing() const { return _tween.IsActive(); }

    rq::Ref<rq::Text> _txtDay;
    rq::Ref<rq::Text> _txtReward;
    rq::Ref<rq::GameObject> _objClaimed;
    rq::Ref<rq::GameObject> _objFocus;
    std::vector<ResourceValue> _rewardValues;

protected:
    void OnDestroy() override;

private:
    void StopPulse();

    rq::Tween _tween;
    State _state = State::Normal;
};

}  // namespace Game

RQ_ENUM_NAMES(Game::DailyRewardItemUI::State, {"Normal", Game::DailyRewardItemUI::State::Normal},
              {"ReadyToClaim", Game::DailyRewardItemUI::State::ReadyToClaim},
              {"Claimed", Game::DailyRewardItemUI::State::Claimed})
