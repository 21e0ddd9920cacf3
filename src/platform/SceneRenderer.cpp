#include "platform/SceneRenderer.hpp"

#include "platform/Camera.hpp"
#include "platform/GameObject.hpp"
#include "platform/RenderView.hpp"
#include "platform/Renderable.hpp"
#include "platform/Renderer2D.hpp"
#include "platform/ScreenDrawable.hpp"
#include "platform/SortingLayers.hpp"
#include "platform/TileLayerDrawer.hpp"
#include "platform/tmx/TileLayerRenderer.hpp"

#include <algorithm>
#include <tuple>

namespace {
/// Something to draw with its place in the drawing order: a renderable or a map's tile layer.
struct Entry {
    int layer;
    int order;
    float z;
    /// At equal layer, order and depth, tile layers (0, by their index in the map) come before
    /// renderables (1, in creation order).
    int group;
    unsigned long long sequence;
    Renderable* renderable;
    const TileLayerRenderer* tiles;

    bool operator<(const Entry& o) const {
        // Larger z is farther from the viewer and drawn first.
        return std::tie(layer, order, o.z, group, sequence) <
               std::tie(o.layer, o.order, z, o.group, o.sequence);
    }
};

void addRenderables(const RenderView& view, std::vector<Entry>& entries) {
    for (Renderable* r : Renderable::all()) {
        const GameObject& object = r->gameObject();
        const bool shown = r->enabled() && object.activeInHierarchy() && !object.isDestroyed() &&
                           view.overlaps(r->worldBounds(view));
        r->setVisible(shown);
        if (shown)
            entries.push_back({r->sortingLayerIndex(), r->sortingOrder(), object.transform().position().z, 1,
                               r->creationIndex(), r, nullptr});
    }
}

void addTileLayers(const RenderView& view, std::vector<Entry>& entries) {
    const int layer = SortingLayers::index("Default");
    for (const TileLayerRenderer* t : TileLayerDrawer::activeLayers())
        if (view.overlaps(TileLayerDrawer::worldBounds(*t, view)))
            entries.push_back({layer, t->sortingOrder, t->transform().position().z, 0,
                               static_cast<unsigned long long>(t->layerIndex), nullptr, t});
}

void hideAll() {
    for (Renderable* r : Renderable::all())
        r->setVisible(false);
}

void drawWorld(Renderer2D& renderer, const Camera& camera, const RenderView& view,
               const std::vector<Entry>& entries) {
    renderer.beginWorld(view.pixelWidth(), view.pixelHeight(), camera.backgroundColor());
    for (const Entry& e : entries) {
        if (e.renderable)
            e.renderable->draw(view);
        else
            TileLayerDrawer::draw(*e.tiles, view);
    }
    renderer.endWorld();
}
} // namespace

void SceneRenderer::render(Renderer2D* renderer) {
    Camera* camera = Camera::main();
    if (!camera) {
        hideAll();
    } else {
        const RenderView view(*camera, renderer);
        std::vector<Entry> entries;
        addRenderables(view, entries);
        if (renderer) addTileLayers(view, entries);
        std::stable_sort(entries.begin(), entries.end());
        if (renderer) drawWorld(*renderer, *camera, view, entries);
    }
    if (!renderer) return;
    for (ScreenDrawable* d : ScreenDrawable::inDrawingOrder())
        d->drawScreen(*renderer);
}
