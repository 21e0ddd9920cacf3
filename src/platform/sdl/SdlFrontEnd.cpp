#include "platform/sdl/SdlFrontEnd.hpp"

#include "platform/device/Device.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/render/SceneRenderer.hpp"
#include "platform/sdl/SdlEvents.hpp"
#include "platform/sdl/SdlRenderer2D.hpp"
#include "platform/sdl/SdlWindow.hpp"

#include <SDL2/SDL.h>

namespace {
constexpr int DEFAULT_FRAME_RATE = 60;

// Falls back to software drawing when no accelerated renderer with render-target support can be
// made. The fallback does not ask for vsync, and the result is null if both attempts fail.
SDL_Renderer* createRenderer(SDL_Window* window, bool vsync) {
    const Uint32 accelerated = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                               (vsync ? Uint32{SDL_RENDERER_PRESENTVSYNC} : 0u);
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, accelerated)) return r;
    Log::debug(std::string("No accelerated renderer, drawing in software: ") + SDL_GetError());
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}
} // namespace

SdlFrontEnd::SdlFrontEnd(const SdlWindowSettings& settings) {
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    if (SDL_InitSubSystem(SdlFrontEnd::Window::SUBSYSTEMS) != 0) {
        Log::debug(std::string("No window: SDL cannot start its video: ") + SDL_GetError());
        return;
    }
    auto w = std::make_unique<Window>();
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (settings.fullScreen ? Uint32{SDL_WINDOW_FULLSCREEN_DESKTOP} : 0u);
    w->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 settings.width, settings.height, flags);
    if (w->window) w->sdl = createRenderer(w->window, settings.vsync);
    if (!w->sdl) {
        Log::debug(std::string("No window: ") + SDL_GetError());
        return;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(w->sdl, &info);
    w->vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    w->renderer = std::make_unique<SdlRenderer2D>(w->sdl);
    w->events = std::make_unique<SdlEvents>(w->window);
    m_fullScreen = settings.fullScreen;
    m_deviceFullScreen = settings.fullScreen;
    m_window = std::move(w);
}

SdlFrontEnd::~SdlFrontEnd() = default;

void SdlFrontEnd::pollEvents(Engine& engine) {
    if (!m_window) return;
    applyDeviceWishes(engine);
    pollPlatform();
    if (m_window->events->poll(engine)) {
        setFullScreen(!m_fullScreen);
        m_deviceFullScreen = m_fullScreen;
        if (Device* device = engine.services().device.get()) device->setFullScreen(m_fullScreen);
    }
}

void SdlFrontEnd::render(Engine&) {
    if (!m_window) return;
    m_window->renderer->beginFrame();
    SceneRenderer::render(m_window->renderer.get());
    m_window->renderer->endFrame();
}

// A minimised window is not paced by the display, so the limiter takes over then.
int SdlFrontEnd::pacingRate() const {
    const bool minimized = (SDL_GetWindowFlags(m_window->window) & SDL_WINDOW_MINIMIZED) != 0;
    if (m_window->vsync && !minimized) return 0;
    return m_targetFrameRate > 0 ? m_targetFrameRate : DEFAULT_FRAME_RATE;
}

void SdlFrontEnd::applyDeviceWishes(Engine& engine) {
    const Device* device = engine.services().device.get();
    if (!device) return;
    if (device->fullScreen() != m_deviceFullScreen) {
        m_deviceFullScreen = device->fullScreen();
        setFullScreen(m_deviceFullScreen);
    }
    if (device->targetFrameRate() != m_deviceFrameRate) {
        m_deviceFrameRate = device->targetFrameRate();
        setTargetFrameRate(m_deviceFrameRate);
    }
    if (device->keepAwake() != m_keepAwake) {
        m_keepAwake = device->keepAwake();
        keepScreenOn(m_keepAwake);
    }
}

void SdlFrontEnd::setFullScreen(bool fullScreen) {
    if (!m_window || fullScreen == m_fullScreen) return;
    if (switchFullScreen(fullScreen)) m_fullScreen = fullScreen;
}

void SdlFrontEnd::setTargetFrameRate(int framesPerSecond) {
    m_targetFrameRate = framesPerSecond > 0 ? framesPerSecond : DEFAULT_FRAME_RATE;
}

bool SdlFrontEnd::vsync() const {
    return m_window && m_window->vsync;
}

Renderer2D* SdlFrontEnd::renderer() {
    return m_window ? m_window->renderer.get() : nullptr;
}
