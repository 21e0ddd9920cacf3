#include "platform/sdl/SdlRenderer2D.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/PortableMath.hpp"

#include <SDL2/SDL.h>

#include <array>
#include <cmath>

namespace {
constexpr int MAX_FONT_SIZE = 400;

// Rounds to the nearest step after clamping: 0.5 gives 127.5 and so 128, and 1.7 gives 255.
std::uint8_t toByte(float c) {
    return static_cast<std::uint8_t>(std::lround(clamp01(c) * 255.0f));
}

// Gives 0xRRGGBBAA, the layout SdlTextCache::Look expects; opaque red becomes 0xff0000ff.
std::uint32_t packed(Color c) {
    return static_cast<std::uint32_t>(toByte(c.r)) << 24 | static_cast<std::uint32_t>(toByte(c.g)) << 16 |
           static_cast<std::uint32_t>(toByte(c.b)) << 8 | toByte(c.a);
}

Color multiplyAlpha(Color c, float alpha) {
    return c.withAlpha(c.a * alpha);
}

// Rectangles that do not meet give size zero rather than a negative one: spans 0 to 10 and 20 to
// 30 give x 20 and width 0, which applyClip then treats as hiding everything.
Rect intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

// Corners of `quad` in the order drawQuads takes them, turned and flipped as asked.
std::array<Vertex, 4> cornersOf(const Quad& quad, float textureWidth, float textureHeight) {
    const Rect& d = quad.dest;
    Rect s = quad.source;
    if (s.width == 0 || s.height == 0) s = {0, 0, textureWidth, textureHeight};
    std::array<Vertex, 4> v{{
        {{d.x, d.y}, {s.x, s.y}, quad.tint},
        {{d.x + d.width, d.y}, {s.x + s.width, s.y}, quad.tint},
        {{d.x + d.width, d.y + d.height}, {s.x + s.width, s.y + s.height}, quad.tint},
        {{d.x, d.y + d.height}, {s.x, s.y + s.height}, quad.tint},
    }};
    if (quad.flipX) {
        std::swap(v[0].uv, v[1].uv);
        std::swap(v[3].uv, v[2].uv);
    }
    if (quad.flipY) {
        std::swap(v[0].uv, v[3].uv);
        std::swap(v[1].uv, v[2].uv);
    }
    if (quad.rotation != 0) {
        const Vec2 pivot{d.x + d.width * quad.pivot.x, d.y + d.height * quad.pivot.y};
        const auto [sn, c] = PortableMath::sinCosDegrees(quad.rotation);
        for (Vertex& corner : v) {
            const Vec2 r = corner.position - pivot;
            corner.position = pivot + Vec2{r.x * c - r.y * sn, r.x * sn + r.y * c};
        }
    }
    return v;
}
} // namespace

namespace {
bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}
} // namespace

// m_batch is given m_textures, which is declared before it and is therefore built earlier and
// destroyed later.
SdlRenderer2D::SdlRenderer2D(SDL_Renderer* renderer)
    : m_renderer(renderer), m_textures(renderer, isSoftware(renderer)), m_text(renderer),
      m_batch(renderer, m_textures) {
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    m_targetSize = screenSize();
}

SdlRenderer2D::~SdlRenderer2D() {
    if (m_world) SDL_DestroyTexture(m_world);
}

Vec2 SdlRenderer2D::screenSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// Drops clips and targets left from the last frame and reads the size again, as the window can be
// resized between frames.
void SdlRenderer2D::beginFrame() {
    m_batch.resetStats();
    m_clips.clear();
    SDL_SetRenderTarget(m_renderer, nullptr);
    SDL_RenderSetClipRect(m_renderer, nullptr);
    m_targetSize = screenSize();
}

void SdlRenderer2D::endFrame() {
    // Flushing comes first so that the last batch is part of the counts copied below.
    m_batch.flush();
    m_lastStats = m_batch.stats();
    m_text.endFrame();
    SDL_RenderPresent(m_renderer);
}

