#pragma once

#include "platform/sdl/SdlEvents.hpp"
#include "platform/sdl/SdlFrontEnd.hpp"
#include "platform/sdl/SdlRenderer2D.hpp"

#include <SDL2/SDL.h>

#include <memory>

/// The window of the SDL front end and what lives with it; shared by the front end's platform forms.
struct SdlFrontEnd::Window {
    static constexpr Uint32 SUBSYSTEMS = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS;

    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<SdlRenderer2D> renderer;
    std::unique_ptr<SdlEvents> events;
    bool vsync = false;

    ~Window() {
        events.reset();
        renderer.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SUBSYSTEMS);
    }
};
