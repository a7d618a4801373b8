/*
 * Collects the relative moves of the AutoSequence on the same object and hands them to PathMarks,
 * starting at the object's current position. Without a sequence nothing is drawn.
 */
#include "game/objects/platforms/DashedLineDrawer.h"

#include <vector>

#include "framework/ui/AutoSequence.h"
#include "game/objects/platforms/PathMarks.h"

namespace Game {

void DashedLineDrawer::Reflect(rq::TypeBuilder<DashedLineDrawer>& t) {
    t.Field("_objDotTemplate", &DashedLineDrawer::_objDotTemplate)
        .Field("_objLineTemplate", &DashedLineDrawer::_objLineTemplate);
}

void DashedLineDrawer::Awake() {
    if (enabled()) Construct();
}

// Each call creates a new set of marks and removes none, so a second call would double them.
void DashedLineDrawer::Construct() {
    auto* sequence = GetComponent<PFramework::AutoSequence>();
    if (!sequence) return;
    std::vector<rq::Vector3> steps;
    steps.reserve(sequence->Steps().size());
    for (const auto& step : sequence->Steps())
        if (step) steps.push_back(step->GetDeltaPosition());
    PathMarks::Place(CacheTransform()->parent(), Position(), steps, _objDotTemplate.get(), _objLineTemplate.get(),
                     LinePadding);
}

}  // namespace Game

RQ_COMPONENT(Game::DashedLineDrawer, PFramework::CacheComponent)
