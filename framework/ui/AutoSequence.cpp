/*
 * Builds one tween sequence from a list of steps and hands out a handle to control it. Tween
 * builds on first use through InitTween, which lets the steps add themselves, puts the object back
 * in its starting pose and leaves the sequence paused. Play, Restart, Kill and, with
 * `_playOnAwake`, Start go through Tween, so whichever comes first triggers the build. The Cache
 * getters supply the components that steps animate.
 */
#include "framework/ui/AutoSequence.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/utils/UIRectExtensions.h"

namespace PFramework {

namespace {
// The object's pose before building: steps leave the object at their targets while building.
struct Pose {
    rq::Vector3 position, scale, anchored;
    rq::Quaternion rotation;
    rq::RectTransform* rect = nullptr;

    static Pose Of(rq::Transform* t, rq::RectTransform* rect) {
        Pose p{t->localPosition(), t->localScale(), {}, t->localRotation(), rect};
        // Stays zero without a rect, and Apply then leaves it alone.
        if (rect) p.anchored = UIRectExtensions::GetAnchoredPosition3D(rect);
        return p;
    }
    void Apply(rq::Transform* t) const {
        t->SetLocalPosition(position);
        t->SetLocalRotation(rotation);
        t->SetLocalScale(scale);
        // Written last, after the local position, so that for a UI rect the anchored position has
        // the final say.
        if (rect) UIRectExtensions::SetAnchoredPosition3D(rect, anchored);
    }
};
}  // namespace

void AutoSequence::Reflect(rq::TypeBuilder<AutoSequence>& t) {
    t.Field("_steps", &AutoSequence::_steps)
        .Field("_loopTime", &AutoSequence::_loopTime)
        .Field("_loopType", &AutoSequence::_loopType)
        .Field("_delay", &AutoSequence::_delay)
        .Field("_updateType", &AutoSequence::_updateType)
        .Field("_ignoreTimeScale", &AutoSequence::_ignoreTimeScale)
        .Field("_autoKill", &AutoSequence::_autoKill)
        .Field("_playOnAwake", &AutoSequence::_playOnAwake)
        .Method("Play", &AutoSequence::Play)
        .Method("Restart", &AutoSequence::Restart)
        .Method("Kill", &AutoSequence::Kill);
}

// `built_` is not cleared again, so a killed sequence is not rebuilt and its old handle is
// returned.
rq::Tween AutoSequence::Tween() { return built_ ? rq::Tween(sequence_) : InitTween(); }

void AutoSequence::Play() { Tween().Play(); }
void AutoSequence::Restart() { Tween().Restart(); }
void AutoSequence::Kill() { Tween().Kill(); }

void AutoSequence::Start() {
    if (_playOnAwake) Tween().Play();
}

void AutoSequence::OnDestroy() { sequence_.Kill(); }

rq::Tween AutoSequence::InitTween() {
    // Set before the steps run, so that a step asking for Tween() gets a handle instead of
    // starting a second build.
    built_ = true;
    rq::Transform* tf = CacheTransform();
    Pose before = Pose::Of(tf, GetComponent<rq::RectTransform>());
    sequence_ = rq::Sequence::Create();
    sequence_.SetLink(this);
    for (auto& step : _steps)
        if (step) step->Construct(*this, sequence_);
    before.Apply(tf);

    // Kinematic moves belong in the fixed step; a sequence advances its nested tweens itself.
    rq::UpdateType update = needsFixed_ && _updateType != rq::UpdateType::Manual ? rq::UpdateType::Fixed : _updateType;
    // The start delay is the sequence's own, so that one handle pauses, restarts and kills both.
    // A sequence of no length looping forever would run its instant steps without end in one frame.
    int loops = sequence_.Duration(false) <= 0 && _loopTime < 0 ? 1 : _loopTime;
    // The update type can be settled only after the steps are built, because they call
    // RequireFixedUpdate while building; Manual stays Manual even then. A `_loopTime` of -1
    // becomes 1 for a sequence of zero length but stays -1 for one of 0.5 seconds.
    sequence_.SetLoops(loops, _loopType).SetAutoKill(_autoKill).SetUpdate(update, _ignoreTimeScale).SetDelay(_delay);
    // Restart followed by Pause leaves the sequence at its beginning, waiting for a caller to play
    // it.
    sequence_.Restart(true);
    sequence_.Pause();
    return rq::Tween(sequence_);
}

void AutoSequence::Warn(const char* missing) {
    rq::Log::Warning("AutoSequence on \"" + CacheObject()->name() + "\": no " + missing + " for its steps");
}

rq::RectTransform* AutoSequence::CacheRectTransform() {
    // The flag, not the pointer, tells whether the search was made, so a missing component is
    // looked up and warned about only once, however many steps ask for it.
    if (!rectLooked_ && !(rect_ = GetComponent<rq::RectTransform>())) Warn("UI rect");
    rectLooked_ = true;
    return rect_;
}

rq::Graphic* AutoSequence::CacheGraphic() {
    if (!graphicLooked_ && !(graphic_ = GetComponent<rq::Graphic>())) Warn("graphic");
    graphicLooked_ = true;
    return graphic_;
}

rq::Rigidbody2D* AutoSequence::CacheRigidbody() {
    if (!bodyLooked_ && !(body_ = GetComponent<rq::Rigidbody2D>())) Warn("rigid body");
    bodyLooked_ = true;
    return body_;
}

}  // namespace PFramework

RQ_COMPONENT(PFramework::AutoSequence, PFramework::CacheComponent)
