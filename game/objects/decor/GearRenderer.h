// Turns a gear by the distance it has travelled along the track under it (or beside it): the angle
// comes from where the gear touches the track, in the track's own frame, so a gear carried along
// with its track keeps its angle.
#pragma once

#include "engine/physics/LayerMask.h"
#include "framework/core/CacheComponent.h"

namespace Game {

class GearRenderer : public PFramework::CacheComponent {
public:
    static void Reflect(rq::TypeBuilder<GearRenderer>& t);

protected:
    void LateUpdate() override;

private:
    float _angleOffset = 0;
    float _radius = 0.5f;
    rq::LayerMask _layerMask;
    bool _horizontal = true;  // the track runs along x, under the gear (else along y, to its right)
};

}  // namespace Game
