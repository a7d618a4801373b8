// The free-resource popup: an amount of coins or lives for one rewarded video. The video pays it,
// shows it in the obtained popup and closes this one.
#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "framework/core/CacheComponent.h"
#include "framework/core/data/PResourceValue.h"

namespace rq {
class Image;
class Text;
}  // namespace rq

namespace Game {

class ButtonVideoAd;

class UIFreeResource : public PFramework::CacheComponent {
public:
    static void Reflect(rq::TypeBuilder<UIFreeResource>& t);

    void Construct(const PFramework::PResourceValue& value);
    [[nodiscard]] const PFramework::PResourceValue& Value() const { return _resourceValue; }

    rq::Ref<rq::Image> _imgIcon;
    rq::Ref<rq::Text> _txtValue;
    rq::Ref<ButtonVideoAd> _btnVideoAd;
    // Authored for a popup opened without Construct.
    PFramework::PResourceValue _resourceValue;

protected:
    void Awake() override;

private:
    void BtnVideoAd_OnReward(bool rewarded);
    bool _paid = false;
};

}  // namespace Game
