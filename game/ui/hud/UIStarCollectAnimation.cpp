/*
 * Plays a slot's pick-up animation as one tween sequence. Construct stores the world point, places
 * the rect over it and builds the sequence afresh; while the star grows, StayAtPickUp places it
 * again on each update. After a pause the rect flies to anchored position zero, its place in the
 * slot, and then its first child, if there is one, grows and its graphic fades out.
 */
#include "game/ui/hud/UIStarCollectAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "game/ui/hud/UICanvasPoint.h"

namespace Game {

void UIStarCollectAnimation::Reflect(rq::TypeBuilder<UIStarCollectAnimation>& t) {
    t.Field("_scaleValue", &UIStarCollectAnimation::_scaleValue)
        .Field("_scaleDuration", &UIStarCollectAnimation::_scaleDuration)
        .Field("_scaleEase", &UIStarCollectAnimation::_scaleEase)
        .Field("_flyDelay", &UIStarCollectAnimation::_flyDelay)
        .Field("_flyDuration", &UIStarCollectAnimation::_flyDuration)
        .Field("_flyEase", &UIStarCollectAnimation::_flyEase)
        .Field("_fadeScale", &UIStarCollectAnimation::_fadeScale)
        .Field("_fadeDuration", &UIStarCollectAnimation::_fadeDuration)
        .Field("_fadeEase", &UIStarCollectAnimation::_fadeEase);
}

rq::RectTransform* UIStarCollectAnimation::Rect() { return GetComponent<rq::RectTransform>(); }

void UIStarCollectAnimation::StayAtPickUp() {
    rq::RectTransform* rect = Rect();
    if (!rect) return;
    // Without a main camera or a root canvas there is no point, and the rect stays where it is.
    if (auto point = UICanvasPoint::FromWorld(*rect, _idlePos))
        rect->SetAnchoredPosition(UICanvasPoint::AnchoredPositionFor(*rect, *point));
}

void UIStarCollectAnimation::Construct(rq::Vector3 pos) {
    CacheObject()->SetActive(true);
    _idlePos = pos;
    StayAtPickUp();
    // The last slot can be used again while its previous star is still moving; killing the old
    // sequence keeps two of them from driving the same transform.
    _sequence.Kill();
    BuildSequence();
}

void UIStarCollectAnimation::BuildSequence() {
    rq::Transform* tf = CacheTransform();
    rq::Transform* star = tf->childCount() > 0 ? tf->GetChild(0) : nullptr;
    tf->SetLocalScale({0, 0, 1});
    tf->SetLocalRotation(rq::Quaternion::identity());
    // A finished run leaves the child enlarged and its graphic transparent, so both are put back
    // before a replay.
    if (star) star->SetLocalScale({1, 1, 1});
    rq::Graphic* glow = star ? star->gameObject()->GetComponent<rq::Graphic>() : nullptr;
    if (glow) glow->SetAlpha(1);

    _sequence = rq::Sequence::Create();
    // Only the growth tween follows the pick-up point; doing so during the flight would fight the
    // tween that moves the anchored position. With the default values growth ends at 0.3 s, the
    // pause at 0.5 s, the flight at 1.0 s and the burst at 1.4 s.
    _sequence.Append(rq::Tweens::Scale(tf, {_scaleValue, _scaleValue, 1}, _scaleDuration)
                         .SetEase(_scaleEase)
                         .OnUpdate([this] { StayAtPickUp(); }))
        .AppendInterval(_flyDelay)
        .Append(rq::UITweens::AnchorPos(Rect(), {0, 0}, _flyDuration).SetEase(_flyEase))
        .Join(rq::Tweens::Scale(tf, {1, 1, 1}, _flyDuration).SetEase(_flyEase))
        .Join(rq::Tweens::LocalRotate(tf, {0, 0, 360}, _flyDuration, rq::RotateMode::FastBeyond360).SetEase(_flyEase));
    if (star) {
        _sequence.Append(rq::Tweens::Scale(star, {_fadeScale, _fadeScale, 1}, _fadeDuration).SetEase(_fadeEase));
        if (glow) _sequence.Join(rq::UITweens::Fade(glow, 0.0f, _fadeDuration).SetEase(_fadeEase));
    }
    _sequence.SetLink(this);
}

void UIStarCollectAnimation::OnDestroy() { _sequence.Kill(); }

}  // namespace Game

RQ_COMPONENT(Game::UIStarCollectAnimation, PFramework::CacheComponent)
