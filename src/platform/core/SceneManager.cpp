/*
 * Switches scenes in two steps: a request only records a name or an `AsyncLoad` handle, and
 * `applyPending` later makes the switch through `activate`, so the running scene stays intact
 * until then. An async load that is allowed to activate wins over a plain one and discards it. One
 * that is still held back lets the plain load go ahead.
 */
#include "platform/core/SceneManager.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/Scene.hpp"

SceneManager::SceneManager()
    : m_active(std::make_unique<Scene>("")), m_persistent(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneManager::~SceneManager() = default;

void SceneManager::registerScene(std::string name, Builder builder) {
    m_builders[std::move(name)] = std::move(builder);
}

void SceneManager::loadScene(const std::string& name) {
    if (!hasScene(name)) {
        Log::debug("Scene '" + name + "' is not registered; staying in '" + m_active->name() + "'");
        return;
    }
    m_pending = name;
}

std::shared_ptr<AsyncLoad> SceneManager::loadSceneAsync(const std::string& name) {
    auto load = std::make_shared<AsyncLoad>();
    load->m_scene = name;
    // An unknown name returns a handle that is already done, with progress still 0, so a caller
    // waiting on `isDone` is not stuck.
    if (!hasScene(name)) {
        Log::debug("Scene '" + name + "' is not registered; staying in '" + m_active->name() + "'");
        load->m_done = true;
        return load;
    }
    m_async = load;
    return load;
}

bool SceneManager::applyPending() {
    if (m_async) {
        // Building is quick, so "loaded" is reached one frame after the request.
        m_async->m_progress = 0.9f;
        if (m_async->allowSceneActivation) {
            auto load = std::move(m_async);
            activate(load->m_scene);
            load->m_progress = 1;
            load->m_done = true;
            m_pending.clear();
            return true;
        }
    }
    if (m_pending.empty()) return false;
    // Emptied before activation so that a load requested by the builder stays queued for the next
    // call.
    std::string name;
    name.swap(m_pending);
    activate(name);
    return true;
}

void SceneManager::activate(const std::string& name) {
    m_active->clear();
    if (m_onSceneUnloaded) m_onSceneUnloaded();
    // Made active before the builder runs, so `activeScene()` called from the builder returns the
    // scene being filled.
    m_active = std::make_unique<Scene>(name);
    ++m_loadCount;
    m_active->beginConstruction();
    m_builders.at(name)(*m_active);
    m_active->endConstruction();
}

void SceneManager::unloadAll() {
    m_active->clear();
    m_persistent->clear();
}
