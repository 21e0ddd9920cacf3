/*
 * Loads or makes textures and hands them out as handles whose id is an index into m_entries.
 * m_byName maps a name to that index, so asking again for a loaded picture returns the stored
 * handle without reading the file. Entries are not removed before destruction, which keeps ids
 * valid. A picture that fails to load or upload gets an entry pointing to one shared checker
 * texture, which m_checker owns and which must therefore not be destroyed together with an entry.
 */
#include "platform/sdl/SdlTextureCache.hpp"

#include "platform/core/Assets.hpp"
#include "platform/render/Image.hpp"
#include "platform/core/Log.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>

namespace {
constexpr int CHECKER_CELL = 4;  ///< pixels per checker square
constexpr int CHECKER_CELLS = 4; ///< squares along each side
constexpr Rgba MAGENTA{255, 0, 255, 255};
constexpr Rgba CHECKER_DARK{40, 0, 40, 255};
} // namespace

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer, bool mirroredHalves)
    : m_renderer(renderer), m_mirroredHalves(mirroredHalves) {}

// The entries go first, because release compares their textures with m_checker to leave the shared
// one for the last step.
SdlTextureCache::~SdlTextureCache() {
    for (Entry& e : m_entries)
        release(e);
    if (m_checker) SDL_DestroyTexture(m_checker);
}

void SdlTextureCache::release(Entry& entry) {
    if (entry.texture && entry.texture != m_checker) SDL_DestroyTexture(entry.texture);
    entry.texture = nullptr;
}

TextureHandle SdlTextureCache::load(const std::string& path) {
    return read(path, path, nullptr);
}

// Adds the colour to the name, such as "#ff00ff" for magenta, so that one file loaded with
// different transparent colours gets separate entries. Alpha is not part of the name, nor of the
// comparison in read.
TextureHandle SdlTextureCache::load(const std::string& path, Rgba transparent) {
    char key[16];
    std::snprintf(key, sizeof key, "#%02x%02x%02x", transparent.r, transparent.g, transparent.b);
    return read(path + key, path, &transparent);
}

TextureHandle SdlTextureCache::read(const std::string& name, const std::string& path,
                                    const Rgba* transparent) {
    // Failed loads are found here as well, so a missing file is tried and logged once, not on each
    // request.
    if (auto it = m_byName.find(name); it != m_byName.end()) return m_entries[it->second].handle;
    std::string error;
    std::optional<Image> image = Image::loadPng(Assets::path(path).string(), error);
    if (image && transparent) {
        for (int y = 0; y < image->height(); ++y)
            for (int x = 0; x < image->width(); ++x) {
                const Rgba p = image->pixel(x, y);
                if (p.r == transparent->r && p.g == transparent->g && p.b == transparent->b)
                    image->setPixel(x, y, {});
            }
    }
    SDL_Texture* texture = image ? upload(*image) : nullptr;
    if (image && !texture) error = path + ": " + SDL_GetError();
    if (!texture) {
        Log::debug("Picture cannot be loaded, drawing a checker instead: " + error);
        return storeMissing(name);
    }
    return store(name, texture, &*image, false);
}

// Unlike loading, this does not return an existing entry: a known name gets the new picture under
// its old id, so older handles lead to the new texture but still carry the old size.
TextureHandle SdlTextureCache::create(const std::string& name, const Image& image) {
    SDL_Texture* texture = upload(image);
    if (!texture) {
        Log::debug("Picture '" + name + "' cannot be made: " + SDL_GetError());
        return storeMissing(name);
    }
    return store(name, texture, &image, false);
}

TextureHandle SdlTextureCache::checkerHandle() {
    const std::string name = "\n checker";
    // The leading line break keeps this name apart from ordinary picture paths, which share the
    // same map.
    if (auto it = m_byName.find(name); it != m_byName.end()) return m_entries[it->second].handle;
    return storeMissing(name);
}

TextureHandle SdlTextureCache::storeMissing(const std::string& name) {
    return store(name, checker(), nullptr, true);
}

SDL_Texture* SdlTextureCache::texture(const TextureHandle& handle) const {
    if (handle.id < 0 || handle.id >= static_cast<int>(m_entries.size())) return nullptr;
    return m_entries[static_cast<size_t>(handle.id)].texture;
}

// Takes over the texture and frees the one stored before under this name. The image only supplies
// the size; without one, the handle gets the checker's 16 by 16 pixels.
TextureHandle SdlTextureCache::store(const std::string& name, SDL_Texture* texture, const Image* image,
                                     bool missing) {
    auto [it, added] = m_byName.try_emplace(name, static_cast<int>(m_entries.size()));
    if (added) m_entries.emplace_back();
    // The reference is taken after emplace_back, which may move the entries in memory.
    Entry& entry = m_entries[static_cast<size_t>(it->second)];
    release(entry);
    entry.texture = texture;
    const int size = CHECKER_CELL * CHECKER_CELLS;
    entry.handle = image ? TextureHandle{it->second, image->width(), image->height(), missing}
                         : TextureHandle{it->second, size, size, missing};
    return entry.handle;
}

// Textures are kept in the renderer's own 32-bit layout so that software blits take the fast path.
SDL_Texture* SdlTextureCache::upload(const Image& image) const {
    if (image.empty()) return nullptr;
    const int w = image.width(), h = image.height();
    // With mirrored halves the texture is twice as wide and holds each row followed by its
    // reverse: A B C becomes A B C C B A. Handles still report the image's own width, so code that
    // reads texture coordinates must allow for the doubled one.
    const int textureWidth = m_mirroredHalves ? 2 * w : w;
    SDL_Texture* texture =
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, textureWidth, h);
    if (!texture) return nullptr;
    std::vector<std::uint32_t> argb(static_cast<size_t>(textureWidth) * h);
    // Writes with the pitch of the full texture, which leaves the right half of each row free for
    // the mirrored copy.
    SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, image.data(), w * 4, SDL_PIXELFORMAT_ARGB8888,
                      argb.data(), textureWidth * 4);
    if (m_mirroredHalves)
        for (int y = 0; y < h; ++y) {
            std::uint32_t* row = argb.data() + static_cast<size_t>(y) * textureWidth;
            std::reverse_copy(row, row + w, row + w);
        }
    SDL_UpdateTexture(texture, nullptr, argb.data(), textureWidth * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    return texture;
}

// Built on first need and then shared. If the upload fails, m_checker stays null and the next call
// tries again.
SDL_Texture* SdlTextureCache::checker() {
    if (m_checker) return m_checker;
    const int size = CHECKER_CELL * CHECKER_CELLS;
    Image image(size, size);
    for (int y = 0; y < CHECKER_CELLS; ++y)
        for (int x = 0; x < CHECKER_CELLS; ++x)
            image.fill(x * CHECKER_CELL, y * CHECKER_CELL, CHECKER_CELL, CHECKER_CELL,
                       (x + y) % 2 ? CHECKER_DARK : MAGENTA);
    m_checker = upload(image);
    return m_checker;
}
