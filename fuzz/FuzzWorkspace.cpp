#include "FuzzWorkspace.hpp"

#include "platform/core/Log.hpp"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

fs::path gatheredFiles() {
    const char* dir = std::getenv("HOPLAND_FUZZ_FILES");
    return dir && *dir ? fs::path(dir) : fs::path(HOPLAND_FUZZ_FILES);
}

fs::path makeRoot() {
    std::string pattern = (fs::temp_directory_path() / "hopland-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("fuzz: cannot make a temp folder");
        std::abort();
    }
    return pattern;
}

/// Links every entry of `from` into `to`; a missing `from` leaves `to` empty (inputs then name nothing).
void linkEntries(const fs::path& from, const fs::path& to) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(from, error))
        fs::create_symlink(entry.path(), to / entry.path().filename(), error);
}

} // namespace

FuzzWorkspace& FuzzWorkspace::instance() {
    static FuzzWorkspace workspace;
    return workspace;
}

FuzzWorkspace::FuzzWorkspace() : m_root(makeRoot()), m_maps(m_root / "maps") {
    // The reader's messages for bad inputs would drown the fuzzer's own output.
    Log::setQuiet(true);
    fs::create_directory(m_maps);
    const fs::path files = gatheredFiles();
    linkEntries(files / "maps", m_maps);
    std::error_code error;
    fs::create_directory_symlink(files / "tilesets", m_root / "tilesets", error);
}

FuzzWorkspace::~FuzzWorkspace() {
    std::error_code error;
    fs::remove_all(m_root, error);
}

fs::path FuzzWorkspace::write(std::string_view name, const std::uint8_t* data, std::size_t size) const {
    fs::path path = m_maps / name;
    // A new file each time: ext4 flushes a file that is truncated and rewritten when it is closed.
    std::error_code error;
    fs::remove(path, error);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) {
        std::perror(("fuzz: cannot write " + path.string()).c_str());
        std::abort();
    }
    return path;
}
