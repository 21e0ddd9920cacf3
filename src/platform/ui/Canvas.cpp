/*
 * Walks the UI tree into a flat list of placed elements in drawing order, which drawing reads
 * forward and hit testing backward, so the element seen on top is the one hit. Nothing is cached:
 * each draw or hit test lays the tree out again. Rectangles are kept in canvas units from the
 * top-left and become pixels only while drawing. A hit test uses the size that the last fit set,
 * which is why drawing fits the screen before it lays out.
 */
#include "platform/ui/Canvas.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/render/Renderer2D.hpp"
#include "platform/ui/PointerEventSystem.hpp"
#include "platform/ui/UIClip.hpp"
#include "platform/ui/UIGraphic.hpp"

#include <algorithm>

namespace {
// Rectangles that do not meet give an empty one, never a negative size: spans 0–10 and 20–30 give
// start 20, end 10, width 0.
Rect intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Rect scaled(const Rect& r, float s) {
    return {r.x * s, r.y * s, r.width * s, r.height * s};
}

// A raycast-target graphic counts even without a handler, so a plain image can block what lies
// behind it; a live handler counts even without a graphic.
bool takesHits(const GameObject& object) {
    for (UIGraphic* graphic : object.getComponents<UIGraphic>())
        if (graphic->enabled() && graphic->raycastTarget()) return true;
    return PointerEventSystem::handlesPointers(object);
}

bool clipsChildren(const GameObject& object) {
    const UIClip* clip = object.getComponent<UIClip>();
    return clip && clip->enabled();
}
} // namespace

Canvas::Canvas() {
    // Replaces the default size of 100 × 100, so layout and hits work before the first drawing.
    setSizeDelta(REFERENCE_SIZE);
    if (Engine::exists()) PointerEventSystem::attachTo(Engine::instance());
}

void Canvas::fitScreen(Vec2 pixels) {
    // A zero height would make the scale 0 and the width below a division by zero; the last good
    // size stays instead.
    if (pixels.x <= 0 || pixels.y <= 0) return;
    // A 2560 × 1408 screen gives 2 pixels per unit and a canvas of 1280 × 704 units.
    m_pixelsPerUnit = pixels.y / REFERENCE_SIZE.y;
    // Anchors at one point make `sizeDelta` the whole size, which `canvasSize` relies on.
    // Placement set on a canvas by other code is overwritten here.
    setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    setPivot({0.5f, 0.5f});
    setAnchoredPosition({});
    setSizeDelta({pixels.x / m_pixelsPerUnit, REFERENCE_SIZE.y});
}

Vec2 Canvas::pointerToCanvasUnits(Vec2 pointer) const {
    const Vec2 size = canvasSize();
    return {pointer.x * size.x / CANVAS_WIDTH, pointer.y * size.y / CANVAS_HEIGHT};
}

// The y axis flips about the canvas height: at 1216 × 704, the top-left (0, 0) becomes (-608,
// 352).
Vec2 Canvas::canvasUnitsToLocal(Vec2 units) const {
    const Rect own = rect();
    return {units.x + own.x, own.y + own.height - units.y};
}

Vec2 Canvas::localToCanvasUnits(Vec2 local) const {
    const Rect own = rect();
    return {local.x - own.x, own.y + own.height - local.y};
}

// The y flip swaps the corners' order, hence min and abs. A centred 100 × 50 rectangle on a 1216 ×
// 704 canvas has corners (558, 377) and (658, 327), giving x 558, y 327, 100 × 50.
Rect Canvas::toCanvasUnits(const RectMapping& map, const Rect& local) const {
    const Vec2 a = localToCanvasUnits(map.apply({local.x, local.y}));
    const Vec2 b = localToCanvasUnits(map.apply({local.x + local.width, local.y + local.height}));
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool Canvas::shows() const {
    return gameObject().activeInHierarchy() && !gameObject().isDestroyed();
}

// Appends the element, then its subtree, depth first. `clip` is passed by value, so narrowing it
// for one branch leaves the siblings' clip alone.
void Canvas::place(RectTransform& element, const RectMapping& parentMap, bool clipped, Rect clip,
                   std::vector<Placed>& out) const {
    const GameObject& object = element.gameObject();
    if (!object.activeInHierarchy() || object.isDestroyed()) return;
    // The canvas is the origin of its own space, so its own scale and position do not count.
    const RectMapping map = &element == this ? RectMapping{} : parentMap.after(element.toParent());
    const Rect units = toCanvasUnits(map, element.rect());
    out.push_back({&element, map, units, clipped, clip});
    if (clipsChildren(object)) {
        // A nested clip can only shrink the visible area. The element's own record is updated too,
        // before children are appended and `back()` means another element.
        clip = clipped ? intersect(clip, units) : units;
        clipped = true;
        out.back().clipped = true;
        out.back().clip = clip;
    }
    for (Transform* child : object.transform().children()) {
        GameObject& childObject = child->gameObject();
        if (childObject.getComponent<Canvas>()) continue;
        if (auto* childRect = childObject.getComponent<RectTransform>())
            place(*childRect, map, clipped, clip, out);
    }
}

std::vector<Canvas::Placed> Canvas::layout() const {
    std::vector<Placed> placed;
    // The cast is there because the records hold mutable element pointers, which `hitTest` hands
    // out.
    if (shows()) place(const_cast<Canvas&>(*this), {}, false, {}, placed);
    return placed;
}

RectTransform* Canvas::hitTest(Vec2 pointer) const {
    const Vec2 units = pointerToCanvasUnits(pointer);
    const std::vector<Placed> placed = layout();
    for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
        // Parts cut off by a clip cannot be hit, even where the element's own rectangle contains
        // the point.
        if (it->clipped && !it->clip.contains(units)) continue;
        if (!it->units.contains(units) || !takesHits(it->element->gameObject())) continue;
        return it->element;
    }
    return nullptr;
}

std::vector<Canvas*> Canvas::inDrawingOrder() {
    std::vector<Canvas*> canvases;
    for (ScreenDrawable* drawable : ScreenDrawable::inDrawingOrder())
        if (auto* canvas = dynamic_cast<Canvas*>(drawable)) canvases.push_back(canvas);
    return canvases;
}

void Canvas::drawScreen(Renderer2D& renderer) {
    if (!shows()) return;
    fitScreen(renderer.targetSize());
    for (const Placed& p : layout()) {
        const Rect pixels = scaled(p.units, m_pixelsPerUnit);
        // Pixels per unit of the element's own space, by its vertical scale: 2 pixels per unit at
        // scale 0.5 gives 1. A mirrored scale still gives a positive value.
        const float unitPixels = m_pixelsPerUnit * std::abs(p.toCanvas.scale.y);
        // The clip already includes those of its ancestors, so each element pushes and pops just
        // one.
        if (p.clipped) renderer.pushClip(scaled(p.clip, m_pixelsPerUnit));
        for (UIGraphic* graphic : p.element->gameObject().getComponents<UIGraphic>())
            if (graphic->enabled()) graphic->draw(renderer, pixels, unitPixels);
        if (p.clipped) renderer.popClip();
    }
}
