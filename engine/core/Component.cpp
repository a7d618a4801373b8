/*
 * Connects a component to its object and to the current engine, which holds the step lists and the
 * routines. Calls that need the engine do nothing when there is none, and StartRoutine then
 * returns an empty handle.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace rq {

Component::~Component() {
    if (Engine* e = Engine::Current()) {
        // Both calls drop what the engine holds for this component, so no step or routine reaches
        // it after it is freed.
        e->RemoveFromSteps(this);
        e->routines().StopOwnedBy(this);
    }
}

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // The flag is stored even on an inactive object; only the activation calls below are skipped
    // then.
    enabled_ = enabled;
    if (!gameObject_ || !gameObject_->activeInHierarchy()) return;
    if (enabled)
        gameObject_->ActivateComponent(this);
    else
        gameObject_->DeactivateComponent(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    Engine* e = Engine::Current();
    // Like the engine the game was designed for: an inactive component cannot start routines.
    if (!e || !gameObject_ || !gameObject_->activeInHierarchy() || destroyed_) return {};
    return e->routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle handle) {
    if (Engine* e = Engine::Current()) e->routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (Engine* e = Engine::Current()) e->routines().StopOwnedBy(this);
}

}  // namespace rq