void SdlRenderer2D::beginWorld(int width, int height, Color background) {
    m_batch.flush();
    m_clips.clear();
    // The picture is kept from frame to frame and remade when its size changes. If it could not be
    // made, each call tries again.
    if (!m_world || width != m_worldWidth || height != m_worldHeight) {
        if (m_world) SDL_DestroyTexture(m_world);
        m_world =
            SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        if (!m_world) Log::debug(std::string("World drawn straight to the screen: ") + SDL_GetError());
        m_worldWidth = width;
        m_worldHeight = height;
    }
    if (m_world) {
        // Without blending, the copy in endWorld replaces what the screen showed, which beginFrame
        // does not clear.
        SDL_SetTextureBlendMode(m_world, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(m_world, SDL_ScaleModeNearest);
        SDL_SetRenderTarget(m_renderer, m_world);
    } else {
        // Without a picture the same world coordinates are scaled up to the screen: a world 480
        // wide on a screen of 1920 pixels is drawn at scale 4. endWorld sets the scale back to 1.
        const Vec2 screen = screenSize();
        SDL_RenderSetScale(m_renderer, screen.x / width, screen.y / height);
    }
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, toByte(background.r), toByte(background.g), toByte(background.b), 255);
    SDL_RenderClear(m_renderer);
    m_targetSize = {static_cast<float>(width), static_cast<float>(height)};
}

void SdlRenderer2D::endWorld() {
    m_batch.flush();
    m_clips.clear();
    if (m_world) {
        SDL_SetRenderTarget(m_renderer, nullptr);
        // Null rectangles stretch the whole picture over the whole screen. The copy bypasses the
        // batch, so it is counted by hand.
        SDL_RenderCopy(m_renderer, m_world, nullptr, nullptr);
        m_batch.countCall();
    } else {
        SDL_RenderSetScale(m_renderer, 1, 1);
    }
    SDL_RenderSetClipRect(m_renderer, nullptr);
    m_targetSize = screenSize();
}

TextureHandle SdlRenderer2D::loadTexture(const std::string& path) {
    return m_textures.load(path);
}

TextureHandle SdlRenderer2D::loadTexture(const std::string& path, Rgba transparentColor) {
    return m_textures.load(path, transparentColor);
}

TextureHandle SdlRenderer2D::createTexture(const std::string& name, const Image& image) {
    // A batch may still read the texture being replaced.
    m_batch.flush();
    return m_textures.create(name, image);
}

TextureHandle SdlRenderer2D::checkerTexture() {
    return m_textures.checkerHandle();
}

void SdlRenderer2D::drawQuad(const Quad& quad) {
    const auto corners =
        cornersOf(quad, static_cast<float>(quad.texture.width), static_cast<float>(quad.texture.height));
    drawQuads(quad.texture, corners);
}

void SdlRenderer2D::drawQuads(TextureHandle texture, std::span<const Vertex> corners) {
    m_batch.add(texture, corners);
}

void SdlRenderer2D::fillRect(const Rect& rect, Color color) {
    Quad quad;
    quad.dest = rect;
    quad.tint = color;
    drawQuad(quad);
}

// Builds a quad around the line by moving both ends half the width sideways. From (0, 0) to (10,
// 0) with width 2, side is (0, 1) and the corners lie at y 1 and y -1. A line without length has
// no direction and would divide by zero, so it is left out.
void SdlRenderer2D::drawLine(Vec2 from, Vec2 to, float width, Color color) {
    const Vec2 along = to - from;
    const float length = along.length();
    if (length <= 0) return;
    const Vec2 side = Vec2{-along.y, along.x} * (width * 0.5f / length);
    const std::array<Vertex, 4> v{{
        {from + side, {}, color},
        {to + side, {}, color},
        {to - side, {}, color},
        {from - side, {}, color},
    }};
    m_batch.add({}, v);
}

void SdlRenderer2D::pushClip(const Rect& rect) {
    m_batch.flush();
    // Intersecting with the clip on top means a nested clip can only narrow the area, and popClip
    // needs just to uncover the one below.
    m_clips.push_back(m_clips.empty() ? rect : intersect(m_clips.back(), rect));
    applyClip();
}

void SdlRenderer2D::popClip() {
    m_batch.flush();
    if (!m_clips.empty()) m_clips.pop_back();
    applyClip();
}

