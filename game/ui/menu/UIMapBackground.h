// A screen backdrop in the look of the current level's map: its sky, far and near layers, by the
// map's theme name (the sprites are named "<layer>_<theme>"). The menu's island is UIMenuIsland.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "framework/core/CacheComponent.h"

namespace rq {
class Image;
}

namespace Game {

class UIMapBackground : public PFramework::CacheComponent {
public:
    // The theme of the map that level index belongs to ("grass" when no map is configured).
    [[nodiscard]] static std::string ThemeOf(int levelIndex);

    static void Reflect(rq::TypeBuilder<UIMapBackground>& t);

protected:
    void Awake() override;

private:
    static void Apply(rq::Image* image, const std::string& layer, const std::string& theme);

    rq::Ref<rq::Image> _imgSky;
    rq::Ref<rq::Image> _imgFar;
    rq::Ref<rq::Image> _imgNear;
};

}  // namespace Game
