#pragma once

#include "platform/render/PictureLimit.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// One pixel: 8-bit red, green, blue and alpha (255 opaque), not premultiplied.
struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr bool operator==(const Rgba&) const = default;
};

/// A picture in memory, rows from the top. Used for pictures made by code, screenshots and the checks
/// of tests.
class Image {
public:
    Image() = default;
    Image(int width, int height, Rgba fill = {});

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool empty() const { return m_width == 0 || m_height == 0; }

    /// The pixel at column x, row y; transparent black outside the picture.
    Rgba pixel(int x, int y) const;
    /// Sets one pixel; ignored outside the picture.
    void setPixel(int x, int y, Rgba color);
    /// Fills the rectangle of `width` × `height` pixels whose top-left is (x, y), clipped to the picture.
    void fill(int x, int y, int width, int height, Rgba color);
    /// Pixels row by row, four bytes each (r, g, b, a).
    const std::uint8_t* data() const { return reinterpret_cast<const std::uint8_t*>(m_pixels.data()); }
    std::uint8_t* data() { return reinterpret_cast<std::uint8_t*>(m_pixels.data()); }

    /// Reads a PNG file whose header declares a size within `limit`; on failure returns nothing and
    /// sets `error` to "<path>: <what is wrong>". Only PNG is read, whatever the file looks like.
    static std::optional<Image> loadPng(const std::string& path, std::string& error,
                                        const PictureLimit& limit = PictureLimit::GAME);
    /// Reads a PNG file held in memory (a download) whose header declares a size within `limit`; on
    /// failure returns nothing and sets `error` to what is wrong. Only PNG is read.
    static std::optional<Image> decodePng(const std::vector<std::uint8_t>& bytes, std::string& error,
                                          const PictureLimit& limit = PictureLimit::GAME);
    /// Writes the picture as PNG; on failure returns false and sets `error`.
    bool savePng(const std::string& path, std::string& error) const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Rgba> m_pixels;
};
