// Loaded into a program with LD_PRELOAD by scripts/bench_window.py: notes when each frame reaches the
// window, without touching the program. Every SDL_RenderPresent appends the CLOCK_MONOTONIC time in
// nanoseconds after its return, one a line, to the file named by HOPLAND_PRESENT_TIMES.

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

struct SDL_Renderer;

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static const auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    static std::FILE* out = [] {
        const char* file = std::getenv("HOPLAND_PRESENT_TIMES");
        return file ? std::fopen(file, "w") : nullptr;
    }();
    real(renderer);
    if (!out) return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::fprintf(out, "%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(out);
}