void SdlRenderer2D::applyClip() {
    if (m_clips.empty()) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        return;
    }
    const Rect& c = m_clips.back();
    // Rounds the edges, not the width, so that neighbouring clips meet without gap or overlap: one
    // from 0.4 to 1.6 covers pixels 0 to 2, and the next one starts at 2.
    const int x0 = static_cast<int>(std::lround(c.x)), y0 = static_cast<int>(std::lround(c.y));
    const int x1 = static_cast<int>(std::lround(c.x + c.width)),
              y1 = static_cast<int>(std::lround(c.y + c.height));
    // SDL treats an empty clip as "no clip"; a one-pixel clip outside the target hides everything instead.
    const SDL_Rect r = x1 > x0 && y1 > y0 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{-2, -2, 1, 1};
    SDL_RenderSetClipRect(m_renderer, &r);
}

// Rounds and clamps the size just as drawText does, so both split the text into the same lines.
// Outline and shadow are not counted, and empty text still has the height of one line.
Vec2 SdlRenderer2D::measureText(std::string_view text, const TextStyle& style, float maxWidth) {
    const int size = std::clamp(static_cast<int>(std::lround(style.size)), 1, MAX_FONT_SIZE);
    const auto lines = m_text.layout(text, size, style.wrap ? maxWidth : 0);
    int width = 0;
    for (const std::string& line : lines)
        width = std::max(width, m_text.width(line, size));
    return {static_cast<float>(width),
            static_cast<float>(m_text.lineHeight(size) * static_cast<int>(lines.size()))};
}

void SdlRenderer2D::drawText(std::string_view text, const Rect& box, const TextStyle& style) {
    const int size = std::clamp(static_cast<int>(std::lround(style.size)), 1, MAX_FONT_SIZE);
    const auto lines = m_text.layout(text, size, style.wrap ? box.width : 0);
    const float lineHeight = static_cast<float>(m_text.lineHeight(size));
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    float top = box.y;
    if (style.verticalAlign == TextVerticalAlign::Middle) top += (box.height - blockHeight) / 2;
    if (style.verticalAlign == TextVerticalAlign::Bottom) top += box.height - blockHeight;

    const bool shadow = style.shadowOffset.x != 0 || style.shadowOffset.y != 0;
    // The text's alpha is kept out of the cache key and applied as a tint when drawing, so fading
    // text reuses one texture instead of rendering a new one for each step.
    const SdlTextCache::Look look{packed(style.color.withAlpha(1)), style.outline,
                                  packed(style.outlineColor)};
    // The shadow is the outlined shape in white, tinted.
    const SdlTextCache::Look shadowLook{0xffffffff, style.outline, 0xffffffff};
    // An outlined texture is larger by o on each side. Alignment uses the width without it, and
    // the texture is then moved back by o. A texture 104 wide with outline 2, right-aligned in a
    // box at x 10 and width 200, gives width 100, x 110 and a left edge of 108.
    const float o = static_cast<float>(std::max(style.outline, 0));
    for (size_t i = 0; i < lines.size(); ++i) {
        const SdlTextCache::Line* line = m_text.render(lines[i], size, look);
        if (!line) continue;
        const float width = static_cast<float>(line->width) - 2 * o;
        float x = box.x;
        if (style.align == TextAlign::Center) x += (box.width - width) / 2;
        if (style.align == TextAlign::Right) x += box.width - width;
        const float y = top + lineHeight * static_cast<float>(i);
        const Rect at{x - o, y - o, static_cast<float>(line->width), static_cast<float>(line->height)};
        // Drawn before the line so that it lies beneath, and faded along with the text: shadow
        // alpha 0.5 with text alpha 0.5 gives 0.25. Rendering it may add to the cache, but line
        // stays valid because a std::map does not move its elements.
        if (shadow) {
            if (const SdlTextCache::Line* s = m_text.render(lines[i], size, shadowLook))
                drawTextLine(s->texture,
                             {at.x + style.shadowOffset.x, at.y + style.shadowOffset.y, at.width, at.height},
                             multiplyAlpha(style.shadowColor, style.color.a));
        }
        drawTextLine(line->texture, at, Color::white().withAlpha(style.color.a));
    }
}

void SdlRenderer2D::drawTextLine(SDL_Texture* texture, Rect dest, Color color) {
    m_batch.addWhole(texture, dest, color);
}
