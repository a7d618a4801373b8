// The ball on the menu and the carousel over the first skin group (every player owns those).
// Position 0 of the carousel is the selected skin; positions 1..n-1 are the skins with those ids,
// the selected one skipped so it is not shown twice. Leaving the menu keeps the skin shown when
// it is owned, so browsing picks the look of the next level.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "framework/core/CacheComponent.h"
#include "game/data/PlayerSkinConfig.h"
#include "game/ui/skin/UIPlayerSkin.h"

namespace rq {
class Button;
}

namespace Game {

class UIMenuPlayer : public PFramework::CacheComponent {
public:
    static void Reflect(rq::TypeBuilder<UIMenuPlayer>& t);

    void SetEnabled(bool enabled);
    void NavigateSkin(int change);
    void Next() { NavigateSkin(1); }
    void Previous() { NavigateSkin(-1); }

    [[nodiscard]] int Index() const { return _index; }
    [[nodiscard]] int SkinSelected() const { return _skinSelected; }
    // The skin id the ball wears now.
    [[nodiscard]] int SkinShown() const { return _skinShown; }
    [[nodiscard]] UIPlayerSkin* PlayerSkin() const { return _playerSkin.get(); }

    rq::Ref<rq::Button> _btnNext;
    rq::Ref<rq::Button> _btnPrevious;
    rq::Ref<rq::GameObject> _objHalo;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Init();
    void OnSelectSkin(int skinID);

    std::vector<PlayerSkinConfig::Skin> _skins;
    rq::Ref<UIPlayerSkin> _playerSkin;
    int _skinSelected = 0;
    int _index = 0;
    int _skinShown = 0;
    bool _initialized = false;
    bool _subscribed = false;
};

}  // namespace Game
