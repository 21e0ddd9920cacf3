#include "platform/render/Image.hpp"

#include "platform/core/RegularFile.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// A stream that collects what SDL_image writes, so that the file itself is written and checked by
/// us: SDL_image reports no failure that shows only when the file is closed (a full disk).
SDL_RWops* memoryWriter(std::string& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return nullptr;
    // The stream keeps only a pointer to the string, so `bytes` has to outlive it.
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of items written, not bytes; returning the full count reports
        // success.
        return count;
    };
    stream->close = [](SDL_RWops* self) {
        // Closing frees the stream itself but leaves the collected bytes with the caller.
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}
/// The surface in RGBA pixels; on failure nothing, with `error` set.
std::optional<Image> fromSurface(SDL_Surface* loaded, std::string& error) {
    // RGBA32 means the byte order r, g, b, a on any machine, which matches the members of Rgba.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        error = SDL_GetError();
        return std::nullopt;
    }
    Image image(rgba->w, rgba->h);
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    // Copied row by row because a surface's pitch may be larger than width * 4, while the picture
    // has no padding between rows.
    const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
    for (int row = 0; row < rgba->h; ++row)
        std::memcpy(image.data() + row * rowBytes, src + static_cast<size_t>(row) * rgba->pitch, rowBytes);
    return image;
}

/// Decodes a PNG stream whose header was checked; takes the stream.
std::optional<Image> decodeChecked(SDL_RWops* stream, std::string& error) {
    SurfacePtr loaded(stream ? IMG_LoadPNG_RW(stream) : nullptr);
    if (stream) SDL_RWclose(stream);
    if (!loaded) {
        error = IMG_GetError();
        return std::nullopt;
    }
    return fromSurface(loaded.get(), error);
}
} // namespace

// The pixel count uses the clamped members, which are initialised first as declared in that order;
// a negative side gives an empty picture.
Image::Image(int width, int height, Rgba fill)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)),
      m_pixels(static_cast<size_t>(m_width) * m_height, fill) {}

Rgba Image::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return {};
    return m_pixels[static_cast<size_t>(y) * m_width + x];
}

void Image::setPixel(int x, int y, Rgba color) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    m_pixels[static_cast<size_t>(y) * m_width + x] = color;
}

void Image::fill(int x, int y, int width, int height, Rgba color) {
    // Clips to the picture: x = -2 with width 5 gives x0 = 0 and x1 = 3, so three columns are
    // filled.
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + width, m_width), y1 = std::min(y + height, m_height);
    for (int row = y0; row < y1; ++row)
        std::fill_n(m_pixels.begin() + static_cast<long>(row) * m_width + x0, std::max(x1 - x0, 0), color);
}

std::optional<Image> Image::loadPng(const std::string& path, std::string& error, const PictureLimit& limit) {
    std::optional<PngHeader> header = PngHeader::readFile(path);
    std::string refused = header ? limit.check(*header) : "cannot be read as a PNG file";
    std::optional<Image> image;
    if (refused.empty()) image = decodeChecked(SDL_RWFromFile(path.c_str(), "rb"), refused);
    if (!image) error = path + ": " + refused;
    return image;
}

std::optional<Image> Image::decodePng(const std::vector<std::uint8_t>& bytes, std::string& error,
                                      const PictureLimit& limit) {
    error = limit.check(bytes);
    if (!error.empty()) return std::nullopt;
    return decodeChecked(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), error);
}

bool Image::savePng(const std::string& path, std::string& error) const {
    // The surface borrows this picture's pixels. The const_cast only satisfies SDL's signature, as
    // saving just reads them.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(data()), m_width,
                                                          m_height, 32, m_width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        error = path + ": " + SDL_GetError();
        return false;
    }
    std::string bytes;
    SDL_RWops* stream = memoryWriter(bytes);
    if (!stream || IMG_SavePNG_RW(surface.get(), stream, 1) != 0) {
        error = path + ": " + IMG_GetError();
        return false;
    }
    // An empty string from write() means success; anything else is the reason for the failure.
    if (std::string reason = RegularFile::write(path, bytes); !reason.empty()) {
        error = path + ": " + reason;
        return false;
    }
    return true;
}
