/*
 * Turns press, drag and release events into handler hooks, using one record per finger that lives
 * from press to release. An event looks up the element under the finger, climbs to the nearest one
 * with a live handler and delivers to the handlers on that object. Hooks may remove UI at any
 * point, so `forget` nulls the matching pointers in the finger records and in the delivery under
 * way. For this reason the code reads a record's elements again after each delivery.
 */
#include "platform/ui/PointerEventSystem.hpp"

#include "platform/core/Behaviour.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/PointerHandler.hpp"

#include <algorithm>

namespace {
// The element pointers are not owned. `pressed` is set once per press, while `hovered` follows the
// finger; either becomes null when its element is removed.
struct Finger {
    int id;
    Vec2 pressPosition;
    RectTransform* pressed = nullptr;
    RectTransform* hovered = nullptr;
};

std::vector<Finger>& fingers() {
    static std::vector<Finger> list;
    return list;
}

/// The handlers of the delivery under way, so that one removed meanwhile is skipped.
std::vector<PointerHandler*>* g_delivering = nullptr;

// The result points into the list, so it is valid only until a record is added or erased.
Finger* findFinger(int id) {
    auto& list = fingers();
    auto it = std::find_if(list.begin(), list.end(), [id](const Finger& f) { return f.id == id; });
    return it == list.end() ? nullptr : &*it;
}

// A handler that is not a component is never live. A component that is not a Behaviour has no
// enabled state to check, so an active object is enough.
bool isLive(const PointerHandler& handler) {
    const auto* component = dynamic_cast<const Component*>(&handler);
    if (!component) return false;
    const GameObject& object = component->gameObject();
    if (!object.activeInHierarchy() || object.isDestroyed()) return false;
    const auto* behaviour = dynamic_cast<const Behaviour*>(component);
    return !behaviour || behaviour->enabled();
}

std::vector<PointerHandler*> liveHandlers(const GameObject& object) {
    std::vector<PointerHandler*> handlers;
    for (const auto& component : object.components())
        if (auto* handler = dynamic_cast<PointerHandler*>(component.get()); handler && isLive(*handler))
            handlers.push_back(handler);
    return handlers;
}

/// The nearest element from `hit` upward, within its canvas, that has a live handler.
RectTransform* handlerElement(RectTransform* hit) {
    for (RectTransform* e = hit; e; e = e->parentRect()) {
        if (PointerEventSystem::handlesPointers(e->gameObject())) return e;
        // Checked after the handler test, so a canvas's own handler still gets its turn, but
        // events do not climb from a nested canvas into the outer one.
        if (dynamic_cast<Canvas*>(e)) break;
    }
    return nullptr;
}

RectTransform* elementAt(Vec2 position) {
    const std::vector<Canvas*> canvases = Canvas::inDrawingOrder();
    // The first canvas with a hit ends the search, even when no handler is found above that hit: a
    // plain image on an upper canvas keeps events from the canvases below.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (RectTransform* hit = (*it)->hitTest(position)) return handlerElement(hit);
    return nullptr;
}

using Hook = void (PointerHandler::*)(const PointerData&);

void deliver(RectTransform* element, Hook hook, const Finger& finger, Vec2 position) {
    if (!element) return;
    PointerData data{finger.id, position, finger.pressPosition, {}};
    // The result can be ignored, since a failed conversion leaves the local position at (0, 0).
    element->screenPointToLocalPointInRectangle(position, data.localPosition);
    std::vector<PointerHandler*> handlers = liveHandlers(element->gameObject());
    // Lets `forget` null entries of this list while the loop runs. The element itself is not used
    // past this point, as a hook may destroy it.
    g_delivering = &handlers;
    for (PointerHandler* handler : handlers)
        if (handler && isLive(*handler)) (handler->*hook)(data);
    g_delivering = nullptr;
}

void release(int id, Vec2 position, bool mayClick) {
    Finger* finger = findFinger(id);
    if (!finger) return;
    // Decided before any hook runs, since `onPointerUp` may move or hide the element. Handler
    // elements are compared, not raw hits, so pressing a button's label and lifting over its image
    // still clicks.
    const bool over = mayClick && finger->pressed && finger->pressed == elementAt(position);
    deliver(finger->pressed, &PointerHandler::onPointerUp, *finger, position);
    if (over) deliver(finger->pressed, &PointerHandler::onPointerClick, *finger, position);
    deliver(finger->hovered, &PointerHandler::onPointerExit, *finger, position);
    auto& list = fingers();
    // Erased last, so `pressedBy` and `hoveredBy` still answer inside the release hooks.
    list.erase(std::remove_if(list.begin(), list.end(), [id](const Finger& f) { return f.id == id; }),
               list.end());
}

void press(int id, Vec2 position) {
    // Its release was lost: end the old press without a click nobody meant.
    if (findFinger(id)) release(id, position, false);
    fingers().push_back({id, position});
    // Handlers never add fingers, so the record stays put while they run; removed elements are
    // nulled in it, which is why it is read again after every delivery.
    Finger& finger = fingers().back();
    finger.hovered = elementAt(position);
    deliver(finger.hovered, &PointerHandler::onPointerEnter, finger, position);
    // Taken from the record, not from a new hit test: if the enter hook removed the element, this
    // is null and the press goes nowhere.
    finger.pressed = finger.hovered;
    deliver(finger.pressed, &PointerHandler::onPointerDown, finger, position);
}

// A finger sliding from A to B gives exit on A, enter on B, then drag on A. A drag without a
// recorded press does nothing.
void drag(int id, Vec2 position) {
    Finger* finger = findFinger(id);
    if (!finger) return;
    RectTransform* now = elementAt(position);
    if (now != finger->hovered) {
        RectTransform* before = finger->hovered;
        // Updated before the exit hook, so `hoveredBy` already reports the new element there;
        // reading it again for the enter skips an element the exit hook removed.
        finger->hovered = now;
        deliver(before, &PointerHandler::onPointerExit, *finger, position);
        deliver(finger->hovered, &PointerHandler::onPointerEnter, *finger, position);
    }
    deliver(finger->pressed, &PointerHandler::onDrag, *finger, position);
}
} // namespace

