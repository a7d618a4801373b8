// The free-skin offer after a won level: a random skin not yet owned, for one video. Each offer
// pushes the next one FreeSkinRepeatLevelCount levels further, whether it was taken or not.
#pragma once

#include "engine/core/Object.h"
#include "framework/core/CacheComponent.h"
#include "game/services/ButtonVideoAd.h"
#include "game/ui/skin/UIPlayerSkin.h"

namespace Game {

class UIFreeSkin : public PFramework::CacheComponent {
public:
    static void Reflect(rq::TypeBuilder<UIFreeSkin>& t);

    // After a won level, once the player is far enough along, while some skin is still to win.
    [[nodiscard]] static bool IsAvailable();
    void Construct(int skinID);
    [[nodiscard]] int SkinID() const { return _skinID; }

    rq::Ref<UIPlayerSkin> _characterSkin;
    rq::Ref<ButtonVideoAd> _btnGet;
    int _skinID = 0;

protected:
    void Awake() override;

private:
    void OnReward(bool rewarded);
};

}  // namespace Game
