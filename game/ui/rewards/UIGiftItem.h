// One gift: a skin that unlocks after a number of rewarded videos. Its progress is kept in the gift
// record of its position in the list, so moving a gift in the list moves its progress with it.
#pragma once

#include "engine/core/Object.h"
#include "framework/core/CacheComponent.h"

namespace rq {
class Text;
}

namespace Game {

class ButtonVideoAd;
class DataGift;
class UIPlayerSkin;

class UIGiftItem : public PFramework::CacheComponent {
public:
    struct Config {
        [[nodiscard]] int ID() const { return _id; }
        [[nodiscard]] int AdsCount() const { return _adsCount; }

        int _id = 0;        // the skin
        int _adsCount = 1;  // videos to watch

        static void Reflect(rq::TypeBuilder<Config>& t) {
            t.Field("_id", &Config::_id).Field("_adsCount", &Config::_adsCount);
        }
    };

    static void Reflect(rq::TypeBuilder<UIGiftItem>& t);

    void Construct(const Config& config, int index);
    void UpdateUI();
    [[nodiscard]] bool IsDone() const;
    [[nodiscard]] const Config& GetConfig() const { return _config; }

    rq::Ref<rq::GameObject> _objUnlock;
    rq::Ref<rq::GameObject> _objUnlocked;
    rq::Ref<rq::Text> _txtProgress;
    rq::Ref<UIPlayerSkin> _ball;

protected:
    void Awake() override;

private:
    void BtnVideo_OnReward(bool rewarded);

    int _index = -1;
    Config _config;
};

}  // namespace Game
