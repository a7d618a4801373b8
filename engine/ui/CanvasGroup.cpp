/*
 * Answers whether input may reach an object by walking up its parents, and registers the group and
 * mask fields.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace rq {

void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& t) {
    t.Field("_alpha", &CanvasGroup::_alpha)
        .Field("_interactable", &CanvasGroup::_interactable)
        .Field("_blocksRaycasts", &CanvasGroup::_blocksRaycasts)
        .Field("_ignoreParentGroups", &CanvasGroup::_ignoreParentGroups);
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
        auto* g = t->gameObject()->GetComponent<CanvasGroup>();
        // A disabled group has no say at all, so its ignore flag does not end the walk either.
        if (!g || !g->enabled()) continue;
        if (!g->_interactable) return false;
        // Its own flag was checked first, so ignoring parents cannot lift its own refusal.
        if (g->_ignoreParentGroups) return true;
    }
    return true;
}

void Mask::Reflect(TypeBuilder<Mask>& t) { t.Field("_showMaskGraphic", &Mask::_showMaskGraphic); }

}  // namespace rq

RQ_COMPONENT(rq::CanvasGroup, void)
RQ_COMPONENT(rq::Mask, void)
