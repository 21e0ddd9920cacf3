#pragma once

#include "platform/render/Renderer2D.hpp"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
class SdlTextureCache;

/// Quads collected for one geometry call of SDL's renderer: consecutive quads of the same texture are
/// handed over together. Positions are rounded to whole pixels, so that neighbouring tiles meet without
/// seams. SDL's software renderer copies upright, unmirrored quads as rectangles but fills mirrored ones
/// triangle by triangle, several times slower; there textures carry a mirror image of their picture
/// in a right half (see `SdlTextureCache`), and a quad mirrored left to right samples that half instead.
class SdlBatch {
public:
    SdlBatch(SDL_Renderer* renderer, SdlTextureCache& textures);

    /// Adds quads, four corners each, of a texture from the cache (or of none: solid colour).
    void add(const TextureHandle& texture, std::span<const Vertex> corners);
    /// Adds one quad showing the whole of a texture that is not in the cache (a line of text).
    void addWhole(SDL_Texture* texture, const Rect& dest, Color color);
    /// Hands the collected quads to SDL.
    void flush();

    /// Counts a draw call made outside the batch (the world picture stretched over the screen).
    void countCall() { ++m_stats.drawCalls; }
    /// Counts since the last `resetStats`.
    const RenderStats& stats() const { return m_stats; }
    void resetStats() { m_stats = {}; }

private:
    /// A corner as SDL's geometry call reads it (position, 8-bit colour, normalised texture position).
    struct Corner {
        float x, y;
        std::uint8_t r, g, b, a;
        float u, v;
    };
    using QuadCorners = std::array<Corner, 4>;
    static void unmirror(QuadCorners& q);
    /// True when SDL copies the quad as a rectangle: upright, its picture upright too.
    static bool copiedAsRectangle(const QuadCorners& q);
    /// The quad cut in four along its middles, corners and texture positions in between.
    static std::array<QuadCorners, 4> quarters(const QuadCorners& q);
    void push(SDL_Texture* texture, const QuadCorners& q);
    void pushWhole(SDL_Texture* texture, const QuadCorners& q);

    SDL_Renderer* m_renderer;
    SdlTextureCache& m_textures;
    SDL_Texture* m_texture = nullptr;
    std::vector<Corner> m_corners;
    std::vector<int> m_indices;
    RenderStats m_stats;
};
