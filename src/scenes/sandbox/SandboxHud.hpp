#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/render/ScreenDrawable.hpp"

/// The sandbox's overlay in screen space: a coin counter with an outlined label, a title with a drop
/// shadow, a bar that fills inside a clip, the draw calls of the last frame and the controls.
class SandboxHud : public Behaviour, public ScreenDrawable {
public:
    void drawScreen(Renderer2D& renderer) override;
    int screenOrder() const override { return 100; }
};
