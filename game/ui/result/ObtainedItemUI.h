// One entry of the obtained popup: a currency's picture with "+N", or a new skin on a small ball.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "framework/core/CacheComponent.h"
#include "game/data/ResourceValue.h"

namespace rq {
class Image;
class Text;
}  // namespace rq

namespace Game {

class ObtainedItemUI : public PFramework::CacheComponent {
public:
    static constexpr const char* StrNewSkin = "New!";

    static void Reflect(rq::TypeBuilder<ObtainedItemUI>& t);
    void Construct(const ResourceValue& value);

    rq::Ref<rq::Image> _imgIcon;
    rq::Ref<rq::Text> _txtValue;
    rq::Ref<rq::GameObject> _objObtainedItemCharacterTemplate;

private:
    void ShowSkin(int skinID, rq::Vector2 spot);
};

}  // namespace Game
