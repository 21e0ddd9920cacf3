#include "platform/core/Assets.hpp"

#include <mutex>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace {
std::mutex g_mutex;
std::filesystem::path g_override;
std::filesystem::path g_default;

#ifdef __EMSCRIPTEN__
// Compiled to WebAssembly the program is a script: under Node.js its folder is the script's, in a
// page the root of the file system the page packs the assets into.
std::filesystem::path programFolder() {
    char folder[4096] = "/";
    EM_ASM(
        {
            if (typeof __dirname == 'string') stringToUTF8(__dirname, $0, $1);
        },
        folder, sizeof folder);
    return folder;
}
#else
// Linux links /proc/self/exe to the running program (SDL's base path reads the same link); without it,
// the working folder.
std::filesystem::path programFolder() {
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) return program.parent_path();
    return std::filesystem::current_path(ec);
}
#endif

// Programs run from the build folder or a folder inside it (tests/, bench/).
std::filesystem::path findBesideProgram() {
    const std::filesystem::path base = programFolder();
    std::filesystem::path dir = base;
    for (int up = 0; up < 3; ++up, dir = dir.parent_path()) {
        std::error_code ec;
        if (std::filesystem::is_directory(dir / "assets", ec)) return dir / "assets";
    }
    return base / "assets";
}
} // namespace

std::filesystem::path Assets::directory() {
    std::lock_guard lock(g_mutex);
    if (!g_override.empty()) return g_override;
    if (g_default.empty()) g_default = findBesideProgram();
    return g_default;
}

void Assets::setDirectory(std::filesystem::path directory) {
    std::lock_guard lock(g_mutex);
    g_override = std::move(directory);
}

std::filesystem::path Assets::path(std::string_view relative) {
    std::filesystem::path p{std::string(relative)};
    if (p.is_absolute()) return p;
    return directory() / p;
}
