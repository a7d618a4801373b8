/*
 * Reads the path of the PlankMove on the same object and hands it to PathMarks as a list of steps,
 * once in Awake, so later changes to the path are not drawn by this code.
 */
#include "game/objects/platforms/PlankMoveRenderer.h"

#include <vector>

#include "game/objects/platforms/PathMarks.h"
#include "game/objects/platforms/PlankMove.h"

namespace Game {

void PlankMoveRenderer::Reflect(rq::TypeBuilder<PlankMoveRenderer>& t) {
    t.Field("_objDotTemplate", &PlankMoveRenderer::_objDotTemplate)
        .Field("_objLineTemplate", &PlankMoveRenderer::_objLineTemplate);
}

void PlankMoveRenderer::Awake() {
    if (!enabled()) return;
    const PlankMove* plank = GetComponent<PlankMove>();
    if (!plank) return;
    std::vector<rq::Vector3> steps;
    steps.reserve(plank->Points().size());
    // Each point is already an offset from the one before it, so it is passed on without summing.
    for (const PlankMove::Point& p : plank->Points()) steps.emplace_back(p.Delta().x, p.Delta().y, 0.0f);
    // With the plank at y = 2 the route starts at 1.85.
    PathMarks::Place(CacheTransform(), Position() + rq::Vector3(0, -StartDrop, 0), steps, _objDotTemplate.get(),
                     _objLineTemplate.get(), LinePadding);
}

}  // namespace Game

RQ_COMPONENT(Game::PlankMoveRenderer, PFramework::CacheComponent)
