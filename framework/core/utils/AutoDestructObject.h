// Put on effects and other short-lived templates: each time the object becomes active it destroys
// (or only deactivates) itself after `_delay` seconds of real time, or with `_gameTime` of game time
// (for a marker that belongs to something a paused game holds, such as a shot in flight).
#pragma once

#include "engine/tween/Tween.h"
#include "framework/core/CacheComponent.h"

namespace PFramework {

class AutoDestructObject : public CacheComponent {
public:
    // Sets the delay and schedules the countdown afresh.
    void Construct(float delay);
    // Restarts the pending countdown from its beginning.
    void ResetDestruct();
    // Deactivates the object when `_deactiveOnly`, otherwise destroys it.
    void Destruct();

    [[nodiscard]] float Delay() const { return _delay; }
    [[nodiscard]] bool DeactiveOnly() const { return _deactiveOnly; }

    static void Reflect(rq::TypeBuilder<AutoDestructObject>& t);

protected:
    void OnEnable() override;
    // A deactivated object (a pooled effect back in its pool) keeps no countdown: it would
    // otherwise be destroyed while its pool still holds it. Activation schedules a fresh one.
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Schedule();

    float _delay = 0;
    bool _deactiveOnly = false;
    bool _gameTime = false;
    rq::Tween tween_;
};

}  // namespace PFramework
