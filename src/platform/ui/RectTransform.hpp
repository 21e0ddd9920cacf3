#pragma once

#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

#include <string>

class Canvas;

/// Maps points of one UI space into another: each axis scaled, then offset. UI elements do not turn.
struct RectMapping {
    Vec2 scale{1, 1};
    Vec2 offset;

    Vec2 apply(Vec2 p) const { return {p.x * scale.x + offset.x, p.y * scale.y + offset.y}; }
    /// The point that `apply` takes to `p`; false (and `out` untouched) when a scale is zero.
    bool unapply(Vec2 p, Vec2& out) const;
    /// First `inner`, then this mapping.
    RectMapping after(const RectMapping& inner) const;
};

/// The rectangle of a UI element, placed relative to its parent element's rectangle.
///
/// Units are canvas units (see `Canvas`), y upward, as in the parent's own space. The anchors are
/// fractions of the parent's rectangle ((0, 0) its bottom-left, (1, 1) its top-right): with both
/// anchors at one point the element keeps its size and sits at `anchoredPosition` from that point;
/// with anchors apart the element stretches with the parent, and `offsetMin` / `offsetMax` are the
/// distances of its bottom-left and top-right corners from the anchors. The pivot is the point of the
/// element (fractions of its own rectangle) that `anchoredPosition` places and that scaling keeps;
/// the element's own space has its origin there.
///
/// The object's `Transform` local scale (x, y) scales the element and its children about the pivot;
/// the Transform's position and rotation are not used by UI. The parent rectangle is that of the
/// parent object's RectTransform; an element whose parent has none is a root with an empty parent
/// rectangle at the origin. Elements show only under a `Canvas`, which is itself the RectTransform
/// of its object.
class RectTransform : public Component {
public:
    ~RectTransform() override;

    /// Creates an active object carrying a RectTransform, under `parent` when one is given.
    static RectTransform& create(std::string name, GameObject* parent = nullptr);

    /// Fractions of the parent's rectangle; both (0.5, 0.5) by default.
    Vec2 anchorMin() const { return m_anchorMin; }
    void setAnchorMin(Vec2 anchor) { m_anchorMin = anchor; }
    Vec2 anchorMax() const { return m_anchorMax; }
    void setAnchorMax(Vec2 anchor) { m_anchorMax = anchor; }
    void setAnchors(Vec2 min, Vec2 max) {
        m_anchorMin = min;
        m_anchorMax = max;
    }
    /// Fractions of the element's own rectangle; (0.5, 0.5), its centre, by default.
    Vec2 pivot() const { return m_pivot; }
    void setPivot(Vec2 pivot) { m_pivot = pivot; }
    /// Position of the pivot from the anchors' reference point (the anchors' rectangle at the pivot's
    /// fractions), in the parent's units.
    Vec2 anchoredPosition() const { return m_anchoredPosition; }
    void setAnchoredPosition(Vec2 position) { m_anchoredPosition = position; }
    /// Size beyond the anchors' rectangle: the whole size for point anchors; (100, 100) by default.
    Vec2 sizeDelta() const { return m_sizeDelta; }
    void setSizeDelta(Vec2 size) { m_sizeDelta = size; }

    /// Edge offsets: the bottom-left corner from `anchorMin` (left and bottom edges) and the top-right
    /// corner from `anchorMax` (right and top edges), in the parent's units. Setting one keeps the
    /// other corner where it is.
    Vec2 offsetMin() const;
    void setOffsetMin(Vec2 offset);
    Vec2 offsetMax() const;
    void setOffsetMax(Vec2 offset);

    /// Size of the element in its own units (before its scale).
    Vec2 size() const;
    /// The element's rectangle in its own space: x, y its bottom-left relative to the pivot, y up.
    Rect rect() const;
    /// Where the pivot lies in the parent's own space (origin at the parent's pivot, y up).
    Vec2 pivotInParent() const;

    /// The parent object's RectTransform, or nullptr for a root.
    RectTransform* parentRect() const;
    /// The canvas this element shows on (the root of its chain of RectTransforms), or nullptr when the
    /// chain does not end in a canvas.
    Canvas* canvas() const;
    /// Maps the element's own space to its parent's: its scale, then its pivot's place.
    RectMapping toParent() const;
    /// Maps the element's own space to its canvas's own space (origin at the canvas centre, y up).
    RectMapping toCanvas() const;
    /// The element's rectangle in canvas units from the canvas's top-left, y downward; empty when it
    /// is not on a canvas. Mirrored scales still give a rectangle of positive size.
    Rect canvasRect() const;

    /// Converts a pointer position (input units as in `PointerEvent`: 1216 × 704 over the window,
    /// origin top-left, y down) into this element's own space: origin at its pivot, y up. Returns false
    /// and sets `local` to (0, 0) when the element is not on a canvas or is scaled to nothing.
    bool screenPointToLocalPointInRectangle(Vec2 pointer, Vec2& local) const;

protected:
    void onDetached() override;

private:
    Vec2 m_anchorMin{0.5f, 0.5f};
    Vec2 m_anchorMax{0.5f, 0.5f};
    Vec2 m_pivot{0.5f, 0.5f};
    Vec2 m_anchoredPosition;
    Vec2 m_sizeDelta{100, 100};
};
