#pragma once

#include "platform/input/DeviceEvent.hpp"
#include "platform/input/DeviceInput.hpp"

#include <vector>

class Engine;
struct SDL_Window;
typedef struct _SDL_GameController SDL_GameController;
union SDL_Event;

/// Reads SDL's event queue into the engine through `DeviceInput`, and opens and closes game
/// controllers as they are plugged in and out.
class SdlEvents {
public:
    explicit SdlEvents(SDL_Window* window) : m_window(window) {}
    ~SdlEvents();
    SdlEvents(const SdlEvents&) = delete;
    SdlEvents& operator=(const SdlEvents&) = delete;

    /// Reads every pending event. Returns true when F11 or Alt+Enter asked to switch full screen.
    bool poll(Engine& engine);

private:
    /// The device event an SDL event stands for; false for events the game does not use.
    bool translate(const SDL_Event& event, DeviceEvent& out);
    bool translateWindow(const SDL_Event& event, DeviceEvent& out) const;
    bool translatePointer(const SDL_Event& event, DeviceEvent& out) const;
    bool translatePad(const SDL_Event& event, DeviceEvent& out);
    void openPad(int deviceIndex);
    void closePad(int id);

    struct Pad {
        int id;
        SDL_GameController* controller;
    };
    SDL_Window* m_window;
    DeviceInput m_input;
    std::vector<Pad> m_pads;
};
