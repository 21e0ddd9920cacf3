#pragma once

#include "platform/input/Input.hpp"

#include <vector>

class Engine;
class GameObject;
class PointerHandler;
class RectTransform;

/// Routes each frame's pointer events to the UI's pointer handlers, per finger, so that one thumb can
/// hold the direction pad while the other presses a button. For each finger it remembers the element
/// it went down on (which gets the drags and the release) and the element it is over (which gets
/// enter and exit). Per event, in this order:
/// - press: enter the element under the finger, then press it;
/// - drag: when the element under the finger changed, exit the old one and enter the new one; then
///   drag the pressed element;
/// - release: release the pressed element, click it when the finger is still over it, then exit the
///   element the finger was over.
/// "The element" is the nearest element with a live handler, from the top-most hit upward (see
/// `Canvas::hitTest`; canvases with higher orders are hit first). A press of a finger that is still
/// down releases it first, without a click. Removed elements are forgotten; their events go nowhere.
class PointerEventSystem {
public:
    /// Makes `engine` route each frame's pointer events here, as its input stage (frame step 2). Every
    /// canvas does it when it is made, so the events reach whatever UI exists.
    static void attachTo(Engine& engine);
    /// Delivers a frame's events in order; the attached engine calls it after reading input.
    static void route(const std::vector<PointerEvent>& events);

    /// The element that `finger` went down on and still holds, or nullptr.
    static RectTransform* pressedBy(int finger);
    /// The element `finger` is over while down, or nullptr.
    static RectTransform* hoveredBy(int finger);
    /// True when the object carries a pointer handler that takes events now.
    static bool handlesPointers(const GameObject& object);

    // Called by the UI ---------------------------------------------------------------------------------
    /// Drops every reference to an element that is being removed.
    static void forget(const RectTransform& element);
    /// Drops a handler that is being removed, also in the middle of a delivery.
    static void forget(const PointerHandler& handler);
};
