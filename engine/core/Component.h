// Behaviour attached to a scene object. Lifecycle, in order:
//   Awake (created) -> OnEnable (activated) -> Start (before the first per-frame step)
//   -> FixedUpdate / Update / LateUpdate -> OnDisable (deactivated) -> OnDestroy (end of frame)
// Components of inactive objects and disabled components get no steps.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace rq {

class GameObject;
class Transform;
class Engine;
class TypeInfo;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    [[nodiscard]] GameObject* gameObject() const { return gameObject_; }
    [[nodiscard]] Transform* transform() const;
    [[nodiscard]] bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    [[nodiscard]] bool isActiveAndEnabled() const;
    [[nodiscard]] bool started() const { return started_; }

    template <class T>
    [[nodiscard]] T* GetComponent() const;
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] T* GetComponentInParent() const;

    // Routines owned by this component stop when it is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

protected:
    // Hooks for framework base classes (registration, bookkeeping) so that derived classes never
    // have to remember to call a base Awake/OnDestroy: run just before Awake and just after OnDestroy.
    virtual void InternalAwake() {}
    virtual void InternalDestroy() {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The empty steps mark themselves so the engine stops calling them.
    virtual void Update() { steps_ = 0xFF; }
    virtual void FixedUpdate() { steps_ = 0xFF; }
    virtual void LateUpdate() { steps_ = 0xFF; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class ContentLoader;
    friend class Engine;
    friend class SceneManager;

    GameObject* gameObject_ = nullptr;
    // The registered exact type, found once when attached; null for a type that never registered.
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyed_ = false;
    // Which per-step hooks the concrete type overrides (saves a virtual call per idle component).
    uint8_t steps_ = 0;
    int listIndex_[3] = {-1, -1, -1};
};


}  // namespace rq
