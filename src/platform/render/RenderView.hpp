#pragma once

#include "platform/core/Math.hpp"
#include "platform/render/Sprite.hpp"

class Camera;
class Renderer2D;

/// The camera's view of one frame: the part of the world that shows and how it maps onto the world
/// picture, which has `PIXELS_PER_UNIT` pixels per world unit and is stretched over the screen. The
/// view's edges lie on whole pixels of the world picture so that sprites and tiles keep crisp edges.
/// The picture is taken from where the camera is drawn (`Transform::drawnPosition`); what counts as
/// on screen is decided from where it and the objects are, so that drawing changes nothing in play.
class RenderView {
public:
    /// The view of `camera`; drawing goes to `renderer` (nullptr when only visibility is worked out).
    RenderView(const Camera& camera, Renderer2D* renderer);

    /// The renderer the world is drawn with; nullptr in a pass that only works out visibility.
    Renderer2D* renderer() const { return m_renderer; }
    /// The world in the picture: x, y is its bottom-left corner, in world units.
    const Rect& worldRect() const { return m_world; }
    /// The camera's drawn position (layers with parallax scroll relative to it).
    Vec2 cameraPosition() const { return m_camera; }
    /// Size of the world picture in pixels.
    int pixelWidth() const { return m_pixelWidth; }
    int pixelHeight() const { return m_pixelHeight; }
    /// World picture pixels of a world point: from the picture's top-left, y downward.
    Vec2 toPixels(Vec2 world) const {
        return {(world.x - m_world.x) * PIXELS_PER_UNIT,
                (m_world.y + m_world.height - world.y) * PIXELS_PER_UNIT};
    }
    /// True when a world rectangle (x, y its bottom-left) overlaps the view from where the camera is
    /// (not where it is drawn); never for an empty one.
    bool overlaps(const Rect& bounds) const;

private:
    Rect pixelAligned(Vec2 centre, Vec2 size) const;

    Renderer2D* m_renderer;
    Rect m_world;
    Rect m_logical;
    Vec2 m_camera;
    int m_pixelWidth = 0;
    int m_pixelHeight = 0;
};
