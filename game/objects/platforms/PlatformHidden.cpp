/*
 * Awake fills in missing references, fits the trigger box to the outline and dims the platform to
 * its hint. The player's first overlap builds a tween that drives Fade from the current alpha up
 * to 1. Leaving the trigger does nothing, so the platform stays revealed.
 */
#include "game/objects/platforms/PlatformHidden.h"

#include <algorithm>

namespace Game {

void PlatformHidden::Reflect(rq::TypeBuilder<PlatformHidden>& t) {
    t.Field("_objMark", &PlatformHidden::_objMark)
        .Field("_spriteShapeRenderer", &PlatformHidden::_spriteShapeRenderer)
        .Field("_spriteRendererMark", &PlatformHidden::_spriteRendererMark)
        .Field("_reveal", &PlatformHidden::_reveal);
}

void PlatformHidden::Awake() {
    if (!_spriteShapeRenderer) _spriteShapeRenderer = GetComponent<rq::SpriteShapeRenderer>();
    if (!_spriteRendererMark && _objMark) _spriteRendererMark = _objMark->GetComponentInChildren<rq::SpriteRenderer>(true);
    rq::SpriteShapeRenderer* shape = _spriteShapeRenderer.get();
    rq::BoxCollider2D* reveal = _reveal.get();
    if (shape && reveal && !shape->points().empty()) {
        // Both corners start from a real point rather than from zero, so an outline that lies
        // wholly away from the origin still gets tight bounds.
        rq::Vector2 lo = shape->points()[0], hi = lo;
        for (rq::Vector2 p : shape->points()) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        // The margin counts twice because it is added on both sides: an outline from (0, 0) to (4,
        // 1) gives a box of 4.2 by 1.2 centred at (2, 0.5).
        reveal->SetSize(hi - lo + ColliderOffset * 2.0f);
        reveal->SetOffset((lo + hi) * 0.5f);
    }
    Fade(HintAlpha);
}

void PlatformHidden::Fade(float alpha) {
    alpha_ = alpha;
    if (auto* s = _spriteShapeRenderer.get()) s->SetColor(rq::Color(1, 1, 1, alpha));
    if (auto* m = _spriteRendererMark.get()) m->SetColor(rq::Color(0, 0, 0, alpha * 0.5f));
}

void PlatformHidden::OnOverlapEnter(PlayerScript*) {
    // With auto-kill off the finished tween is kept, so a later overlap reuses it instead of
    // building another fade.
    if (!_tween.IsActive())
        _tween = rq::Tween::Virtual(alpha_, 1.0f, FadeDuration, [this](float a) { Fade(a); }).SetAutoKill(false).SetLink(this);
    _tween.PlayForward();
}

}  // namespace Game

RQ_COMPONENT(Game::PlatformHidden, rq::Component)
