/*
 * Drives the frame loop and the destruction of objects. RunFrame runs pending starts, fixed steps,
 * updates, late updates and rendering, with systems and routines in between, and then frees what
 * was destroyed. Components take part through three step lists, where a removal leaves a null slot
 * until CompactLists closes it. Destruction has two stages: QueueDestroy switches an object off
 * and puts it in the trash, and FlushDestroys passes it to DestroyNow, which runs the hooks and
 * frees the memory. Destroy and DestroyImmediate work on the engine that Current returns.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TimeState.h"

namespace rq {

namespace {
Engine* g_current = nullptr;
}

Engine* Engine::Current() { return g_current; }

Engine::Engine(EngineConfig config) : config_(config) {
    // The earlier engine is neither stopped nor deleted; Current just no longer returns it.
    if (g_current) Log::Warning("a second engine replaces the running one");
    g_current = this;
    TimeState::Reset(config_.fixedDeltaTime);
    AppState::Reset(config_.headless);
    SceneManager::Get().ReadBuildSettings();
}

// Systems shut down while objects still exist; scenes, queued destroys and persistent objects
// follow, then routines and cached content. g_current is cleared last so that hooks can still
// reach this engine, and only if no newer one has replaced it.
Engine::~Engine() {
    for (auto& s : systems_) s.system->Shutdown();
    SceneManager::Get().UnloadAll();
    FlushDestroys();
    // Whatever is left (persistent objects) goes now; a destroy hook may still make objects.
    for (int round = 0; round < 16 && !objects_.empty(); ++round) {
        // Copied out first, because DestroyNow changes objects_ through Unregister.
        std::vector<GameObject*> roots;
        for (GameObject* g : objects_)
            if (!g->transform()->parent()) roots.push_back(g);
        DestroyNow(roots);
    }
    routines_.Clear();
    ContentLoader::ClearCaches();
    systems_.clear();
    if (g_current == this) g_current = nullptr;
}

void Engine::AddSystem(EngineSystem* system, int order) {
    // Adding a system again only changes its order, as the old entry goes first. Lower orders run
    // earlier, and equal ones keep the order in which they were added.
    RemoveSystem(system);
    systems_.push_back({system, order});
    std::stable_sort(systems_.begin(), systems_.end(), [](auto& a, auto& b) { return a.order < b.order; });
}

void Engine::RemoveSystem(EngineSystem* system) {
    std::erase_if(systems_, [&](auto& s) { return s.system == system; });
}

void Engine::Register(GameObject* go) { objects_.push_back(go); }

// The last entry fills the gap, so objects_ has no dependable order.
void Engine::Unregister(GameObject* go) {
    auto it = std::find(objects_.begin(), objects_.end(), go);
    if (it != objects_.end()) {
        *it = objects_.back();
        objects_.pop_back();
    }
}

void Engine::QueueStart(Component* c) {
    if (c->startQueued_) return;
    c->startQueued_ = true;
    pendingStart_.push_back(c);
}

void Engine::RunPendingStarts() {
    // Starts may create objects whose components queue more starts: loop until none are left.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        // Fetched by index because Start may grow the vector. Null marks a component that
        // RemoveFromSteps took out while it waited.
        Component* c = pendingStart_[i];
        if (!c) continue;
        // Cleared before the checks, so a component skipped for being inactive can be queued
        // again.
        c->startQueued_ = false;
        if (c->started_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->Start();
    }
    pendingStart_.clear();
}

// List 0 holds FixedUpdate, 1 Update and 2 LateUpdate. listIndex_ is the component's slot in each,
// or -1 when it is not listed, which keeps it from being added twice. A call also puts it back on
// lists that Step had dropped it from.
void Engine::AddToSteps(Component* c) {
    for (int l = 0; l < 3; ++l) {
        if (c->listIndex_[l] >= 0) continue;
        c->listIndex_[l] = static_cast<int>(stepLists_[l].size());
        stepLists_[l].push_back(c);
    }
}

void Engine::RemoveFromSteps(Component* c) {
    for (int l = 0; l < 3; ++l) {
        int i = c->listIndex_[l];
        if (i < 0) continue;
        // Nulled rather than erased, because Step may be walking this list by index and erasing
        // would make it miss a component.
        stepLists_[l][static_cast<size_t>(i)] = nullptr;
        c->listIndex_[l] = -1;
        listDirty_[l] = true;
    }
    if (c->startQueued_)
        for (auto& p : pendingStart_)
            if (p == c) p = nullptr;
    c->startQueued_ = false;
}

void Engine::CompactLists() {
    for (int l = 0; l < 3; ++l) {
        if (!listDirty_[l]) continue;
        auto& list = stepLists_[l];
        // Moves the survivors down in order and corrects their slots: [A, null, B] becomes [A, B],
        // and B's index goes from 2 to 1. This must not happen while Step walks the list.
        size_t w = 0;
        for (size_t r = 0; r < list.size(); ++r) {
            if (!list[r]) continue;
            list[w] = list[r];
            list[w]->listIndex_[l] = static_cast<int>(w);
            ++w;
        }
        list.resize(w);
        listDirty_[l] = false;
    }
}

// A component whose type does not override a step runs the base's empty step once, which takes it
// off that list (steps_ records it); after that it costs nothing.
void Engine::Step(int list, float dt) {
    (void)dt;
    auto& v = stepLists_[list];
    // The length is taken up front, so components added during this pass wait for the next one.
    size_t n = v.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = v[i];
        if (!c || !c->started_) continue;
        c->steps_ = 0;
        switch (list) {
            case 0: c->FixedUpdate(); break;
            case 1: c->Update(); break;
            default: c->LateUpdate(); break;
        }
        // The base implementation marked itself as not overridden.
        if (c->steps_ == 0xFF && v[i] == c) {
            v[i] = nullptr;
            c->listIndex_[list] = -1;
            listDirty_[list] = true;
        }
    }
}

void Engine::RunFrame(float realSeconds) {
    inFrame_ = true;
    TimeState::BeginFrame(realSeconds);
    for (auto& s : systems_) s.system->BeginFrame();
    // Comes before the steps, because Step passes over components that have not started.
    RunPendingStarts();

    // Fixed steps follow scaled time, so a time scale of 0 runs none.
    fixedAccumulator_ += TimeState::deltaTime;
    float fdt = Time::fixedDeltaTime();
    int steps = 0;
    // With 0.05 s gathered and steps of 0.02 s, two steps run and 0.01 s carries over. The
    // tolerance lets a step run when rounding leaves the sum a hair short.
    while (fixedAccumulator_ >= fdt - 1e-7 && steps < 8) {
        fixedAccumulator_ -= fdt;
        ++steps;
        TimeState::BeginFixed();
        Step(0, fdt);
        for (auto& s : systems_) s.system->FixedStep(fdt);
        routines_.Tick(WaitKind::FixedStep);
        TimeState::EndFixed();
        // Lets components queued during this fixed step start before the next one.
        RunPendingStarts();
    }
    // With 0.5 s gathered and steps of 0.02 s, 8 steps cover 0.16 s and the other 0.34 s is
    // dropped.
    if (steps == 8) fixedAccumulator_ = 0;  // do not spiral after a long hitch

    Step(1, TimeState::deltaTime);
    for (auto& s : systems_) s.system->Update();
    routines_.Tick(WaitKind::NextFrame);
    Step(2, TimeState::deltaTime);
    for (auto& s : systems_) s.system->LateUpdate();
    for (auto& s : systems_) s.system->Render();
    routines_.Tick(WaitKind::EndOfFrame);
    for (auto& s : systems_) s.system->EndOfFrame();
    FlushDestroys();
    CompactLists();
    inFrame_ = false;
    // Scene changes come after the flush and the compaction, when this frame's passes over the
    // step lists are done.
    SceneManager::Get().ProcessPending();
    TimeState::EndFrame();
}

// --- destruction ---------------------------------------------------------------------------------

namespace {
// Lists parents before their children; DestroyNow walks the result backwards to reach leaves
// first.
void CollectTree(GameObject* g, std::vector<GameObject*>& out) {
    out.push_back(g);
    for (Transform* c : g->transform()->children()) CollectTree(c->gameObject(), out);
}
}  // namespace

void Engine::QueueDestroy(GameObject* go, float delay) {
    if (!go || !go->alive()) return;
    if (delay > 0) {
        // Keeps the id, not the pointer, so an object that is gone before its time is simply not
        // found. Queued at time 10 with a delay of 2, it goes at the first flush from time 12 on.
        destroyQueue_.push_back({go->id(), Time::time() + delay});
        return;
    }
    // Inactive for the rest of the frame and unreachable through handles from now on.
    go->SetActive(false);
    std::vector<GameObject*> tree;
    CollectTree(go, tree);
    for (GameObject* g : tree) {
        for (auto& c : g->components_) c->InvalidateHandles();
        g->InvalidateHandles();
    }
    trashRoots_.push_back(go);
}

void Engine::QueueDestroy(Component* c, float delay) {
    if (!c || c->destroyed_) return;
    if (delay > 0) {
        destroyQueue_.push_back({c->id(), Time::time() + delay});
        return;
    }
    if (c->gameObject_) c->gameObject_->DeactivateComponent(c);
    // Makes a second request return at the top instead of queueing the component twice.
    c->destroyed_ = true;
    GameObject::StructureChanged();
    c->InvalidateHandles();
    trashComponents_.push_back(c);
}

// Deactivation, routines and step lists are dealt with before the hooks run. OnDestroy is called
// only on a component that was awoken.
void Engine::DestroyNow(Component* c) {
    if (!c) return;
    GameObject* g = c->gameObject_;
    if (g) g->DeactivateComponent(c);
    routines_.StopOwnedBy(c);
    RemoveFromSteps(c);
    c->destroyed_ = true;
    GameObject::StructureChanged();
    c->InvalidateHandles();
    if (c->awoken_) {
        c->OnDestroy();
        c->InternalDestroy();
    }
    if (g) {
        auto& v = g->components_;
        for (size_t i = 0; i < v.size(); ++i)
            if (v[i].get() == c) {
                // The object owns its components, so this erase frees c, and the pointer must not
                // be used afterwards.
                v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
    }
}

void Engine::DestroyNow(GameObject* go) {
    if (go) DestroyNow(std::vector<GameObject*>{go});
}

void Engine::DestroyNow(const std::vector<GameObject*>& roots) {
    // Every destroy hook of every tree runs before any memory is freed: a scene is torn down in no
    // particular order, and a source saying goodbye to its listeners (a popup's closed callback)
    // must not reach one that was freed a moment earlier.
    std::vector<std::vector<GameObject*>> trees;
    trees.reserve(roots.size());
    for (GameObject* go : roots) {
        if (!go) continue;
        go->SetActive(false);
        CollectTree(go, trees.emplace_back());
    }
    for (auto& tree : trees) {
        // Leaves first, so hooks can still read their parents.
        for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
            GameObject* g = *it;
            for (auto& c : g->components_) {
                routines_.StopOwnedBy(c.get());
                RemoveFromSteps(c.get());
                c->InvalidateHandles();
                if (c->awoken_ && !c->destroyed_) {
                    // Set before the hook, so a hook that asks to destroy its own component finds
                    // it already marked.
                    c->destroyed_ = true;
                    c->OnDestroy();
                    c->InternalDestroy();
                }
                c->destroyed_ = true;
            }
            g->InvalidateHandles();
        }
    }
    for (auto& tree : trees) {
        GameObject* go = tree.front();
        // The parent may outlive this tree and would otherwise keep a pointer to a freed
        // transform.
        if (Transform* p = go->transform()->parent()) {
            auto& sib = p->children_;
            sib.erase(std::remove(sib.begin(), sib.end(), go->transform()), sib.end());
            go->transform()->parent_ = nullptr;
        }
        // A destroy hook may have queued another part of this very tree (a sibling it owns); that
        // entry must not outlive the memory freed here.
        std::erase_if(trashRoots_, [&](GameObject* q) { return std::find(tree.begin(), tree.end(), q) != tree.end(); });
        std::erase_if(trashComponents_, [&](Component* q) {
            return std::find(tree.begin(), tree.end(), q->gameObject_) != tree.end();
        });
    }
    // Children are freed before their parents, so each children_ list is emptied before the delete
    // because its pointers are already stale.
    for (auto& tree : trees)
        for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
            Unregister(*it);
            (*it)->transform()->children_.clear();
            delete *it;
        }
    // Destroy hooks may have filled caches with what was just freed.
    GameObject::StructureChanged();
}

void Engine::FlushDestroys() {
    // Delayed destroys whose time has come join this frame's list.
    double now = Time::time();
    // Walked by index with a copied entry, because deactivating an object may lead to further
    // delayed destroys being added here. A time of -1 marks an entry as spent, to be erased after
    // the loop.
    for (size_t i = 0; i < destroyQueue_.size(); ++i) {
        auto d = destroyQueue_[i];
        if (d.at < 0 || d.at > now) continue;
        destroyQueue_[i].at = -1;
        Object* o = Object::Find(d.id);
        if (auto* g = dynamic_cast<GameObject*>(o)) QueueDestroy(g, 0);
        else if (auto* c = dynamic_cast<Component*>(o)) QueueDestroy(c, 0);
    }
    std::erase_if(destroyQueue_, [](auto& d) { return d.at < 0; });
    // Handlers of OnDestroy may destroy more; loop until quiet.
    for (int round = 0; round < 16 && (!trashRoots_.empty() || !trashComponents_.empty()); ++round) {
        // Moved to a local list so that hooks can queue more without disturbing the loop; the next
        // round picks that up. Whatever is left after 16 rounds stays queued for a later flush.
        auto comps = std::move(trashComponents_);
        trashComponents_.clear();
        for (Component* c : comps) DestroyNow(c);
        auto roots = std::move(trashRoots_);
        trashRoots_.clear();
        for (GameObject* g : roots) DestroyNow(g);
    }
}

// --- application notifications -------------------------------------------------------------------

void Engine::ForEachActiveComponent(void (*fn)(Component*, bool), bool arg) {
    // Ids are gathered first because handlers may create or destroy objects; a component that is
    // gone by its turn is not found and is skipped.
    std::vector<ObjectId> ids;
    for (GameObject* g : objects_)
        if (g->activeInHierarchy())
            for (auto& c : g->components_)
                if (c->isActiveAndEnabled()) ids.push_back(c->id());
    for (ObjectId id : ids)
        if (auto* c = dynamic_cast<Component*>(Object::Find(id))) fn(c, arg);
}

void Engine::NotifyPause(bool paused) {
    ForEachActiveComponent([](Component* c, bool p) { c->OnApplicationPause(p); }, paused);
    Application::onPause().Invoke(paused);
}

void Engine::NotifyFocus(bool focused) {
    ForEachActiveComponent([](Component* c, bool f) { c->OnApplicationFocus(f); }, focused);
    Application::onFocus().Invoke(focused);
}

void Engine::NotifyQuit() {
    // The handlers run once per engine, however often this is called. The quitting flag is raised
    // before them so that they can see it.
    if (quitNotified_) return;
    quitNotified_ = true;
    AppState::quitting = true;
    ForEachActiveComponent([](Component* c, bool) { c->OnApplicationQuit(); }, false);
    Application::onQuitting().Invoke();
}

}  // namespace rq

namespace rq {

// Ignores null, objects no longer alive and calls made without an engine. Anything else is only
// queued here and freed by a later flush.
void Destroy(Object* object, float delaySeconds) {
    Engine* e = Engine::Current();
    if (!e || !object || !object->alive()) return;
    if (auto* g = dynamic_cast<GameObject*>(object)) {
        if (g->isTemplate()) return;  // templates are owned by the content loader
        e->QueueDestroy(g, delaySeconds);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        e->QueueDestroy(c, delaySeconds);
    }
}

// Hooks run and memory is freed before this returns, so the caller must not use the pointer
// afterwards. Templates are left alone, as in Destroy.
void DestroyImmediate(Object* object) {
    Engine* e = Engine::Current();
    if (!e || !object || !object->alive()) return;
    if (auto* g = dynamic_cast<GameObject*>(object)) {
        if (!g->isTemplate()) e->DestroyNow(g);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        e->DestroyNow(c);
    }
}

}  // namespace rq
