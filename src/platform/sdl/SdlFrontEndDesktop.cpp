#include "platform/sdl/SdlFrontEnd.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/FrameClock.hpp"
#include "platform/core/Log.hpp"
#include "platform/sdl/SdlWindow.hpp"

int SdlFrontEnd::run(Engine& engine, long long maxFrames, std::function<int()> finished) {
    if (m_window) {
        FrameClock clock;
        for (long long frame = 0; !engine.quitRequested() && (maxFrames < 0 || frame < maxFrames); ++frame) {
            engine.runFrame(clock.tick());
            clock.waitForNextFrame(pacingRate());
        }
    }
    return finished();
}

bool SdlFrontEnd::switchFullScreen(bool fullScreen) {
    if (SDL_SetWindowFullscreen(m_window->window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
        return true;
    Log::debug(std::string("Full screen cannot be switched: ") + SDL_GetError());
    return false;
}

void SdlFrontEnd::keepScreenOn(bool on) {
    on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

// The desktop's back key is Escape, an ordinary key event.
void SdlFrontEnd::pollPlatform() {}
