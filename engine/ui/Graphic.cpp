/*
 * Registers three Graphic fields with reflection by name; the transition tint is not among them.
 */
#include "engine/ui/Graphic.h"

namespace rq {

void Graphic::Reflect(TypeBuilder<Graphic>& t) {
    t.Field("_color", &Graphic::_color)
        .Field("_raycastTarget", &Graphic::_raycastTarget)
        .Field("_grayscale", &Graphic::_grayscale);
}

}  // namespace rq

RQ_COMPONENT(rq::Graphic, void)
