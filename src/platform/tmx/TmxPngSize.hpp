#pragma once

#include <filesystem>
#include <optional>

/// The size a PNG file gives in its header, read without decoding the picture. Tile sets written by
/// old Tiled versions give no image size; Tiled then takes it from the picture, and so does the
/// reader. Private to the TMX reader.
struct TmxPngSize {
    /// Pixels, both positive.
    int width = 0;
    int height = 0;

    /// The size in the header of the PNG file at `path`; nullopt when the file cannot be read or does
    /// not start as a PNG does. Never throws.
    static std::optional<TmxPngSize> read(const std::filesystem::path& path);
};
