#pragma once

#include "platform/core/Math.hpp"

/// What a pointer handler is told about the finger behind an event.
struct PointerData {
    /// The pointer: 0 the mouse, 1, 2, … touch fingers.
    int finger = 0;
    /// Where the finger is now, in input units (1216 × 704 over the window, origin top-left, y down).
    Vec2 position;
    /// Where the finger went down, in the same units.
    Vec2 pressPosition;
    /// `position` in the receiving element's own space: origin at its pivot, y up, in its units;
    /// (0, 0) when the conversion fails.
    Vec2 localPosition;
};

/// Pointer events of the UI, per finger. Implement it on a component of a UI element (usually a
/// behaviour beside an image): a press goes to the top-most element under the finger that takes hits
/// and from there to the nearest element, itself or a parent, that carries a handler. The hooks run in
/// frame step 2, before physics and updates, and only for handlers whose object is active (and, for
/// behaviours, enabled). They may change, show, hide and destroy UI freely; the events of one finger
/// are not affected by another finger's. Every hook is empty by default.
class PointerHandler {
public:
    virtual ~PointerHandler();

    /// A finger went down on this element. The element under it was entered just before.
    virtual void onPointerDown(const PointerData& /*pointer*/) {}
    /// The finger that went down on this element moved, wherever it is now.
    virtual void onDrag(const PointerData& /*pointer*/) {}
    /// A finger came onto this element: going down on it, or sliding onto it while held (whichever
    /// element it went down on).
    virtual void onPointerEnter(const PointerData& /*pointer*/) {}
    /// A finger that was on this element slid off it, or was lifted (after the release).
    virtual void onPointerExit(const PointerData& /*pointer*/) {}
    /// The finger that went down on this element was lifted, wherever it is now.
    virtual void onPointerUp(const PointerData& /*pointer*/) {}
    /// The finger that went down on this element was lifted over it (after `onPointerUp`).
    virtual void onPointerClick(const PointerData& /*pointer*/) {}
};
