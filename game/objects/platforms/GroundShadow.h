// A shadow laid on whatever a drop block would land on below it (the same ray, the same
// layers), placed once when it starts; hidden when there is nothing below.
#pragma once

#include "framework/core/CacheComponent.h"

namespace Game {

class GroundShadow : public PFramework::CacheComponent {
public:
    static void Reflect(rq::TypeBuilder<GroundShadow>&) {}

protected:
    void Start() override;
};

}  // namespace Game
