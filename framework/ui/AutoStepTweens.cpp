#include "framework/ui/AutoStepTweens.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UITweens.h"
#include "framework/ui/AutoSequence.h"
#include "framework/ui/utils/UIRectExtensions.h"

namespace PFramework {

namespace {
using Type = AutoStepTransform::Type;

rq::Vector3 Read(const rq::Transform* t, Type type) {
    switch (type) {
        case Type::Rotation: return t->localEulerAngles();
        case Type::Scale: return t->localScale();
        case Type::Position:
        default: return t->localPosition();
    }
}

void Write(rq::Transform* t, Type type, rq::Vector3 v) {
    switch (type) {
        case Type::Rotation: t->SetLocalEulerAngles(v); break;
        case Type::Scale: t->SetLocalScale(v); break;
        case Type::Position:
        default: t->SetLocalPosition(v); break;
    }
}

// The start is read when the tween starts playing, which in a sequence played in order is the
// value this step was built from. A start given now would be applied whenever the sequence goes
// back to its beginning, over whatever instant steps before it had set.
rq::Tween TransformTween(rq::Transform* t, Type type, rq::Vector3 to, bool offset, float duration) {
    if (type == Type::Rotation)
        // An offset turns by exactly that much (360 is a full turn); an absolute target the short way.
        return rq::Tweens::LocalRotate(t, to, duration, offset ? rq::RotateMode::FastBeyond360 : rq::RotateMode::Fast);
    if (type == Type::Scale) return rq::Tweens::Scale(t, to, duration);
    return rq::Tweens::LocalMove(t, to, duration);
}
}  // namespace

void AutoStepTransform::Reflect(rq::TypeBuilder<AutoStepTransform>& t) {
    t.Field("_type", &AutoStepTransform::_type)
        .Field("_end", &AutoStepTransform::_end)
        .Field("_persist", &AutoStepTransform::_persist);
}

rq::Tween AutoStepTransform::ConstructTween(AutoSequence& autoSequence, rq::Sequence& sequence) {
    rq::Transform* tf = autoSequence.CacheTransform();
    rq::Vector3 from = Read(tf, _type);
    rq::Vector3 to = _persist ? _end : from + _end;
    rq::Tween tween;
    if (_duration > 0) {
        tween = TransformTween(tf, _type, to, !_persist, _duration);
    } else {
        // Instant: set at its place in the sequence, whatever the join kind says.
        rq::Ref<rq::GameObject> owner = autoSequence.CacheObject();
        sequence.AppendCallback([owner, type = _type, to] {
            if (owner) Write(owner->transform(), type, to);
        });
    }
    Write(tf, _type, to);
    return tween;
}

void AutoStepUIRect::Reflect(rq::TypeBuilder<AutoStepUIRect>& t) {
    t.Field("_end", &AutoStepUIRect::_end).Field("_persist", &AutoStepUIRect::_persist);
}

rq::Tween AutoStepUIRect::ConstructTween(AutoSequence& autoSequence, rq::Sequence& sequence) {
    rq::RectTransform* rect = autoSequence.CacheRectTransform();
    if (!rect) return {};
    rq::Vector3 from = UIRectExtensions::GetAnchoredPosition3D(rect);
    rq::Vector3 to = _persist ? _end : from + _end;
    rq::Tween tween;
    if (_duration > 0) {
        tween = rq::Tween::To([rect] { return UIRectExtensions::GetAnchoredPosition3D(rect); },
                              [rect](rq::Vector3 v) { UIRectExtensions::SetAnchoredPosition3D(rect, v); }, to,
                              _duration)
                    .SetTarget(rect);
    } else {
        rq::Ref<rq::RectTransform> target = rect;
        sequence.AppendCallback([target, to] {
            if (target) UIRectExtensions::SetAnchoredPosition3D(target, to);
        });
    }
    UIRectExtensions::SetAnchoredPosition3D(rect, to);
    return tween;
}

void AutoStepGraphicColor::Reflect(rq::TypeBuilder<AutoStepGraphicColor>& t) {
    t.Field("_color", &AutoStepGraphicColor::_color);
}

rq::Tween AutoStepGraphicColor::ConstructTween(AutoSequence& autoSequence, rq::Sequence&) {
    rq::Graphic* graphic = autoSequence.CacheGraphic();
    if (!graphic) return {};
    return rq::UITweens::ColorTo(graphic, _color, _duration);
}

}  // namespace PFramework

RQ_RECORD(PFramework::AutoStepTransform, PFramework::AutoStepTween)
RQ_RECORD(PFramework::AutoStepUIRect, PFramework::AutoStepTween)
RQ_RECORD(PFramework::AutoStepGraphicColor, PFramework::AutoStepTween)
