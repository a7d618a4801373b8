// One prize on the wheel's ring: a currency's picture with "+N", or the random-skin picture with
// "Skin" (the skin is drawn only when it is won).
#pragma once

#include "engine/core/Object.h"
#include "framework/core/CacheComponent.h"
#include "game/data/ResourceValue.h"

namespace rq {
class Image;
class Text;
}  // namespace rq

namespace Game {

class FortuneWheelItemUI : public PFramework::CacheComponent {
public:
    static constexpr const char* StrSkin = "Skin";

    static void Reflect(rq::TypeBuilder<FortuneWheelItemUI>& t);
    // A prize of no type leaves the item as authored.
    void Construct(const ResourceValue& value);

    rq::Ref<rq::Image> _imgIcon;
    rq::Ref<rq::Text> _txtValue;
};

}  // namespace Game
