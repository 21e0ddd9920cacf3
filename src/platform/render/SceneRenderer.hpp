#pragma once

class Renderer2D;

/// Draws the running scene once a frame (frame step 7): every renderable through the main camera into
/// the world picture, which is then stretched over the whole screen (without a camera the screen is
/// cleared to black instead), and after it the screen drawables (UI).
class SceneRenderer {
public:
    /// Draws one frame's content between the renderer's frame start and end. With no renderer only the
    /// visibility of the renderables is worked out (headless runs that draw nothing).
    static void render(Renderer2D* renderer);
};
