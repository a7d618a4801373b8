// The shop's free reward: one claim per cooldown, the time left on a countdown while it waits. A
// tap on the claimed button says to come back later.
#pragma once

#include "engine/core/Object.h"
#include "framework/core/CacheComponent.h"
#include "framework/core/data/PResourceValue.h"
#include "game/ui/lives/TextTimeCountdown.h"

namespace rq {
class Button;
class Text;
}  // namespace rq

namespace Game {

class ShopDailyRewardUI : public PFramework::CacheComponent {
public:
    static void Reflect(rq::TypeBuilder<ShopDailyRewardUI>& t);

    void ConstructUI();
    // Pays the reward when it is ready; nothing before.
    void Claim();
    void ClaimedClicked();

    rq::Ref<rq::GameObject> _objClaim;
    rq::Ref<rq::GameObject> _objClaimed;
    rq::Ref<TextTimeCountdownHMS> _txtCountDown;
    rq::Ref<rq::Text> _txtValue;  // the reward's amount, when the offer shows it
    PFramework::PResourceValue _rewardValue;

protected:
    void Awake() override;

private:
    static rq::Button* ButtonOf(const rq::Ref<rq::GameObject>& obj);
};

}  // namespace Game
