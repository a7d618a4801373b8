/*
 * Switches the running game between scenes listed by build index, destroying the old scene's
 * objects and building the new ones from JSON. Requests made during a frame are only recorded;
 * ProcessPending carries them out later, and every path ends in DoLoad. An asynchronous request
 * splits the work: Read may parse on a worker thread, while objects are built by ProcessPending's
 * caller. The atomic parsed_ flag is the handover point between the two. ReadBuildSettings resets
 * the manager and supplies the names that build indices refer to.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Failure.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace rq {

namespace {
constexpr const char* kBuildSettings = "Scenes/BuildSettings.json";
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    if (Engine* e = Engine::Current())
        for (GameObject* g : e->objects())
            if (!g->transform()->parent() && g->alive() && g->scene() == this) out.push_back(g);
    return out;
}

// A failed operation also reports 1, because failure sets done_ too.
float AsyncOperation::progress() const {
    if (done_) return 1.0f;
    return parsed_ ? 0.9f : 0.0f;
}

AsyncOperation::~AsyncOperation() {
    // Destroying a std::thread that is still joinable terminates the program, so dropping the last
    // reference waits for the read to finish.
    if (worker_.joinable()) worker_.join();
}

void AsyncOperation::Read() {
    if (readDelayMs_ > 0) std::this_thread::sleep_for(std::chrono::milliseconds(readDelayMs_));
    ParsedJson parsed = ContentLoader::ReadDocument(fullPath_, relativePath_);
    document_ = std::move(parsed.value);
    error_ = std::move(parsed.error);
    // Must stay the last write: the main thread touches document_ and error_ only after seeing
    // this flag set.
    parsed_ = true;
}

namespace {

// A slow read, for tests that show the switch frame does not follow the reader's speed. Nothing
// but tests sets it.
int ReadDelayForTests() {
    const char* v = std::getenv("RQ_TEST_SCENE_READ_DELAY_MS");
    // Text that is not a number gives 0, and 20000 is cut to 10000.
    return v ? std::clamp(std::atoi(v), 0, 10000) : 0;
}

bool ReadsOnTheMainThread() {
    Engine* e = Engine::Current();
    return !e || e->deterministic();
}

}  // namespace

SceneManager& SceneManager::Get() {
    static SceneManager manager;
    return manager;
}

void SceneManager::ReadBuildSettings() {
    // Every Scene pointer handed out earlier dies here, except that of the persistent scene, which
    // is replaced below.
    scenes_.clear();
    async_.clear();
    pendingLoad_ = -1;
    persistent_ = std::make_unique<Scene>();
    persistent_->name_ = "DontDestroyOnLoad";
    persistent_->loaded_ = true;
    // Until a scene is loaded, new objects land in an untitled scene.
    auto untitled = std::make_unique<Scene>();
    untitled->name_ = "Untitled";
    untitled->loaded_ = true;
    active_ = untitled.get();
    scenes_.push_back(std::move(untitled));
    buildScenes_.clear();
    // No build list: only scenes given by SetBuildScenes (tests) exist.
    if (Assets::Resolve(kBuildSettings).empty()) return;
    LoadContext ctx;
    ctx.file = kBuildSettings;
    try {
        Json j = ContentLoader::ParseFile(kBuildSettings);
        auto scenes = j.is_object() ? j.find("scenes") : j.end();
        if (scenes == j.end() || !scenes->is_array()) ctx.Fail("expected {\"scenes\": [names]}");
        LoadContext::Scope s(ctx, "scenes");
        for (size_t i = 0; i < scenes->size(); ++i) {
            LoadContext::Scope si(ctx, "[" + std::to_string(i) + "]");
            const Json& name = (*scenes)[i];
            // A scene left out would shift every build index after it: keep the place.
            if (!name.is_string()) Log::ContentError(ctx.Message("expected a scene name, got " + detail::Describe(name)));
            // For example, ["A", 5, "C"] is kept as "A", "", "C", so C stays at index 2.
            buildScenes_.push_back(name.is_string() ? name.get<std::string>() : std::string());
        }
    } catch (const ContentError& e) {
        Log::ContentError(e.what());
    }
}

void SceneManager::SetBuildScenes(std::vector<std::string> names) { buildScenes_ = std::move(names); }

int SceneManager::sceneCountInBuildSettings() const { return static_cast<int>(buildScenes_.size()); }

// Throws std::out_of_range for a bad index, negative ones included, as the cast turns them into
// huge values.
std::string SceneManager::ScenePath(int index) const {
    return "Scenes/" + buildScenes_.at(static_cast<size_t>(index)) + ".json";
}

Scene* SceneManager::GetSceneByBuildIndex(int index) const {
    for (auto& s : scenes_)
        if (s->buildIndex_ == index && s->loaded_) return s.get();
    return nullptr;
}

void SceneManager::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Log::Error("no scene with build index " + std::to_string(buildIndex));
        return;
    }
    Engine* e = Engine::Current();
    if (e && e->inFrame()) {
        // A later request in the same frame overwrites this one: after LoadScene(1) and
        // LoadScene(2), only 2 loads.
        pendingLoad_ = buildIndex;
        return;
    }
    DoLoad(buildIndex, nullptr);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    op->buildIndex_ = buildIndex;
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Log::Error("no scene with build index " + std::to_string(buildIndex));
        // The caller gets an operation that is already done; it never joins async_, so its
        // completed callback is not raised.
        op->failed_ = true;
        op->done_ = true;
        return op;
    }
    op->relativePath_ = ScenePath(buildIndex);
    op->fullPath_ = Assets::Resolve(op->relativePath_);
    op->readDelayMs_ = ReadDelayForTests();
    // Building objects never happens off the main thread; reading does only where timing may vary.
    if (!ReadsOnTheMainThread()) op->worker_ = std::thread([raw = op.get()] { raw->Read(); });
    async_.push_back(op);
    return op;
}

void SceneManager::ProcessPending() {
    // The same-thread path: every read still owed is done now, at the end of the frame that asked.
    for (auto& op : async_)
        if (!op->parsed_ && !op->worker_.joinable()) op->Read();
    // Takes the first operation that is both read and allowed to activate, so one held back does
    // not block those requested after it.
    for (size_t i = 0; i < async_.size(); ++i) {
        auto op = async_[i];
        if (!op->parsed_ || !op->allowSceneActivation) continue;
        if (op->worker_.joinable()) op->worker_.join();
        // Removed before loading, so a load that throws is not tried again next time; the local
        // shared pointer keeps the operation alive.
        async_.erase(async_.begin() + static_cast<std::ptrdiff_t>(i));
        if (!op->error_.empty()) {
            op->failed_ = true;
            op->done_ = true;
            throw ContentError(op->error_);
        }
        DoLoad(op->buildIndex_, &op->document_);
        op->done_ = true;
        op->completed.Invoke(op.get());
        // A plain LoadScene request waiting in pendingLoad_ is left for a later call.
        return;  // one load per frame
    }
    if (pendingLoad_ >= 0) {
        int idx = pendingLoad_;
        // Cleared first, so a request made while this scene loads is kept rather than wiped.
        pendingLoad_ = -1;
        DoLoad(idx, nullptr);
    }
}

void SceneManager::DoLoad(int buildIndex, const Json* preparsed) {
    std::string rel = ScenePath(buildIndex);
    // Parsed before anything is torn down: a file that fails to parse leaves the old scene
    // running.
    Json doc = preparsed ? *preparsed : ContentLoader::ParseFile(rel);
    Engine* e = Engine::Current();
    if (e)
        for (auto& s : e->systems_) s.system->SceneUnloading();

    // The old scene's objects (not the persistent ones) are deactivated and destroyed.
    Scene* old = active_;
    if (e) {
        e->FlushDestroys();
        std::vector<GameObject*> roots;
        for (GameObject* g : e->objects())
            if (!g->transform()->parent() && g->scene() != persistent_.get()) roots.push_back(g);
        // All roots are deactivated before the first is destroyed.
        for (GameObject* r : roots) r->SetActive(false);
        e->DestroyNow(roots);
    }
    for (auto& s : scenes_) s->loaded_ = false;
    // Drops only scenes without a build index, such as the untitled one; numbered scenes are kept
    // and reused, so their pointers survive a reload.
    std::erase_if(scenes_, [](auto& s) { return !s->loaded_ && s->buildIndex_ < 0; });
    Scene* scene = nullptr;
    for (auto& s : scenes_)
        if (s->buildIndex_ == buildIndex) scene = s.get();
    if (!scene) {
        scenes_.push_back(std::make_unique<Scene>());
        scene = scenes_.back().get();
        scene->buildIndex_ = buildIndex;
    }
    scene->name_ = buildScenes_[static_cast<size_t>(buildIndex)];
    scene->path_ = rel;
    scene->loaded_ = true;
    active_ = scene;
    // Reloading the active scene reports null as the previous scene.
    if (old == scene) old = nullptr;

    std::vector<GameObject*> roots = ContentLoader::BuildScene(doc, rel, scene);
    // Activation starts once the whole scene is built, and the check skips roots that are no
    // longer alive by their turn.
    for (GameObject* r : roots)
        if (r->alive()) ContentLoader::Activate(r);
    sceneLoaded.Invoke(scene, LoadSceneMode::Single);
    activeSceneChanged.Invoke(old, scene);
}

// Unlike DoLoad, this destroys persistent objects as well, then waits for running reads and
// discards their results.
void SceneManager::UnloadAll() {
    Engine* e = Engine::Current();
    if (!e) return;
    std::vector<GameObject*> roots;
    for (GameObject* g : e->objects())
        if (!g->transform()->parent()) roots.push_back(g);
    for (GameObject* r : roots) r->SetActive(false);
    e->DestroyNow(roots);
    for (auto& op : async_)
        if (op->worker_.joinable()) op->worker_.join();
    async_.clear();
}

}  // namespace rq
