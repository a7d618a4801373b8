// One skin in the shop's grid: the ball in that skin (greyed while locked), a lock with the way to
// unlock it (its price, or a video mark), a mark on the selected skin and a ring on the focused one.
// A click focuses it, which the detail panel follows.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "framework/ui/ButtonBase.h"
#include "game/ui/skin/UIPlayerSkin.h"

namespace rq {
class Text;
}

namespace Game {

class ButtonSkin : public PFramework::ButtonBase {
public:
    static constexpr rq::Color ColorLocked{0.7f, 0.7f, 0.7f, 1.0f};

    static void Reflect(rq::TypeBuilder<ButtonSkin>& t);

    void Construct(const std::string& strSkin, int skinID);
    void UpdateUI();
    [[nodiscard]] int SkinID() const { return _skinID; }
    [[nodiscard]] UIPlayerSkin* PlayerSkin() const { return _playerSkin.get(); }

    rq::Ref<rq::GameObject> _objSelected;
    rq::Ref<rq::GameObject> _objLocked;
    rq::Ref<rq::GameObject> _objFocused;
    rq::Ref<rq::GameObject> _objPrice;  // under the lock: a coin skin's price
    rq::Ref<rq::Text> _txtPrice;
    rq::Ref<rq::GameObject> _objVideo;  // under the lock: a video skin's mark
    int _skinID = 0;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Button_OnClicked() override;

private:
    void OnFocusSkin(int skinID);
    void OnSelectSkin(int) { UpdateUI(); }
    void FindSkin();

    rq::Ref<UIPlayerSkin> _playerSkin;
    bool _subscribed = false;
};

}  // namespace Game
