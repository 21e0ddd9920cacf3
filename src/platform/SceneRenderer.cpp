#include "platform/SceneRenderer.hpp"

#include "platform/Camera.hpp"
#include "platform/GameObject.hpp"
#include "platform/RenderView.hpp"
#include "platform/Renderable.hpp"
#include "platform/Renderer2D.hpp"
#include "platform/ScreenDrawable.hpp"

#include <algorithm>
#include <tuple>

namespace {
struct Entry {
    int layer;
    int order;
    float z;
    unsigned long long created;
    Renderable* renderable;

    bool operator<(const Entry& o) const {
        // Larger z is farther from the viewer and drawn first.
        return std::tie(layer, order, o.z, created) < std::tie(o.layer, o.order, z, o.created);
    }
};

std::vector<Entry> visibleInOrder(const RenderView& view) {
    std::vector<Entry> entries;
    for (Renderable* r : Renderable::all()) {
        const GameObject& object = r->gameObject();
        const bool shown = r->enabled() && object.activeInHierarchy() && !object.isDestroyed() &&
                           view.overlaps(r->worldBounds(view));
        r->setVisible(shown);
        if (shown)
            entries.push_back({r->sortingLayerIndex(), r->sortingOrder(), object.transform().position().z,
                               r->creationIndex(), r});
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

void hideAll() {
    for (Renderable* r : Renderable::all())
        r->setVisible(false);
}
} // namespace

void SceneRenderer::render(Renderer2D* renderer) {
    Camera* camera = Camera::main();
    if (!camera) {
        hideAll();
    } else {
        const RenderView view(*camera, renderer);
        const std::vector<Entry> entries = visibleInOrder(view);
        if (renderer) {
            renderer->beginWorld(view.pixelWidth(), view.pixelHeight(), camera->backgroundColor());
            for (const Entry& e : entries)
                e.renderable->draw(view);
            renderer->endWorld();
        }
    }
    if (!renderer) return;
    for (ScreenDrawable* d : ScreenDrawable::inDrawingOrder())
        d->drawScreen(*renderer);
}
