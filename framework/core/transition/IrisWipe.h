// The scene change's cover: its rect in one colour except for a round hole about the rect's
// centre, whose edge fades in over a soft band into a rim of an accent colour. The amount closed
// runs from 0 (the hole reaches past every corner: nothing covered) to 1 (the whole rect covered,
// at any aspect). An optional badge at the centre pops in and rolls as the hole closes on it.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace PFramework {

class IrisWipe : public rq::Graphic {
public:
    static void Reflect(rq::TypeBuilder<IrisWipe>& t);
    void Populate(const rq::GraphicContext& ctx) override;

    [[nodiscard]] float closed() const { return _closed; }
    void SetClosed(float amount);
    // Radius of the hole's outer edge (where the cover is whole) for a rect of this size.
    [[nodiscard]] float EdgeRadius(rq::Vector2 size) const;

    float _closed = 0;
    float _softEdge = 28;   // local units over which the rim fades in from the hole
    float _rimWidth = 10;
    rq::Color _rimColor{1.0f, 0.79f, 0.23f, 1.0f};
    rq::Ref<rq::GameObject> _badge;
    // The part of the close over which the badge grows in, ending fully closed.
    float _badgeFrom = 0.75f;
};

}  // namespace PFramework
