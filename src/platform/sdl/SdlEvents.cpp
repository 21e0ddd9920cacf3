#include "platform/sdl/SdlEvents.hpp"

#include "platform/core/Log.hpp"

#include <SDL2/SDL.h>

#include <algorithm>

namespace {
// SDL's axes run from -32768 to 32767, so full right gives exactly 1 and full left lands a hair
// beyond -1.
constexpr float STICK_RANGE = 32767.0f;

// Unlike an unmapped key, an unmapped button is still forwarded, as PadButton::Other.
PadButton buttonOf(int button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return PadButton::DPadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return PadButton::DPadRight;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return PadButton::DPadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return PadButton::DPadDown;
    case SDL_CONTROLLER_BUTTON_A:
        return PadButton::South;
    case SDL_CONTROLLER_BUTTON_B:
        return PadButton::East;
    case SDL_CONTROLLER_BUTTON_X:
        return PadButton::West;
    case SDL_CONTROLLER_BUTTON_Y:
        return PadButton::North;
    case SDL_CONTROLLER_BUTTON_START:
        return PadButton::Start;
    default:
        return PadButton::Other;
    }
}
} // namespace

SdlEvents::~SdlEvents() {
    for (Pad& pad : m_pads)
        SDL_GameControllerClose(pad.controller);
}

// Returns true if at least one event in this batch asked for the full-screen switch. Two requests
// in the same poll count as one.
bool SdlEvents::poll(Engine& engine) {
    bool switchFullScreen = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        DeviceEvent translated;
        // The compound assignment evaluates its right side each time, so later events are still
        // applied after one has asked for the switch. A short-circuiting || with the flag first
        // would skip them.
        if (translate(event, translated)) switchFullScreen |= m_input.apply(translated, engine);
    }
    return switchFullScreen;
}

bool SdlEvents::translate(const SDL_Event& event, DeviceEvent& out) {
    using T = DeviceEvent::Type;
    switch (event.type) {
    case SDL_QUIT:
        out.type = T::Quit;
        return true;
    case SDL_WINDOWEVENT:
        return translateWindow(event, out);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        out.type = event.type == SDL_KEYDOWN ? T::KeyDown : T::KeyUp;
        // By the key's meaning on the player's layout, as its name is saved with the bindings.
        out.keyName = SDL_GetKeyName(event.key.keysym.sym);
        out.repeat = event.key.repeat != 0;
        out.alt = (event.key.keysym.mod & KMOD_ALT) != 0;
        return !out.keyName.empty();
    case SDL_TEXTINPUT:
        out.type = T::Text;
        out.text = event.text.text;
        return true;
    default:
        return translatePointer(event, out) || translatePad(event, out);
    }
}

bool SdlEvents::translateWindow(const SDL_Event& event, DeviceEvent& out) const {
    using T = DeviceEvent::Type;
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        out.type = T::FocusGained;
        return true;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        out.type = T::FocusLost;
        return true;
    case SDL_WINDOWEVENT_MINIMIZED:
        out.type = T::Minimized;
        return true;
    case SDL_WINDOWEVENT_RESTORED:
    // A minimised window can come back maximised, so both count as restored.
    case SDL_WINDOWEVENT_MAXIMIZED:
        out.type = T::Restored;
        return true;
    default:
        return false;
    }
}

bool SdlEvents::translatePointer(const SDL_Event& event, DeviceEvent& out) const {
    using T = DeviceEvent::Type;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: {
        // Touches arrive as mouse events too; their finger events carry them already.
        if (event.button.which == SDL_TOUCH_MOUSEID) return false;
        // Motion passes whatever button is held, while presses and releases count for the left
        // button alone.
        if (event.type != SDL_MOUSEMOTION && event.button.button != SDL_BUTTON_LEFT) return false;
        // The starting values, with the max below, keep the divisions away from zero.
        int w = 1, h = 1;
        SDL_GetWindowSize(m_window, &w, &h);
        const bool motion = event.type == SDL_MOUSEMOTION;
        out.type = motion                              ? T::PointerMove
                   : event.type == SDL_MOUSEBUTTONDOWN ? T::PointerDown
                                                       : T::PointerUp;
        out.pointer = DeviceEvent::MOUSE;
        // A mouse at x = 200 in a window 800 wide gives 0.25, the same scale SDL uses for fingers.
        out.x =
            static_cast<float>(motion ? event.motion.x : event.button.x) / static_cast<float>(std::max(w, 1));
        out.y =
            static_cast<float>(motion ? event.motion.y : event.button.y) / static_cast<float>(std::max(h, 1));
        return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        out.type = event.type == SDL_FINGERDOWN ? T::PointerDown
                   : event.type == SDL_FINGERUP ? T::PointerUp
                                                : T::PointerMove;
        // The finger's own id keeps simultaneous touches apart.
        out.pointer = event.tfinger.fingerId;
        out.x = event.tfinger.x;
        out.y = event.tfinger.y;
        return true;
    default:
        return false;
    }
}

bool SdlEvents::translatePad(const SDL_Event& event, DeviceEvent& out) {
    using T = DeviceEvent::Type;
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // For an added device, which is a device index; in the other controller events it is an
        // instance id. The two aren't interchangeable, so openPad looks up the id itself.
        openPad(event.cdevice.which);
        return false;
    case SDL_CONTROLLERDEVICEREMOVED:
        closePad(event.cdevice.which);
        // Forwarded even if closePad knew no such pad.
        out.type = T::PadRemoved;
        out.pad = event.cdevice.which;
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        out.type = event.type == SDL_CONTROLLERBUTTONDOWN ? T::PadButtonDown : T::PadButtonUp;
        out.pad = event.cbutton.which;
        out.button = buttonOf(event.cbutton.button);
        return true;
    case SDL_CONTROLLERAXISMOTION: {
        if (event.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX && event.caxis.axis != SDL_CONTROLLER_AXIS_LEFTY)
            return false;
        SDL_GameController* pad = SDL_GameControllerFromInstanceID(event.caxis.which);
        // SDL finds no controller for an id that isn't open, so such motion is dropped.
        if (!pad) return false;
        out.type = T::PadStick;
        out.pad = event.caxis.which;
        // SDL reports one axis per event, but both are read so that the event carries the stick's
        // whole position. Moving only x still sends the current y.
        out.x = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX) / STICK_RANGE;
        out.y = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY) / STICK_RANGE;
        return true;
    }
    default:
        return false;
    }
}

void SdlEvents::openPad(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::debug(std::string("Game controller cannot be opened: ") + SDL_GetError());
        return;
    }
    // Later events name the pad by this id, which stays the same while it is connected, whereas
    // device indices shift as pads come and go.
    const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (std::any_of(m_pads.begin(), m_pads.end(), [id](const Pad& p) { return p.id == id; })) {
        // Opening a controller that is already open adds a reference to it in SDL; closing drops
        // that extra one and leaves the stored handle valid.
        SDL_GameControllerClose(controller);
        return;
    }
    m_pads.push_back({id, controller});
    // SDL may have no name for the controller and return null, which must not reach the string.
    const char* name = SDL_GameControllerName(controller);
    Log::debug(std::string("Game controller connected: ") + (name ? name : "unnamed"));
}

// An id that isn't in the list, such as that of a pad that failed to open, is ignored.
void SdlEvents::closePad(int id) {
    auto it = std::find_if(m_pads.begin(), m_pads.end(), [id](const Pad& p) { return p.id == id; });
    if (it == m_pads.end()) return;
    SDL_GameControllerClose(it->controller);
    m_pads.erase(it);
}
