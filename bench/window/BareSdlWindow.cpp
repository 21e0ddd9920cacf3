// The baseline that the windowed game is counted against: SDL alone opens the window and the renderer
// the game's front end opens (same size, flags and hints, the GPU renderer where there is one) and
// presents frames, paced as the game paces them. Each frame is drawn as the game draws, in the least
// amount: one blended picture through SDL_RenderGeometry into a target texture that is then copied to
// the window, so that the renderer (and a software GPU's shader compiler) runs the paths any drawing
// needs. What it costs is the window's graphics stack.
//
// usage: BareSdlWindow [FRAMES]   (default 300)

#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>

namespace {
constexpr int WIDTH = 1216;
constexpr int HEIGHT = 704;
constexpr Uint32 FRAME_MS = 16; ///< without vsync, about the game's 60 frames a second
constexpr int PICTURE = 64;     ///< pixels a side

SDL_Texture* picture(SDL_Renderer* renderer) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, PICTURE, PICTURE);
    Uint32 pixels[PICTURE * PICTURE];
    for (int i = 0; i < PICTURE * PICTURE; ++i)
        pixels[i] = (i / PICTURE + i % PICTURE) % 2 ? 0xff40a0ffu : 0x80ffffffu;
    SDL_UpdateTexture(texture, nullptr, pixels, PICTURE * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

void drawPicture(SDL_Renderer* renderer, SDL_Texture* texture, long frame) {
    const float x = static_cast<float>(frame % (WIDTH - PICTURE)), y = 100, size = PICTURE;
    const SDL_Vertex corners[4] = {
        {{x, y}, {255, 255, 255, 255}, {0, 0}},
        {{x + size, y}, {255, 255, 255, 255}, {1, 0}},
        {{x + size, y + size}, {255, 255, 255, 255}, {1, 1}},
        {{x, y + size}, {255, 255, 255, 255}, {0, 1}},
    };
    const int triangles[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, texture, corners, 4, triangles, 6);
}
} // namespace

int main(int argc, char** argv) {
    const long frames = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 300;
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "BareSdlWindow: SDL cannot start its video: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Hopland", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WIDTH,
                                          HEIGHT, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window
                                 ? SDL_CreateRenderer(window, -1,
                                                      SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                                                          SDL_RENDERER_PRESENTVSYNC)
                                 : nullptr;
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "BareSdlWindow: no window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_Texture* texture = picture(renderer);
    SDL_Texture* target =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, WIDTH, HEIGHT);
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_NONE);
    for (long frame = 0; frame < frames; ++frame) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        SDL_SetRenderTarget(renderer, target);
        SDL_SetRenderDrawColor(renderer, 90, 160, 230, 255);
        SDL_RenderClear(renderer);
        drawPicture(renderer, texture, frame);
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_RenderCopy(renderer, target, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        if (!vsync) SDL_Delay(FRAME_MS);
    }
    std::printf("renderer=%s frames=%ld\n", info.name, frames);
    SDL_DestroyTexture(target);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
