// Sets the body's local centre of mass once, at creation.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace Game {

class CenterOfMassConfig : public rq::Component {
public:
    static void Reflect(rq::TypeBuilder<CenterOfMassConfig>& t) { t.Field("_centerOfMass", &CenterOfMassConfig::_centerOfMass); }

protected:
    void Awake() override;

private:
    rq::Vector2 _centerOfMass;
};

}  // namespace Game
