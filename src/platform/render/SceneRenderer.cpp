/*
 * Runs one frame: the world pass through the main camera, then the screen drawables on top. A null
 * renderer skips the drawing but still builds the draw order from the view.
 */
#include "platform/render/SceneRenderer.hpp"

#include "platform/render/Camera.hpp"
#include "platform/render/DrawOrder.hpp"
#include "platform/render/RenderView.hpp"
#include "platform/render/Renderable.hpp"
#include "platform/render/Renderer2D.hpp"
#include "platform/render/ScreenDrawable.hpp"

namespace {
void hideAll() {
    for (Renderable* r : Renderable::all())
        r->setVisible(false);
}
} // namespace

void SceneRenderer::render(Renderer2D* renderer) {
    Camera* camera = Camera::main();
    if (!camera) {
        // Without a camera there is no view to test against, so flags left from the previous frame
        // would otherwise stay set.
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
    for (ScreenDrawable* d : ScreenDrawable::inDrawingOrder())
        d->drawScreen(*renderer);
}
