#pragma once

#include "platform/core/Component.hpp"
#include "platform/input/Input.hpp"
#include "platform/core/Math.hpp"

#include <vector>

/// An orthographic camera looking at the x-y plane of the world. The view is centred on the object's
/// position, `2 × orthographicSize` units tall and `aspect` times as wide, and is stretched over the
/// whole window whatever its shape (the default window has the same 19:11 ratio, so nothing is
/// distorted there). Screen points are pixels from the top-left, y downward; by default of the canvas.
class Camera : public Component {
public:
    /// The ratio the projection is forced to: 19/11, the shape of the default 1216 × 704 window.
    static constexpr float DEFAULT_ASPECT = 19.0f / 11.0f;

    Camera();
    ~Camera() override;

    /// The camera the scene is drawn through: the first enabled camera on an active object tagged
    /// "MainCamera", else the first enabled camera on an active object; nullptr when there is none.
    static Camera* main();

    /// Half the view height in world units (5 until set; the game uses 7).
    float orthographicSize() const { return m_orthographicSize; }
    void setOrthographicSize(float halfHeight);
    /// Width over height of the view.
    float aspect() const { return m_aspect; }
    void setAspect(float widthOverHeight);
    /// Colour the world is cleared to before anything is drawn.
    Color backgroundColor() const { return m_background; }
    void setBackgroundColor(Color color) { m_background = color; }
    /// A disabled camera is never the main camera.
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    /// Size of the view in world units.
    Vec2 viewSize() const { return {2 * m_aspect * m_orthographicSize, 2 * m_orthographicSize}; }
    /// The part of the world in view: x, y is its bottom-left corner.
    Rect viewRect() const;

    /// Where a world point shows on a screen of `screenSize` pixels (the canvas by default).
    Vec2 worldToScreenPoint(Vec3 world, Vec2 screenSize = {CANVAS_WIDTH, CANVAS_HEIGHT}) const;
    /// The world point (z = 0) shown at a screen point.
    Vec3 screenToWorldPoint(Vec2 screen, Vec2 screenSize = {CANVAS_WIDTH, CANVAS_HEIGHT}) const;

protected:
    void onAttached() override;
    void onDetached() override;

private:
    float m_orthographicSize = 5;
    float m_aspect = DEFAULT_ASPECT;
    Color m_background{0.36f, 0.58f, 0.99f, 1};
    bool m_enabled = true;
};
