#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

/// A folder of this fuzzing process under the temp folder (`TMPDIR`), laid out like the folders the
/// seed maps come from, so that the files an input names are found: `maps/` holds links to the tile
/// sets, templates and pictures that scripts/fuzz gathers (from `HOPLAND_FUZZ_FILES` when set, else the
/// build's `fuzz-files`), and `tilesets/` beside it links to the game's tile sets. Removed at exit.
class FuzzWorkspace {
public:
    /// The process's workspace, laid out on first use.
    static FuzzWorkspace& instance();

    /// Writes the bytes to `maps/<name>` and returns the file's path.
    std::filesystem::path write(std::string_view name, const std::uint8_t* data, std::size_t size) const;
    /// The folder where inputs are written and the gathered files are linked.
    const std::filesystem::path& mapsDir() const { return m_maps; }

    FuzzWorkspace(const FuzzWorkspace&) = delete;
    FuzzWorkspace& operator=(const FuzzWorkspace&) = delete;

private:
    FuzzWorkspace();
    ~FuzzWorkspace();

    std::filesystem::path m_root;
    std::filesystem::path m_maps;
};
