#pragma once

class Engine;

/// What the engine asks of a front end (SDL window, or headless) once a frame.
class FrontEnd {
public:
    virtual ~FrontEnd() = default;
    /// Frame step 2: reads this frame's window, keyboard, pointer and pad events into the engine
    /// (keys and pointer events into `Engine::input()`, pause and focus to the behaviours); the
    /// engine's input stage hands the pointer events to the UI right after.
    virtual void pollEvents(Engine& engine) = 0;
    /// Frame step 7: draws the running scene.
    virtual void render(Engine& engine) = 0;
};
