#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

class Scene;

/// Progress of a scene loaded in the background. Loading stops at 0.9 until activation is allowed;
/// the switch then happens at the end of that frame and progress reads 1.
class AsyncLoad {
public:
    /// 0 when requested, 0.9 once loaded and waiting for activation, 1 when the new scene runs.
    float progress() const { return m_progress; }
    bool isDone() const { return m_done; }
    /// While false, the loaded scene waits at progress 0.9.
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    std::string m_scene;
    float m_progress = 0;
    bool m_done = false;
};

/// Scenes registered by name and built by code; one scene runs at a time, beside the persistent
/// objects that outlive scene loads.
class SceneManager {
public:
    /// Builds a scene's object tree; runs with the new scene active, awake-time setup after it returns.
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();

    void registerScene(std::string name, Builder builder);
    bool hasScene(const std::string& name) const { return m_builders.count(name) > 0; }

    /// Replaces the running scene at the end of the current frame. Unknown names are logged and ignored.
    void loadScene(const std::string& name);
    /// Loads a scene in the background; see `AsyncLoad`.
    std::shared_ptr<AsyncLoad> loadSceneAsync(const std::string& name);

    Scene& activeScene() { return *m_active; }
    /// How many scenes have been activated so far; changes with every load, also of the same scene.
    unsigned long long loadCount() const { return m_loadCount; }
    /// Holds objects marked with `dontDestroyOnLoad`.
    Scene& persistentScene() { return *m_persistent; }

    /// Called after the running scene's objects are gone and before the next scene is built, so that
    /// process-wide state can forget references into the old scene.
    void setOnSceneUnloaded(std::function<void()> hook) { m_onSceneUnloaded = std::move(hook); }

    /// Applies a pending load; called by the engine at the end of the frame. Returns true on a switch.
    bool applyPending();
    /// Unloads the running scene and the persistent objects (engine shutdown).
    void unloadAll();

private:
    void activate(const std::string& name);

    std::map<std::string, Builder> m_builders;
    std::unique_ptr<Scene> m_active;
    std::unique_ptr<Scene> m_persistent;
    std::string m_pending;
    std::shared_ptr<AsyncLoad> m_async;
    std::function<void()> m_onSceneUnloaded;
    unsigned long long m_loadCount = 0;
};
