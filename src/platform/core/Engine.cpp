#include "platform/core/Engine.hpp"

#include "platform/ads/Advertising.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/FrontEnd.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/core/Scene.hpp"
#include "platform/tween/TweenSystem.hpp"
#include "platform/net/WebRequests.hpp"

#include <algorithm>
#include <cassert>

namespace {
Engine* g_engine = nullptr;
}

Engine::Engine() : m_physics(std::make_unique<PhysicsWorld>()), m_tweens(std::make_unique<TweenSystem>()) {
    assert(!g_engine && "only one engine at a time");
    g_engine = this;
}

Engine::~Engine() {
    // Objects go first, while the systems they unregister from still exist.
    m_scenes.unloadAll();
    // Cleared only after the unload, because behaviour destructors look for the scheduler through
    // exists() and instance().
    g_engine = nullptr;
}

Engine& Engine::instance() {
    return *g_engine;
}
bool Engine::exists() {
    return g_engine != nullptr;
}

template <class Hook> void Engine::forEachLive(Hook hook, bool startedOnly) {
    for (Scene* scene : {&m_scenes.persistentScene(), &m_scenes.activeScene()}) {
        const auto& list = scene->behaviours();
        // By index: hooks may add behaviours (appended) or remove them (left null until the frame ends).
        for (size_t i = 0; i < list.size(); ++i) {
            Behaviour* b = list[i];
            if (!b || !b->isActiveAndEnabled() || b->gameObject().isDestroyed()) continue;
            // Behaviours whose start has not run yet are left out of fixedUpdate, update and
            // lateUpdate, but still get pause and focus events.
            if (startedOnly && !b->m_started) continue;
            hook(*b);
        }
    }
}

void Engine::runPhysicsSteps() {
    m_accumulator += static_cast<double>(m_time.unscaledDeltaTime) * (m_time.timeScale * m_time.gameSpeed);
    const double step = m_time.fixedDeltaTime;
    int steps = 0;
    while (m_accumulator >= step - 1e-9) {
        if (steps == MAX_STEPS_PER_FRAME) {
            m_accumulator = 0;
            break;
        }
        m_time.inFixedStep = true;
        forEachLive([](Behaviour& b) { b.fixedUpdate(); }, true);
        m_physics->step(m_time.fixedDeltaTime);
        m_physics->deliverReports();
        m_time.inFixedStep = false;
        m_time.fixedTime += step;
        m_accumulator -= step;
        ++steps;
    }
}

void Engine::runFrame(float frameSeconds) {
    ++m_time.frameCount;
    m_time.unscaledDeltaTime = frameSeconds;
    m_time.deltaTime = frameSeconds * (m_time.timeScale * m_time.gameSpeed);
    m_time.time += m_time.deltaTime;
    m_time.realtimeSinceStartup += frameSeconds;

    m_scenes.persistentScene().runStarts();
    m_scenes.activeScene().runStarts();

    m_input.beginFrame();
    if (m_frontEnd) m_frontEnd->pollEvents(*this);
    if (m_inputStage) m_inputStage(m_input);

    runPhysicsSteps();
    Transform::lapseDrawnOffsets();
    m_physics->showDrawnMotion(
        static_cast<float>(std::clamp(m_accumulator / m_time.fixedDeltaTime, 0.0, 1.0)));
    forEachLive([](Behaviour& b) { b.update(); }, true);
    m_scheduler.run(m_time.time, m_time.realtimeSinceStartup, m_time.frameCount);
    m_tweens->advance(m_time.deltaTime, m_time.unscaledDeltaTime);
    updateServices(m_time.unscaledDeltaTime);
    forEachLive([](Behaviour& b) { b.lateUpdate(); }, true);

    if (m_frontEnd) m_frontEnd->render(*this);
    m_scenes.persistentScene().flushDestroyed();
    m_scenes.activeScene().flushDestroyed();
    if (m_scenes.applyPending()) m_accumulator = 0;
}

void Engine::updateServices(float realSeconds) {
    // Sound, ads and web answers run on real time: they go on while the game is frozen.
    if (m_services.audio) m_services.audio->update(realSeconds);
    if (m_services.advertising) m_services.advertising->update(realSeconds);
    if (m_services.web) m_services.web->poll();
}

void Engine::runFrames(int count, float frameSeconds) {
    // A quit request lets the current frame finish and stops the loop before the next.
    for (int i = 0; i < count && !m_quit; ++i)
        runFrame(frameSeconds);
}

void Engine::sendApplicationPause(bool paused) {
    forEachLive([paused](Behaviour& b) { b.onApplicationPause(paused); }, false);
}

void Engine::sendApplicationFocus(bool focused) {
    forEachLive([focused](Behaviour& b) { b.onApplicationFocus(focused); }, false);
}

void Engine::objectsRemoved(const std::vector<GameObject*>& objects) {
    for (GameObject* o : objects)
        m_tweens->dropObject(*o);
}
