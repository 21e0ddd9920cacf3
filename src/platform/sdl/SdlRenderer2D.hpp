#pragma once

#include "platform/render/Renderer2D.hpp"
#include "platform/sdl/SdlBatch.hpp"
#include "platform/sdl/SdlTextCache.hpp"
#include "platform/sdl/SdlTextureCache.hpp"

#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

/// `Renderer2D` on an SDL renderer (a window's, or a software one on a picture in memory).
/// Shapes are collected per texture and handed over as one geometry batch (see `SdlBatch`).
class SdlRenderer2D : public Renderer2D {
public:
    /// Draws with `renderer`, which stays owned by the caller and must outlive this object.
    explicit SdlRenderer2D(SDL_Renderer* renderer);
    ~SdlRenderer2D() override;

    /// Starts a frame and its counts. The screen keeps what it showed: the world picture covers it.
    void beginFrame();
    /// Hands everything over, shows the frame and ends its counts.
    void endFrame();

    TextureHandle loadTexture(const std::string& path) override;
    TextureHandle loadTexture(const std::string& path, Rgba transparentColor) override;
    TextureHandle createTexture(const std::string& name, const Image& image) override;
    TextureHandle checkerTexture() override;
    void drawQuad(const Quad& quad) override;
    void drawQuads(TextureHandle texture, std::span<const Vertex> corners) override;
    void fillRect(const Rect& rect, Color color) override;
    void drawLine(Vec2 from, Vec2 to, float width, Color color) override;
    void drawText(std::string_view text, const Rect& box, const TextStyle& style) override;
    Vec2 measureText(std::string_view text, const TextStyle& style, float maxWidth = 0) override;
    void pushClip(const Rect& rect) override;
    void popClip() override;
    Vec2 targetSize() const override { return m_targetSize; }
    RenderStats lastFrameStats() const override { return m_lastStats; }
    void beginWorld(int width, int height, Color background) override;
    void endWorld() override;

private:
    void applyClip();
    void drawTextLine(SDL_Texture* texture, Rect dest, Color color);
    Vec2 screenSize() const;

    SDL_Renderer* m_renderer;
    SdlTextureCache m_textures;
    SdlTextCache m_text;
    SdlBatch m_batch;
    SDL_Texture* m_world = nullptr;
    int m_worldWidth = 0;
    int m_worldHeight = 0;
    Vec2 m_targetSize;
    std::vector<Rect> m_clips;
    RenderStats m_lastStats;
};
