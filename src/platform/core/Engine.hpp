#pragma once

#include "platform/input/Input.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Services.hpp"

#include <functional>
#include <memory>
#include <vector>

class FrontEnd;
class GameObject;
class PhysicsWorld;
class TweenSystem;

/// The clock the engine keeps; read it through `Time`.
struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    float gameSpeed = 1;
    double time = 0;
    double fixedTime = 0;
    double realtimeSinceStartup = 0;
    unsigned long long frameCount = 0;
    bool inFixedStep = false;
};

/// The runtime: scenes, the frame loop, time, physics, tweens, named callbacks, input and services.
/// Exactly one engine exists at a time (the program's, or a test's); `Engine::instance()` finds it.
class Engine {
public:
    /// Physics steps one frame may run at most; a longer frame drops the rest of its game time.
    static constexpr int MAX_STEPS_PER_FRAME = 8;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The running engine; undefined when none exists (check `exists()` in code that may outlive it).
    static Engine& instance();
    static bool exists();

    SceneManager& scenes() { return m_scenes; }
    Scheduler& scheduler() { return m_scheduler; }
    PhysicsWorld& physics() { return *m_physics; }
    TweenSystem& tweens() { return *m_tweens; }
    Input& input() { return m_input; }
    Services& services() { return m_services; }
    TimeState& time() { return m_time; }

    /// The front end that reads events and draws; nullptr runs without either (tests).
    void setFrontEnd(FrontEnd* frontEnd) { m_frontEnd = frontEnd; }
    FrontEnd* frontEnd() const { return m_frontEnd; }

    /// A hook of frame step 2: takes the frame's input right after the front end has read it, before
    /// the physics steps and updates. It may change objects freely.
    using InputStage = std::function<void(const Input&)>;
    /// Installs the input stage (the UI routes pointer events there); an empty one removes it.
    void setInputStage(InputStage stage) { m_inputStage = std::move(stage); }

    /// Runs one frame that took `frameSeconds` of real time, in the order documented on `Behaviour`.
    void runFrame(float frameSeconds);
    /// Runs `count` frames of `frameSeconds` each.
    void runFrames(int count, float frameSeconds = 1.0f / 60.0f);

    /// Sends the application pause or focus event to every live behaviour.
    void sendApplicationPause(bool paused);
    void sendApplicationFocus(bool focused);

    /// Asks the program to end after this frame.
    void requestQuit() { m_quit = true; }
    bool quitRequested() const { return m_quit; }

    /// Called by scenes when objects are removed, so that tweens and other per-object state go too.
    void objectsRemoved(const std::vector<GameObject*>& objects);

private:
    template <class Hook> void forEachLive(Hook hook, bool startedOnly);
    void runPhysicsSteps();
    void updateServices(float realSeconds);

    TimeState m_time;
    SceneManager m_scenes;
    Scheduler m_scheduler;
    std::unique_ptr<PhysicsWorld> m_physics;
    std::unique_ptr<TweenSystem> m_tweens;
    Input m_input;
    Services m_services;
    FrontEnd* m_frontEnd = nullptr;
    InputStage m_inputStage;
    double m_accumulator = 0;
    bool m_quit = false;
};