void PointerEventSystem::attachTo(Engine& engine) {
    engine.setInputStage([](const Input& input) { route(input.pointerEvents()); });
}

void PointerEventSystem::route(const std::vector<PointerEvent>& events) {
    for (const PointerEvent& event : events) {
        const Vec2 position{event.x, event.y};
        switch (event.type) {
        case PointerEvent::Type::Press:
            press(event.finger, position);
            break;
        case PointerEvent::Type::Drag:
            drag(event.finger, position);
            break;
        case PointerEvent::Type::Release:
            release(event.finger, position, true);
            break;
        }
    }
}

RectTransform* PointerEventSystem::pressedBy(int finger) {
    const Finger* f = findFinger(finger);
    return f ? f->pressed : nullptr;
}

RectTransform* PointerEventSystem::hoveredBy(int finger) {
    const Finger* f = findFinger(finger);
    return f ? f->hovered : nullptr;
}

// Hit testing and the climb to a handler both ask this, so they agree on which objects take
// events.
bool PointerEventSystem::handlesPointers(const GameObject& object) {
    return !liveHandlers(object).empty();
}

// Several fingers may refer to one element, so the whole list is scanned. The records stay, and
// the finger's release still ends them.
void PointerEventSystem::forget(const RectTransform& element) {
    for (Finger& f : fingers()) {
        if (f.pressed == &element) f.pressed = nullptr;
        if (f.hovered == &element) f.hovered = nullptr;
    }
}

void PointerEventSystem::forget(const PointerHandler& handler) {
    if (!g_delivering) return;
    // Entries are nulled, not erased, because erasing would invalidate the loop in `deliver`.
    std::replace_if(
        g_delivering->begin(), g_delivering->end(), [&](const PointerHandler* h) { return h == &handler; },
        nullptr);
}
