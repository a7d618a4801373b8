// Scenes by build index, loaded from content files listed in Scenes/BuildSettings.json.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Reflection.h"

namespace rq {

class GameObject;

enum class LoadSceneMode { Single, Additive };

class Scene {
public:
    [[nodiscard]] int buildIndex() const { return buildIndex_; }
    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] const std::string& path() const { return path_; }
    [[nodiscard]] bool isLoaded() const { return loaded_; }
    [[nodiscard]] std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class SceneManager;
    friend class Engine;
    int buildIndex_ = -1;
    std::string name_;
    std::string path_;
    bool loaded_ = false;
};

// Background load: the file is read and parsed, then the scene is built on the main thread at the
// end of a frame once activation is allowed.
//
// Windowed play reads on a worker thread, so the frame the scene switches in depends on when the
// thread is done. Deterministic runs (headless, or a seed given) read on the main thread at the end
// of the frame the load was requested in (or of the next frame when requested outside one), so the
// switch lands on a frame fixed by the simulation. That same-thread path also serves platforms
// without threads.
class AsyncOperation {
public:
    bool allowSceneActivation = true;
    [[nodiscard]] float progress() const;  // 0 while reading, 0.9 once read and held back, 1 when done
    [[nodiscard]] bool isDone() const { return done_; }
    Callback<AsyncOperation*> completed;

    AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;
    ~AsyncOperation();

private:
    friend class SceneManager;
    // Reads and parses the scene file into document_ (or error_), on whichever thread runs it.
    void Read();

    int buildIndex_ = -1;
    std::string relativePath_;
    std::string fullPath_;
    int readDelayMs_ = 0;
    std::atomic<bool> parsed_{false};
    bool done_ = false;
    bool failed_ = false;
    Json document_;
    std::string error_;
    std::thread worker_;  // not joinable on the same-thread path
};

class SceneManager {
public:
    static SceneManager& Get();

    [[nodiscard]] int sceneCountInBuildSettings() const;
    [[nodiscard]] Scene* GetActiveScene() const { return active_; }
    [[nodiscard]] Scene* GetSceneByBuildIndex(int index) const;
    // The scene of objects that survive scene loads.
    [[nodiscard]] Scene* persistentScene() const { return persistent_.get(); }

    // Outside a frame the scene loads at once; during a frame, at the end of it.
    void LoadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    // A load was asked for and has not happened yet (it happens at the end of the frame at the
    // earliest).
    [[nodiscard]] bool loadPending() const { return pendingLoad_ >= 0 || !async_.empty(); }

    // Raised after the new scene's components were created and activated, before they start.
    Callback<Scene*, LoadSceneMode> sceneLoaded;
    Callback<Scene*, Scene*> activeSceneChanged;

    // Internal: called by the engine.
    void ReadBuildSettings();
    void ProcessPending();
    void UnloadAll();
    void SetBuildScenes(std::vector<std::string> names);

private:
    friend class Engine;
    void DoLoad(int buildIndex, const Json* preparsed);
    std::string ScenePath(int index) const;

    std::vector<std::string> buildScenes_;
    std::vector<std::unique_ptr<Scene>> scenes_;  // one per build index, created on demand
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    int pendingLoad_ = -1;
    std::vector<std::shared_ptr<AsyncOperation>> async_;
};

}  // namespace rq
