// The win panel's multiplier bar: a needle sweeps to and fro over segments worth different
// multiples of the run's coins; a rewarded video pays the multiple the needle stopped on, once.
//
//   segments:   | x2 |  x3  | x5 |  x3  | x2 |      milestone 0 is the centre segment, the
//               -280  -160   -40  40   160   280    others mirror outwards on both sides
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "framework/core/CacheComponent.h"
#include "framework/core/Callback.h"

namespace rq {
class Button;
class RectTransform;
class Text;
}  // namespace rq

namespace Game {

class UILevelResultWinBar : public PFramework::CacheComponent {
public:
    struct Milestone {
        int _multiple = 1;
        // The centre segment: half its width. Any other: half the width of each mirrored half.
        float _halfWidth = 0;

        static void Reflect(rq::TypeBuilder<Milestone>& t) {
            t.Field("_multiple", &Milestone::_multiple).Field("_halfWidth", &Milestone::_halfWidth);
        }
    };

    PFramework::Callback<> OnGetStart;
    PFramework::Callback<> OnGetFinish;

    static void Reflect(rq::TypeBuilder<UILevelResultWinBar>& t);

    // Shows the needle and sets it sweeping from a random point of its first second.
    void StartIndicator();
    // The segment under bar position x: the first whose boundary lies beyond |x|, else the last.
    [[nodiscard]] int GetIndex(float x) const;
    // The coins a rewarded video would pay with the needle at x.
    [[nodiscard]] int RewardAt(float x) const;
    [[nodiscard]] const std::vector<float>& MilestoneValues() const { return _milestoneValues; }
    [[nodiscard]] rq::Tween IndicatorTween() const { return _tweenIndicator; }
    [[nodiscard]] bool Granted() const { return _granted; }
    // A click without a ready video has already been reported.
    [[nodiscard]] bool ClickReported() const { return _btnGetClicked; }

    rq::Ref<rq::RectTransform> _rtIndicator;
    rq::Ref<rq::Button> _btnReward;
    rq::Ref<rq::Button> _btnRewarded;
    rq::Ref<rq::Text> _txtValue;
    std::vector<Milestone> _milestones;
    float _indicatorDuration = 1.0f;
    float _indicatorPadding = 0;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void IndicatorStep(float x);
    void BtnReward_OnClicked();
    void ShowVideo();
    void Video_OnReward(bool rewarded);

    std::vector<float> _milestoneValues;
    rq::Tween _tweenIndicator;
    rq::Tween _tweenShowAds;
    int _coinRewardCount = 0;
    bool _btnGetClicked = false;
    bool _granted = false;
};

}  // namespace Game
