// Named state clips with lengths, played one at a time at a playback speed (scene fades, the
// breakable plank). A clip keys properties of the animator's object or of objects below it:
//   {"type": "rq.Animator", "_defaultClip": "idle", "_updateMode": "UnscaledTime", "_clips": [
//     {"_name": "fade_in", "_length": 1, "_loop": false, "_curves": [
//       {"_path": "Overlay", "_property": "alpha", "_keys": [{"_time": 0, "_value": 0}, {"_time": 1, "_value": 1}]}]}]}
// Properties: position.x/y/z (local), scale (x and y), scale.x, scale.y, rotation (z, degrees),
// alpha and color.r/g/b/a (of the object's IColorable, e.g. a SpriteRenderer), active (> 0.5).
// Values between keys are linear; before the first and after the last key they hold.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace rq {

struct AnimationKey {
    float _time = 0;
    float _value = 0;
    static void Reflect(TypeBuilder<AnimationKey>& t) { t.Field("_time", &AnimationKey::_time).Field("_value", &AnimationKey::_value); }
};

struct AnimationCurve {
    std::string _path;
    std::string _property;
    std::vector<AnimationKey> _keys;
    [[nodiscard]] float Evaluate(float t) const;
    static void Reflect(TypeBuilder<AnimationCurve>& t);
};

struct AnimationClip {
    std::string _name;
    float _length = 1;
    bool _loop = false;
    std::vector<AnimationCurve> _curves;
    [[nodiscard]] const std::string& name() const { return _name; }
    [[nodiscard]] float length() const { return _length; }
    static void Reflect(TypeBuilder<AnimationClip>& t);
};

class Animator : public Component {
public:
    enum class UpdateMode { Normal, UnscaledTime };

    // Starts a state from `normalizedTime` (0..1 of its length). False for an unknown name.
    bool Play(const std::string& state, float normalizedTime = 0);
    [[nodiscard]] const std::vector<AnimationClip>& clips() const { return _clips; }
    [[nodiscard]] std::vector<AnimationClip>& clips() { return _clips; }
    [[nodiscard]] float speed() const { return _speed; }
    void SetSpeed(float s) { _speed = s; }
    void SetUpdateMode(UpdateMode m) { _updateMode = m; }
    [[nodiscard]] const AnimationClip* currentClip() const;
    [[nodiscard]] bool IsPlaying(const std::string& state) const;
    // Time through the current clip in lengths (grows past 1 for a looping clip, stops at 1 otherwise).
    [[nodiscard]] float normalizedTime() const;
    // Advances by dt seconds of its clock (Update does it with the frame's time) and applies.
    void Step(float dt);

    static void Reflect(TypeBuilder<Animator>& t);

protected:
    void Awake() override;
    void Update() override;

private:
    void Apply();
    std::vector<AnimationClip> _clips;
    std::string _defaultClip;
    float _speed = 1;
    UpdateMode _updateMode = UpdateMode::Normal;

    int current_ = -1;
    float time_ = 0;
    std::vector<Ref<GameObject>> targets_;  // per curve of the current clip
};

}  // namespace rq

RQ_ENUM_NAMES(rq::Animator::UpdateMode, {"Normal", rq::Animator::UpdateMode::Normal},
              {"UnscaledTime", rq::Animator::UpdateMode::UnscaledTime})
