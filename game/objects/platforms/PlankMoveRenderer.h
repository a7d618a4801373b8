// Draws a path plank's route as dots and lines, once when created.
#pragma once

#include "engine/core/GameObject.h"
#include "framework/core/CacheComponent.h"

namespace Game {

class PlankMoveRenderer : public PFramework::CacheComponent {
public:
    static constexpr float LinePadding = 0.1f;
    // The route starts at the plank's middle, this far below its top.
    static constexpr float StartDrop = 0.15f;

    static void Reflect(rq::TypeBuilder<PlankMoveRenderer>& t);

protected:
    void Awake() override;

private:
    rq::Ref<rq::GameObject> _objDotTemplate;
    rq::Ref<rq::GameObject> _objLineTemplate;
};

}  // namespace Game
