/*
 * Draws frames into an SDL surface in memory and hands them out as images or PNG files. All
 * drawing state sits in `m_target`, which is set only once the surface and both renderers exist,
 * so a null target means drawing is off, whether by request or after a failed start. `render` must
 * have run once with a target before `lastFrame` and `saveScreenshot` have anything to give.
 */
#include "platform/headless/HeadlessFrontEnd.hpp"

#include "platform/core/Log.hpp"
#include "platform/render/SceneRenderer.hpp"
#include "platform/sdl/SdlRenderer2D.hpp"

#include <SDL2/SDL.h>

#include <algorithm>

/// The picture frames are drawn into and the software renderer that draws there.
struct HeadlessFrontEnd::Target {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<SdlRenderer2D> renderer;

    ~Target() {
        // Torn down in reverse order of creation: the wrapper uses the SDL renderer, which in turn
        // draws into the surface.
        renderer.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
    }
};

HeadlessFrontEnd::HeadlessFrontEnd(int width, int height, bool render) {
    if (!render) return;
    auto target = std::make_unique<Target>();
    // Sizes below 1 are raised to 1, so zero or negative arguments still ask for a valid surface.
    target->surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                                     SDL_PIXELFORMAT_ARGB8888);
    if (target->surface) target->sdl = SDL_CreateSoftwareRenderer(target->surface);
    // Catches a failed surface as well, since no renderer is then tried. The local target frees
    // whatever was created when it goes out of scope.
    if (!target->sdl) {
        Log::debug(std::string("Headless drawing is off, the software renderer cannot start: ") +
                   SDL_GetError());
        return;
    }
    target->renderer = std::make_unique<SdlRenderer2D>(target->sdl);
    m_target = std::move(target);
}

HeadlessFrontEnd::~HeadlessFrontEnd() = default;

void HeadlessFrontEnd::pollEvents(Engine&) {}

void HeadlessFrontEnd::render(Engine&) {
    if (!m_target) {
        // The scene pass still runs without a renderer, as visibility is worked out there.
        SceneRenderer::render(nullptr);
        return;
    }
    m_target->renderer->beginFrame();
    SceneRenderer::render(m_target->renderer.get());
    m_target->renderer->endFrame();
    m_drawn = true;
}

Renderer2D* HeadlessFrontEnd::renderer() {
    return m_target ? m_target->renderer.get() : nullptr;
}

Image HeadlessFrontEnd::lastFrame() const {
    if (!m_target || !m_drawn) return {};
    const SDL_Surface* s = m_target->surface;
    Image frame(s->w, s->h);
    // Copies row by row using the surface's pitch, which may exceed the row's width in bytes, into
    // tightly packed rows of four bytes per pixel in R, G, B, A order.
    SDL_ConvertPixels(s->w, s->h, s->format->format, s->pixels, s->pitch, SDL_PIXELFORMAT_RGBA32,
                      frame.data(), s->w * 4);
    return frame;
}

bool HeadlessFrontEnd::saveScreenshot(const std::string& path) const {
    const Image frame = lastFrame();
    if (frame.empty()) {
        Log::debug("No screenshot written to " + path + ": no frame was drawn (headless drawing is off)");
        return false;
    }
    std::string error;
    if (!frame.savePng(path, error)) {
        Log::debug("Screenshot cannot be written: " + error);
        return false;
    }
    return true;
}
