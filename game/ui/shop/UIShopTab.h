// The shop's tab row: the pack page first, then one tab per skin group. `_strTabs` holds the
// authored titles of the leading tabs (the pack); the groups' tabs take the catalogue's group
// titles, so a group added to the catalogue gets its tab without touching the popup.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "framework/core/CacheComponent.h"

namespace rq {
class Image;
}

namespace Game {

class UIShopSkin;

class UIShopTab : public PFramework::CacheComponent {
public:
    static void Reflect(rq::TypeBuilder<UIShopTab>& t);

    // 0 shows the pack page; i > 0 the skin panel on group i - 1.
    void ToggleTab(int index);
    [[nodiscard]] int Index() const { return _index; }
    [[nodiscard]] const std::vector<std::string>& Titles() const { return _titles; }
    [[nodiscard]] const std::vector<rq::Ref<rq::Image>>& TabImages() const { return _imgButtons; }

    rq::Ref<rq::GameObject> _objPack;
    rq::Ref<UIShopSkin> _uiShopSkin;
    rq::Ref<rq::GameObject> _objTab;  // the tab template
    rq::Ref<rq::GameObject> _tfTabs;  // where the tabs go (this object when unset)
    rq::SpriteRef _sprNormal;
    rq::SpriteRef _sprSelected;
    std::vector<std::string> _strTabs{"PACK"};

protected:
    void Awake() override;

private:
    std::vector<std::string> _titles;
    std::vector<rq::Ref<rq::Image>> _imgButtons;
    int _index = -1;
};

}  // namespace Game
