#include "platform/render/DrawOrder.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/render/RenderView.hpp"
#include "platform/render/Renderable.hpp"
#include "platform/render/SortingLayers.hpp"
#include "platform/render/TileLayerDrawer.hpp"
#include "platform/tmx/TileLayerRenderer.hpp"

#include <algorithm>
#include <tuple>

namespace {
/// How many earlier batches a shape looks back through for one of its texture.
constexpr int LOOK_BACK = 32;

bool intersects(const Rect& a, const Rect& b) {
    // Strict comparisons: shapes that merely share an edge do not overlap, so neighbouring tiles
    // or sprites can still be reordered.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

Rect unite(const Rect& a, const Rect& b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x + a.width, b.x + b.width) - x0,
            std::max(a.y + a.height, b.y + b.height) - y0};
}
} // namespace

bool DrawOrder::Entry::operator<(const Entry& o) const {
    // The z values are swapped between the two sides, which sorts larger z first while the other
    // keys ascend.
    return std::tie(layer, order, o.z, group, sequence) < std::tie(o.layer, o.order, z, o.group, o.sequence);
}

DrawOrder::DrawOrder(const RenderView& view, bool drawing) {
    addRenderables(view, drawing);
    if (!drawing) return;
    addTileLayers(view);
    std::stable_sort(m_entries.begin(), m_entries.end());
    gatherByTexture();
}

void DrawOrder::addRenderables(const RenderView& view, bool drawing) {
    for (Renderable* r : Renderable::all()) {
        const GameObject& object = r->gameObject();
        const bool drawn = r->enabled() && object.activeInHierarchy() && !object.isDestroyed();
        const Rect bounds = drawn ? r->worldBounds(view) : Rect{};
        const bool shown = drawn && view.overlaps(bounds);
        r->setVisible(shown);
        if (shown && drawing)
            m_entries.push_back({r->sortingLayerIndex(), r->sortingOrder(), object.transform().position().z,
                                 1, r->creationIndex(), bounds, r->textureKey(), r, nullptr});
    }
}

void DrawOrder::addTileLayers(const RenderView& view) {
    const int layer = SortingLayers::index("Default");
    for (const TileLayerRenderer* t : TileLayerDrawer::activeLayers()) {
        const Rect bounds = TileLayerDrawer::worldBounds(*t, view);
        if (view.overlaps(bounds))
            m_entries.push_back({layer, t->sortingOrder, t->transform().position().z, 0,
                                 static_cast<unsigned long long>(t->layerIndex), bounds,
                                 TileLayerDrawer::textureKey(*t), nullptr, t});
    }
}

void DrawOrder::gatherByTexture() {
    struct Batch {
        std::string_view texture;
        Rect bounds;
        std::vector<Entry> members;
    };
    // The union of a batch only rules overlaps out quickly; batches spread over the view need the members.
    auto overlapsAny = [](const Batch& batch, const Rect& bounds) {
        // A miss on the union proves that no member overlaps. A hit proves nothing: members at x 0
        // and x 100 have a union that also covers the gap between them.
        if (!intersects(batch.bounds, bounds)) return false;
        return std::any_of(batch.members.begin(), batch.members.end(),
                           [&](const Entry& m) { return intersects(m.bounds, bounds); });
    };
    std::vector<Batch> batches;
    for (const Entry& e : m_entries) {
        int target = -1;
        // Searches from the newest batch backward. An empty texture key skips the search, so such
        // a shape gets a batch of its own.
        for (int b = static_cast<int>(batches.size()) - 1, looked = 0;
             b >= 0 && looked < LOOK_BACK && !e.texture.empty(); --b, ++looked) {
            // Tested before the overlap check, because joining a batch appends to its end and
            // still paints over its earlier members. For grass A, coin B and grass C, with C clear
            // of B, the order becomes A, C, B.
            if (batches[static_cast<size_t>(b)].texture == e.texture) {
                target = b;
                break;
            }
            // Moving past a batch it overlaps would put the shape underneath, so the search ends
            // and a new batch starts on top.
            if (overlapsAny(batches[static_cast<size_t>(b)], e.bounds)) break;
        }
        if (target < 0) {
            batches.push_back({e.texture, e.bounds, {e}});
        } else {
            Batch& batch = batches[static_cast<size_t>(target)];
            batch.members.push_back(e);
            batch.bounds = unite(batch.bounds, e.bounds);
        }
    }
    m_entries.clear();
    for (Batch& b : batches)
        m_entries.insert(m_entries.end(), b.members.begin(), b.members.end());
}

void DrawOrder::draw(const RenderView& view) const {
    for (const Entry& e : m_entries) {
        // An entry has either `renderable` or `tiles` set, and the null one tells which kind it
        // is.
        if (e.renderable)
            e.renderable->draw(view);
        else
            TileLayerDrawer::draw(*e.tiles, view);
    }
}
