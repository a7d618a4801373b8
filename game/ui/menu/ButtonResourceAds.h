// The "+" on a menu wallet bar. On the coin bar it opens the shop; on the lives bar it plays a
// rewarded video for the menu's lives reward and shows what it paid.
#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "framework/core/data/PResourceValue.h"
#include "framework/ui/ButtonBase.h"
#include "game/services/AnalyticsManager.h"

namespace rq {
class Text;
}

namespace Game {

class ButtonResourceAds : public PFramework::ButtonBase {
public:
    static void Reflect(rq::TypeBuilder<ButtonResourceAds>& t);

    // What a video pays: the menu's coin or lives reward, nothing for other resources.
    [[nodiscard]] const PFramework::PResourceValue& Value() const { return *_value; }

    rq::Ref<rq::Text> _txtValue;  // optional; its text is a format with "{0}" for the amount
    PFramework::PResourceType _type = PFramework::PResourceType::Coin;
    bool _openPopup = true;
    AnalyticsManager::Location _location = AnalyticsManager::Location::Scene_Menu;
    AnalyticsManager::ButtonName _btnName = AnalyticsManager::ButtonName::Default;

protected:
    void Awake() override;
    void Button_OnClicked() override;

private:
    void OnVideo(bool rewarded);

    std::shared_ptr<PFramework::PResourceValue> _value = std::make_shared<PFramework::PResourceValue>();
};

}  // namespace Game
