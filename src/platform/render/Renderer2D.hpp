#pragma once

#include "platform/render/Image.hpp"
#include "platform/core/Math.hpp"

#include <span>
#include <string>
#include <string_view>

/// A texture held by the renderer: its id in the renderer's cache and its size in pixels.
/// Handles stay valid for the renderer's life. A default handle is "no texture": shapes drawn with it
/// are solid colour.
struct TextureHandle {
    int id = -1;
    int width = 0;
    int height = 0;
    /// True when the picture could not be loaded; the handle then shows the magenta checker, stretched
    /// over whatever source rectangle is asked for.
    bool missing = false;

    bool valid() const { return id >= 0; }
};

/// Horizontal placement of each text line in its box.
enum class TextAlign { Left, Center, Right };
/// Vertical placement of the block of lines in its box.
enum class TextVerticalAlign { Top, Middle, Bottom };

/// How a text is drawn. Sizes are pixels of the target.
struct TextStyle {
    /// Font size (the em height) in pixels; a line is about 1.2 times as tall.
    float size = 24;
    Color color = Color::white();
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    /// Breaks lines at spaces so that none is wider than the box; `\n` always breaks a line.
    bool wrap = false;
    /// Thickness of an outline around the glyphs, in pixels; 0 for none.
    int outline = 0;
    Color outlineColor = Color::black();
    /// Displacement of a drop shadow in pixels (x right, y down); (0, 0) for none.
    Vec2 shadowOffset;
    Color shadowColor = Color::black().withAlpha(0.5f);
};

/// One corner of a textured shape.
struct Vertex {
    Vec2 position;                ///< target pixels from the top-left, y down
    Vec2 uv;                      ///< texture pixels from the texture's top-left
    Color color = Color::white(); ///< multiplied with the texture's colour and alpha
};

/// A picture (or a solid rectangle) placed by rectangle, optionally flipped and turned.
struct Quad {
    TextureHandle texture; ///< no texture: a solid rectangle of `tint`
    Rect source;           ///< texture pixels from its top-left; zero size takes the whole texture
    Rect dest;             ///< target pixels from the top-left, y down
    Color tint = Color::white();
    bool flipX = false;
    bool flipY = false;
    float rotation = 0;     ///< degrees, clockwise on screen, about `pivot`
    Vec2 pivot{0.5f, 0.5f}; ///< point of `dest` turned about: (0, 0) its top-left, (1, 1) its bottom-right
};

/// What one frame cost the graphics library.
struct RenderStats {
    int drawCalls = 0; ///< batches handed to the graphics library (one per run of same-textured shapes)
    int quads = 0;     ///< shapes drawn: sprites, tiles, rectangles, lines, text lines
};

/// Drawing in pixels of the current target, origin at its top-left, y downward: what sprites, tiles,
/// texts and the UI draw with. Consecutive shapes that use the same texture reach the graphics library
/// as one batch; a change of texture or of the clip starts a new one, so draw same-textured things
/// together. Textures are sampled nearest-neighbour and alpha-blended. Draw only inside a front end's
/// render step (frame step 7), where screen-space drawables get the renderer. With SDL's software
/// renderer (headless runs) pictures copied at their own size without a tint are fastest; a tint, an
/// alpha below 1 or a change of size costs several times as much per pixel.
class Renderer2D {
public:
    virtual ~Renderer2D() = default;

    // Textures ------------------------------------------------------------------------------------------
    /// Texture of a PNG file, by path relative to the assets folder (or absolute); read once, then
    /// cached. A missing or unreadable file logs one line naming it and gives the magenta checker.
    virtual TextureHandle loadTexture(const std::string& path) = 0;
    /// The same picture with every pixel of `transparentColor` made fully transparent (the colour key
    /// of Tiled's `trans`); cached apart from the plain one.
    virtual TextureHandle loadTexture(const std::string& path, Rgba transparentColor) = 0;
    /// Registers a picture made by code under `name`, so that `loadTexture(name)` finds it; replaces an
    /// earlier picture of that name (handles to it then show the new one).
    virtual TextureHandle createTexture(const std::string& name, const Image& image) = 0;
    /// The magenta checker that stands in for missing pictures; stretched over any source rectangle.
    virtual TextureHandle checkerTexture() = 0;

    // Shapes --------------------------------------------------------------------------------------------
    virtual void drawQuad(const Quad& quad) = 0;
    /// Draws quads given by their corners, four per quad in the order top-left, top-right, bottom-right,
    /// bottom-left of the source picture; any placement (mirrored, turned, sheared) is allowed.
    virtual void drawQuads(TextureHandle texture, std::span<const Vertex> corners) = 0;
    virtual void fillRect(const Rect& rect, Color color) = 0;
    /// A straight band `width` pixels thick from `from` to `to`.
    virtual void drawLine(Vec2 from, Vec2 to, float width, Color color) = 0;

    // Text ----------------------------------------------------------------------------------------------
    /// Draws UTF-8 text inside `box`, placed by the style's alignments; nothing outside the box is
    /// clipped (push a clip for that).
    virtual void drawText(std::string_view text, const Rect& box, const TextStyle& style) = 0;
    /// Width and height in pixels the text takes in this style; with `style.wrap`, lines break at
    /// `maxWidth`.
    virtual Vec2 measureText(std::string_view text, const TextStyle& style, float maxWidth = 0) = 0;

    // Clipping ------------------------------------------------------------------------------------------
    /// Restricts drawing to `rect`, intersected with the current clip, until the matching `popClip`.
    virtual void pushClip(const Rect& rect) = 0;
    virtual void popClip() = 0;

    // Target --------------------------------------------------------------------------------------------
    /// Size in pixels of what is being drawn into: the world picture during the world pass, the screen
    /// (the window's drawable size) afterwards.
    virtual Vec2 targetSize() const = 0;
    /// Counts of the last finished frame.
    virtual RenderStats lastFrameStats() const = 0;

    // Passes (called by the scene renderer) ---------------------------------------------------------------
    /// Starts drawing the world into a picture of `width` × `height` pixels cleared to `background`.
    virtual void beginWorld(int width, int height, Color background) = 0;
    /// Stretches the world picture over the whole screen; later drawing goes to the screen.
    virtual void endWorld() = 0;
};
