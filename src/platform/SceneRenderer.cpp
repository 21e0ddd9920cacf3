/*
 * Draws a frame in two layers: the world through the main camera, then the screen drawables in
 * their own order. Without a camera, the renderables are hidden and the target is cleared to
 * black. `renderer` may be null: the view and the draw order are still built, but nothing is
 * drawn.
 */
#include "platform/SceneRenderer.hpp"

#include "platform/Camera.hpp"
#include "platform/DrawOrder.hpp"
#include "platform/RenderView.hpp"
#include "platform/Renderable.hpp"
#include "platform/Renderer2D.hpp"
#include "platform/ScreenDrawable.hpp"

namespace {
void hideAll() {
    for (Renderable* r : Renderable::all())
        r->setVisible(false);
}
} // namespace

void SceneRenderer::render(Renderer2D* renderer) {
    Camera* camera = Camera::main();
    if (!camera) {
        hideAll();
        // Nothing covers the screen: clear it.
        if (renderer)
            renderer->fillRect({0, 0, renderer->targetSize().x, renderer->targetSize().y}, Color::black());
    } else {
        const RenderView view(*camera, renderer);
        const DrawOrder order(view, renderer != nullptr);
        if (renderer) {
            renderer->beginWorld(view.pixelWidth(), view.pixelHeight(), camera->backgroundColor());
            order.draw(view);
            renderer->endWorld();
        }
    }
    if (!renderer) return;
    // Runs with or without a camera, so screen drawables also appear over the black.
    for (ScreenDrawable* d : ScreenDrawable::inDrawingOrder())
        d->drawScreen(*renderer);
}
