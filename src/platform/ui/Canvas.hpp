#pragma once

#include "platform/input/Input.hpp"
#include "platform/render/ScreenDrawable.hpp"
#include "platform/ui/RectTransform.hpp"

#include <vector>

/// The root of a UI tree, drawn over the world: it is the RectTransform of its object and covers the
/// whole screen.
///
/// Scaling matches the height: the canvas is always 704 canvas units high and as wide as the
/// window's shape makes it (1216 at the default 19:11 window), so elements anchored to an edge stay at
/// that edge and nothing is distorted. Pointer positions (input units, 1216 × 704 over the window
/// whatever its shape) are converted on the way in. The size follows the screen it was last drawn on;
/// before the first drawing (and in runs that draw nothing) it is the reference size.
///
/// Drawing order: canvases by `sortOrder` (equal orders in creation order); within a canvas the tree
/// in hierarchy order, a parent under its children and earlier siblings under later ones. Only
/// objects active in the hierarchy show, and only objects that carry a RectTransform (a child without
/// one hides its subtree). A canvas under another canvas is drawn on its own, not as part of the
/// outer one. Pointer hits go to the top-most element, the reverse of the drawing order.
class Canvas : public RectTransform, public ScreenDrawable {
public:
    /// Canvas units the layout is designed for: the height is always 704.
    static constexpr Vec2 REFERENCE_SIZE{CANVAS_WIDTH, CANVAS_HEIGHT};

    /// Also has the running engine route pointer events to the UI (see `PointerEventSystem::attachTo`).
    Canvas();

    /// Canvases with higher orders draw over lower ones and are hit first (0 by default).
    int sortOrder() const { return m_sortOrder; }
    void setSortOrder(int order) { m_sortOrder = order; }

    /// Size of the canvas in canvas units.
    Vec2 canvasSize() const { return sizeDelta(); }
    /// Screen pixels per canvas unit (1 until drawn on a screen of another height).
    float pixelsPerUnit() const { return m_pixelsPerUnit; }
    /// Sizes the canvas for a screen of `pixels` (width, height); drawing does it every frame.
    void fitScreen(Vec2 pixels);

    /// Input units (see `PointerEvent`) to canvas units from the top-left, y down.
    Vec2 pointerToCanvasUnits(Vec2 pointer) const;
    /// Canvas units from the top-left (y down) to the canvas's own space (origin at its centre, y up).
    Vec2 canvasUnitsToLocal(Vec2 units) const;
    Vec2 localToCanvasUnits(Vec2 local) const;
    /// A rectangle of some element's own space, taken to the canvas by `map`, in canvas units from the
    /// top-left (y down); mirrored scales still give a positive size.
    Rect toCanvasUnits(const RectMapping& map, const Rect& local) const;

    /// The top-most element under the pointer that takes pointer hits (an enabled graphic that is a
    /// raycast target, or a live pointer handler), or nullptr.
    RectTransform* hitTest(Vec2 pointer) const;

    /// Every canvas, lowest order first.
    static std::vector<Canvas*> inDrawingOrder();

    void drawScreen(Renderer2D& renderer) override;
    int screenOrder() const override { return m_sortOrder; }

private:
    /// An element of the tree as laid out this frame.
    struct Placed {
        RectTransform* element;
        RectMapping toCanvas;
        Rect units; ///< canvas units from the top-left, y down
        bool clipped;
        Rect clip; ///< canvas units; only when clipped
    };
    std::vector<Placed> layout() const;
    void place(RectTransform& element, const RectMapping& parentMap, bool clipped, Rect clip,
               std::vector<Placed>& out) const;
    bool shows() const;

    int m_sortOrder = 0;
    float m_pixelsPerUnit = 1;
};
