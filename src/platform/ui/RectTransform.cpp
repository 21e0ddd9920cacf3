/*
 * Works out an element's rectangle and mappings on demand from its anchors, pivot, position and
 * size, asking the parent chain each time. Nothing is stored, so a change to a parent shows in the
 * next query. Mappings run from an element's space through its parents to the canvas, and pointer
 * positions take the same path backward.
 */
#include "platform/ui/RectTransform.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/PointerEventSystem.hpp"

bool RectMapping::unapply(Vec2 p, Vec2& out) const {
    if (scale.x == 0 || scale.y == 0) return false;
    out = {(p.x - offset.x) / scale.x, (p.y - offset.y) / scale.y};
    return true;
}

// With scale 2, offset 10 outside and scale 3, offset 5 inside, the result is scale 6, offset 20:
// point 1 goes to 8, then 26, either way.
RectMapping RectMapping::after(const RectMapping& inner) const {
    return {{scale.x * inner.scale.x, scale.y * inner.scale.y}, apply(inner.offset)};
}

RectTransform::~RectTransform() {
    PointerEventSystem::forget(*this);
}

// A detached element must get no more events even if it is not destroyed yet; the destructor's
// second call then finds nothing to drop.
void RectTransform::onDetached() {
    PointerEventSystem::forget(*this);
}

RectTransform& RectTransform::create(std::string name, GameObject* parent) {
    return GameObject::create(std::move(name), parent).addComponent<RectTransform>();
}

Vec2 RectTransform::offsetMin() const {
    return {m_anchoredPosition.x - m_sizeDelta.x * m_pivot.x,
            m_anchoredPosition.y - m_sizeDelta.y * m_pivot.y};
}

Vec2 RectTransform::offsetMax() const {
    return {m_anchoredPosition.x + m_sizeDelta.x * (1 - m_pivot.x),
            m_anchoredPosition.y + m_sizeDelta.y * (1 - m_pivot.y)};
}

// The opposite corner is read first because it depends on the size changed next. With size 100,
// centre pivot and position 10, the corners are -40 and 60; setting the minimum to -20 gives size
// 80 and position 20, and the maximum stays 60. Crossing corners give a negative size delta, as
// nothing is clamped.
void RectTransform::setOffsetMin(Vec2 offset) {
    const Vec2 max = offsetMax();
    m_sizeDelta = max - offset;
    m_anchoredPosition = {offset.x + m_sizeDelta.x * m_pivot.x, offset.y + m_sizeDelta.y * m_pivot.y};
}

void RectTransform::setOffsetMax(Vec2 offset) {
    const Vec2 min = offsetMin();
    m_sizeDelta = offset - min;
    m_anchoredPosition = {min.x + m_sizeDelta.x * m_pivot.x, min.y + m_sizeDelta.y * m_pivot.y};
}

// Looks at the direct parent only, so a plain object in between breaks the chain.
RectTransform* RectTransform::parentRect() const {
    GameObject* parent = gameObject().parent();
    return parent ? parent->getComponent<RectTransform>() : nullptr;
}

// Anchors at 0 and 1 under a parent 1216 wide, with a size delta of -20, give 1196. Point anchors
// cancel the parent's share.
Vec2 RectTransform::size() const {
    const RectTransform* parent = parentRect();
    const Vec2 parentSize = parent ? parent->size() : Vec2{};
    return {parentSize.x * (m_anchorMax.x - m_anchorMin.x) + m_sizeDelta.x,
            parentSize.y * (m_anchorMax.y - m_anchorMin.y) + m_sizeDelta.y};
}

Rect RectTransform::rect() const {
    const Vec2 s = size();
    return {-m_pivot.x * s.x, -m_pivot.y * s.y, s.x, s.y};
}

// For a parent spanning -100 to 100, anchors 0 and 0.5 and pivot 0.5 give fraction 0.25, so the
// reference is at -50.
Vec2 RectTransform::pivotInParent() const {
    const RectTransform* parent = parentRect();
    const Rect area = parent ? parent->rect() : Rect{};
    // The anchors' reference point: the anchors' rectangle at the pivot's fractions.
    const Vec2 reference{area.x + area.width * lerp(m_anchorMin.x, m_anchorMax.x, m_pivot.x),
                         area.y + area.height * lerp(m_anchorMin.y, m_anchorMax.y, m_pivot.y)};
    return reference + m_anchoredPosition;
}

// The nearest canvas wins, so an element under a nested canvas belongs to that one.
Canvas* RectTransform::canvas() const {
    for (RectTransform* element = gameObject().getComponent<RectTransform>(); element;
         element = element->parentRect())
        if (auto* canvas = dynamic_cast<Canvas*>(element)) return canvas;
    return nullptr;
}

RectMapping RectTransform::toCanvas() const {
    // Must match the identity mapping that `Canvas::place` gives its root, or drawing and pointer
    // conversion would disagree.
    if (dynamic_cast<const Canvas*>(this)) return {};
    const RectTransform* parent = parentRect();
    return parent ? parent->toCanvas().after(toParent()) : toParent();
}

RectMapping RectTransform::toParent() const {
    const Vec3 scale = transform().localScale();
    return {{scale.x, scale.y}, pivotInParent()};
}

Rect RectTransform::canvasRect() const {
    const Canvas* on = canvas();
    return on ? on->toCanvasUnits(toCanvas(), rect()) : Rect{};
}

bool RectTransform::screenPointToLocalPointInRectangle(Vec2 pointer, Vec2& local) const {
    // Cleared first because `unapply` leaves its output untouched when a scale is zero.
    local = {};
    const Canvas* on = canvas();
    if (!on) return false;
    const Vec2 inCanvas = on->canvasUnitsToLocal(on->pointerToCanvasUnits(pointer));
    return toCanvas().unapply(inCanvas, local);
}
