// Steps of a declarative animation: plain records read polymorphically from content
//   "_steps": [ { "$type": "PFramework.AutoStepTransform", "_type": "Position", "_end": [1, 0, 0],
//                 "_duration": 0.5, "_ease": "OutBack" },
//               { "$type": "PFramework.AutoStepInterval", "_interval": 0.2 },
//               { "$type": "PFramework.AutoStepCallback", "_event": [ { "target": "#panel", "method": "Play" } ] } ]
// Each step adds itself to the sequence its AutoSequence is building.
#pragma once

#include "engine/core/EventList.h"
#include "engine/core/Reflection.h"
#include "engine/tween/Tween.h"

namespace PFramework {

class AutoSequence;

class AutoStep {
public:
    virtual ~AutoStep() = default;
    static void Reflect(rq::TypeBuilder<AutoStep>&) {}
    // Adds the step to `sequence`; the base adds nothing.
    virtual void Construct(AutoSequence& autoSequence, rq::Sequence& sequence);
    // How far the step moves its object (authoring: speed-based durations).
    [[nodiscard]] virtual rq::Vector3 GetDeltaPosition() const { return {}; }
};

// A wait.
class AutoStepInterval : public AutoStep {
public:
    static void Reflect(rq::TypeBuilder<AutoStepInterval>& t);
    void Construct(AutoSequence& autoSequence, rq::Sequence& sequence) override;

    float _interval = 0;
};

// Calls the configured handlers, after everything so far or at an absolute time.
class AutoStepCallback : public AutoStep {
public:
    static void Reflect(rq::TypeBuilder<AutoStepCallback>& t);
    void Construct(AutoSequence& autoSequence, rq::Sequence& sequence) override;

    rq::EventList _event;
    bool _insert = false;
    float _insertTime = 0;
};

// Base of the steps that tween something: easing, loops and where the tween goes in the sequence.
class AutoStepTween : public AutoStep {
public:
    enum class JoinType { Append = 0, Join = 1, Insert = 2 };

    static void Reflect(rq::TypeBuilder<AutoStepTween>& t);
    void Construct(AutoSequence& autoSequence, rq::Sequence& sequence) override;
    // The tween to place, or an inactive handle when the step placed itself (instant steps) or
    // cannot run; the base builds none.
    [[nodiscard]] virtual rq::Tween ConstructTween(AutoSequence& autoSequence, rq::Sequence& sequence);
    // Authoring: reads `_duration` as a speed (units per second) and turns it into a duration.
    void DurationBySpeed();

    float _duration = 0;
    rq::Ease _ease = rq::Ease::Linear;
    int _loopTime = 0;
    rq::LoopType _loopType = rq::LoopType::Restart;
    JoinType _joinType = JoinType::Append;
    float _insertTime = 0;
};

}  // namespace PFramework

RQ_ENUM_NAMES(PFramework::AutoStepTween::JoinType, {"Append", PFramework::AutoStepTween::JoinType::Append},
              {"Join", PFramework::AutoStepTween::JoinType::Join},
              {"Insert", PFramework::AutoStepTween::JoinType::Insert})
