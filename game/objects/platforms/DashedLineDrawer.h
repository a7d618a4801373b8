// Draws the route of the declarative movement (AutoSequence) on the same object as dots and
// lines, once when created. The marks go beside the object, so they stay while it moves.
#pragma once

#include "engine/core/GameObject.h"
#include "framework/core/CacheComponent.h"

namespace Game {

class DashedLineDrawer : public PFramework::CacheComponent {
public:
    static constexpr float LinePadding = 0.1f;

    void Construct();
    static void Reflect(rq::TypeBuilder<DashedLineDrawer>& t);

protected:
    void Awake() override;

private:
    rq::Ref<rq::GameObject> _objDotTemplate;
    rq::Ref<rq::GameObject> _objLineTemplate;
};

}  // namespace Game
