// The main loop, shared by the window and headless runs:
//   input -> fixed steps (as often as scaled time requires) -> Update -> routines -> LateUpdate
//   -> drawing -> end-of-frame routines -> deferred destroys -> pending scene load (in deterministic
//   runs the scene file is read there too, on this thread)
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace rq {

class Component;
class GameObject;

// A layer that plugs into the loop (physics, tweens, drawing, input). Lower order runs first.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void BeginFrame() {}
    virtual void FixedStep(float dt) {}        // after every component's FixedUpdate
    virtual void Update() {}                   // after every component's Update
    virtual void LateUpdate() {}               // after every component's LateUpdate
    virtual void Render() {}
    virtual void EndOfFrame() {}
    virtual void SceneUnloading() {}           // before the old scene's objects go
    virtual void Shutdown() {}
};

struct EngineConfig {
    bool headless = true;
    float fixedDeltaTime = 1.0f / 60.0f;
    uint64_t seed = 1;
    // Everything that can change a frame's outcome happens on a frame fixed by the simulation, never
    // when a thread is done (scene switches included). Headless runs are always deterministic; the
    // app sets this for windowed runs given a seed.
    bool deterministic = false;
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine; there is exactly one at a time.
    static Engine* Current();

    [[nodiscard]] const EngineConfig& config() const { return config_; }
    [[nodiscard]] bool deterministic() const { return config_.headless || config_.deterministic; }
    void AddSystem(EngineSystem* system, int order);
    void RemoveSystem(EngineSystem* system);
    template <class T>
    [[nodiscard]] T* FindSystem() const {
        for (auto& s : systems_)
            if (auto* p = dynamic_cast<T*>(s.system)) return p;
        return nullptr;
    }

    // Runs one frame that took `realSeconds` of real time.
    void RunFrame(float realSeconds);
    [[nodiscard]] bool inFrame() const { return inFrame_; }
    [[nodiscard]] bool quitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }

    // Application notifications, delivered to every active component and to Application's callbacks.
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    // Quit notifications; call once before shutting down.
    void NotifyQuit();

    RoutineScheduler& routines() { return routines_; }

    // Internal bookkeeping used by objects and components.
    void Register(GameObject* go);
    void Unregister(GameObject* go);
    void QueueStart(Component* c);
    void AddToSteps(Component* c);
    void RemoveFromSteps(Component* c);
    void QueueDestroy(GameObject* go, float delay);
    void QueueDestroy(Component* c, float delay);
    void DestroyNow(GameObject* go);
    // Destroys several trees at once: all their destroy hooks run before any of them is freed.
    void DestroyNow(const std::vector<GameObject*>& roots);
    void DestroyNow(Component* c);
    void FlushDestroys();
    void RunPendingStarts();
    [[nodiscard]] const std::vector<GameObject*>& objects() const { return objects_; }

private:
    friend class SceneManager;
    void Step(int list, float dt);
    void CompactLists();
    void ForEachActiveComponent(void (*fn)(Component*, bool), bool arg);

    EngineConfig config_;
    struct SystemEntry {
        EngineSystem* system;
        int order;
    };
    std::vector<SystemEntry> systems_;
    std::vector<GameObject*> objects_;  // every live object, roots and children, templates excluded
    std::vector<Component*> stepLists_[3];
    bool listDirty_[3] = {false, false, false};
    std::vector<Component*> pendingStart_;
    struct PendingDestroy {
        ObjectId id;
        double at;  // game time
    };
    std::vector<PendingDestroy> destroyQueue_;
    std::vector<GameObject*> trashRoots_;       // destroy requested this frame
    std::vector<Component*> trashComponents_;
    RoutineScheduler routines_;
    double fixedAccumulator_ = 0;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    bool quitNotified_ = false;
};

}  // namespace rq
