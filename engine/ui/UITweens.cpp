/*
 * Each shortcut gives Tween::To a getter, a setter, an end value and a duration, then sets the
 * animated object as the tween's target. The lambdas keep a raw pointer, so the object must not be
 * null, and the target is what ties the tween to its lifetime.
 */
#include "engine/ui/UITweens.h"

namespace rq::UITweens {

Tween AnchorPos(RectTransform* rt, Vector2 end, float duration) {
    return Tween::To([rt] { return rt->anchoredPosition(); }, [rt](Vector2 v) { rt->SetAnchoredPosition(v); }, end,
                     duration)
        .SetTarget(rt);
}

Tween SizeDelta(RectTransform* rt, Vector2 end, float duration) {
    return Tween::To([rt] { return rt->sizeDelta(); }, [rt](Vector2 v) { rt->SetSizeDelta(v); }, end, duration)
        .SetTarget(rt);
}

Tween ColorTo(Graphic* g, Color end, float duration) {
    return Tween::To([g] { return g->color(); }, [g](Color c) { g->SetColor(c); }, end, duration).SetTarget(g);
}

Tween Fade(Graphic* g, float alpha, float duration) {
    return Tween::To([g] { return g->color().a; }, [g](float a) { g->SetAlpha(a); }, alpha, duration).SetTarget(g);
}

// Animates the group's own alpha and leaves the colours of its graphics alone.
Tween Fade(CanvasGroup* group, float alpha, float duration) {
    return Tween::To([group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, alpha, duration)
        .SetTarget(group);
}

}  // namespace rq::UITweens
