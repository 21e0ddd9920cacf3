#pragma once

#include "platform/render/Renderer2D.hpp"

#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

/// The textures of one SDL renderer, by name: PNG files read on first use and pictures made by code.
/// A file that cannot be read is remembered as missing (logged once) and shows the magenta checker.
class SdlTextureCache {
public:
    /// With `mirroredHalves` every texture is twice as wide as its picture: the picture on the left, its
    /// mirror image on the right (see `SdlBatch`). Handles keep the picture's own size.
    SdlTextureCache(SDL_Renderer* renderer, bool mirroredHalves);
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    TextureHandle load(const std::string& path);
    /// The picture with the pixels of `transparent` keyed out.
    TextureHandle load(const std::string& path, Rgba transparent);
    TextureHandle create(const std::string& name, const Image& image);
    /// The magenta checker (registered under a name no file can have).
    TextureHandle checkerHandle();
    /// The SDL texture of a handle from this cache (the checker for missing ones); nullptr for none.
    SDL_Texture* texture(const TextureHandle& handle) const;
    bool mirroredHalves() const { return m_mirroredHalves; }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        TextureHandle handle;
    };
    TextureHandle store(const std::string& name, SDL_Texture* texture, const Image* image, bool missing);
    void release(Entry& entry);
    SDL_Texture* upload(const Image& image) const;
    SDL_Texture* checker();
    TextureHandle storeMissing(const std::string& name);
    TextureHandle read(const std::string& name, const std::string& path, const Rgba* transparent);

    SDL_Renderer* m_renderer;
    bool m_mirroredHalves;
    SDL_Texture* m_checker = nullptr;
    std::vector<Entry> m_entries;
    std::unordered_map<std::string, int> m_byName;
};
