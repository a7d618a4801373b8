/*
 * Plays one keyed clip at a time by writing sampled curve values onto objects. Play selects the
 * clip, resolves each curve's path to a target and applies the starting pose; Update then feeds
 * frame time to Step, which advances the clock and applies again. The targets run parallel to the
 * current clip's curves, so both must keep the same order while it plays.
 */
#include "engine/render/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"

RQ_COMPONENT(rq::Animator, rq::Component)

namespace rq {

void AnimationCurve::Reflect(TypeBuilder<AnimationCurve>& t) {
    t.Field("_path", &AnimationCurve::_path).Field("_property", &AnimationCurve::_property).Field("_keys", &AnimationCurve::_keys);
}

void AnimationClip::Reflect(TypeBuilder<AnimationClip>& t) {
    t.Field("_name", &AnimationClip::_name)
        .Field("_length", &AnimationClip::_length)
        .Field("_loop", &AnimationClip::_loop)
        .Field("_curves", &AnimationClip::_curves);
}

void Animator::Reflect(TypeBuilder<Animator>& t) {
    t.Field("_clips", &Animator::_clips)
        .Field("_defaultClip", &Animator::_defaultClip)
        .Field("_speed", &Animator::_speed)
        .Field("_updateMode", &Animator::_updateMode);
}

float AnimationCurve::Evaluate(float t) const {
    if (_keys.empty()) return 0;
    if (t <= _keys.front()._time) return _keys.front()._value;
    for (size_t i = 1; i < _keys.size(); ++i) {
        const AnimationKey &a = _keys[i - 1], &b = _keys[i];
        if (t <= b._time) {
            float span = b._time - a._time;
            // Keys (1, 10) and (3, 20) sampled at 1.5 give 10 + 10 * 0.5 / 2 = 12.5. The span test
            // avoids a division by zero when two keys share a time. The scan expects keys sorted
            // by time.
            return span <= 0 ? b._value : a._value + (b._value - a._value) * (t - a._time) / span;
        }
    }
    return _keys.back()._value;
}

void Animator::Awake() {
    // Without a default clip, current_ stays -1 and Step and Apply do nothing until Play succeeds.
    if (!_defaultClip.empty()) Play(_defaultClip);
}

bool Animator::Play(const std::string& state, float normalizedTime) {
    for (size_t i = 0; i < _clips.size(); ++i) {
        // The first clip with a matching name wins. An unknown name leaves the current clip, its
        // time and its targets untouched.
        if (_clips[i]._name != state) continue;
        current_ = int(i);
        time_ = normalizedTime * _clips[i]._length;
        targets_.clear();
        for (const AnimationCurve& c : _clips[i]._curves) {
            Transform* t = c._path.empty() ? transform() : transform()->Find(c._path);
            if (!t) Log::Warning("animator on \"" + gameObject()->name() + "\": no object \"" + c._path + "\"");
            // A missing object still takes a null slot; skipping it would shift later curves onto
            // the wrong targets.
            targets_.push_back(t ? t->gameObject() : nullptr);
        }
        // Shows the starting pose at once instead of leaving the old one until the next Update.
        Apply();
        return true;
    }
    Log::Warning("animator on \"" + gameObject()->name() + "\" has no state \"" + state + "\"");
    return false;
}

const AnimationClip* Animator::currentClip() const { return current_ >= 0 ? &_clips[size_t(current_)] : nullptr; }

bool Animator::IsPlaying(const std::string& state) const {
    const AnimationClip* c = currentClip();
    // Stays true after a clip that doesn't loop has reached its end, because nothing resets
    // current_; use normalizedTime to detect the end.
    return c && c->_name == state;
}

float Animator::normalizedTime() const {
    const AnimationClip* c = currentClip();
    // No clip, or one without length, counts as finished, which also avoids dividing by zero.
    if (!c || c->_length <= 0) return 1;
    return time_ / c->_length;
}

void Animator::Update() { Step(_updateMode == UpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void Animator::Step(float dt) {
    const AnimationClip* c = currentClip();
    if (!c) return;
    time_ += dt * _speed;
    // Looping time is left unwrapped here so that normalizedTime can count past 1; Apply wraps its
    // own copy.
    if (!c->_loop) time_ = std::min(time_, c->_length);
    Apply();
}

namespace {

IColorable* FindColorable(GameObject* g) {
    for (auto& comp : g->components())
        if (auto* c = dynamic_cast<IColorable*>(comp.get())) return c;
    return nullptr;
}

void ApplyProperty(GameObject* g, const std::string& prop, float v) {
    Transform* t = g->transform();
    if (prop.rfind("position.", 0) == 0) {
        Vector3 p = t->localPosition();
        (prop == "position.x" ? p.x : prop == "position.y" ? p.y : p.z) = v;
        t->SetLocalPosition(p);
    } else if (prop == "scale" || prop == "scale.x" || prop == "scale.y") {
        Vector3 s = t->localScale();
        // Plain "scale" passes both tests and sets x and y; z keeps its value.
        if (prop != "scale.y") s.x = v;
        if (prop != "scale.x") s.y = v;
        t->SetLocalScale(s);
    } else if (prop == "rotation") {
        Vector3 e = t->localEulerAngles();
        t->SetLocalEulerAngles({e.x, e.y, v});
    } else if (prop == "active") {
        // A linear curve from 0 to 1 over one second switches the object on just after 0.5 s.
        g->SetActive(v > 0.5f);
    } else if (IColorable* c = FindColorable(g)) {
        Color col = c->GetColor();
        if (prop == "alpha" || prop == "color.a") col.a = v;
        else if (prop == "color.r") col.r = v;
        else if (prop == "color.g") col.g = v;
        else if (prop == "color.b") col.b = v;
        c->SetColor(col);
    }
}

}  // namespace

void Animator::Apply() {
    const AnimationClip* c = currentClip();
    if (!c) return;
    float t = time_;
    // At 2.5 s, a looping clip of length 1 is sampled at 0.5.
    if (c->_loop && c->_length > 0) t = Mathf::Repeat(t, c->_length);
    // The second bound guards against curves added through clips() after Play, which have no
    // target yet.
    for (size_t i = 0; i < c->_curves.size() && i < targets_.size(); ++i)
        if (GameObject* g = targets_[i].get()) ApplyProperty(g, c->_curves[i]._property, c->_curves[i].Evaluate(t));
}

}  // namespace rq
