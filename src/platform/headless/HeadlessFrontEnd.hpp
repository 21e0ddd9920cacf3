#pragma once

#include "platform/core/FrontEnd.hpp"
#include "platform/render/Image.hpp"
#include "platform/render/Renderer2D.hpp"

#include <memory>
#include <string>

/// The front end of `--headless` runs, tests and bots: no window and no device events (input comes from
/// input tracks or the test). When asked to draw, each frame is drawn by SDL's software renderer into
/// a picture in memory, so screenshots work on a machine without a display; otherwise only the
/// visibility of renderables is worked out.
class HeadlessFrontEnd : public FrontEnd {
public:
    /// A screen of `width` × `height` pixels; with `render` false nothing is drawn.
    explicit HeadlessFrontEnd(int width = 1216, int height = 704, bool render = false);
    ~HeadlessFrontEnd() override;

    /// Reads nothing: a headless run has no devices.
    void pollEvents(Engine& engine) override;
    /// Draws the running scene (or, without rendering, works out visibility only).
    void render(Engine& engine) override;

    /// The renderer frames are drawn with (to register pictures made by code); nullptr without rendering.
    Renderer2D* renderer();
    /// The last drawn frame; empty before the first one and without rendering.
    Image lastFrame() const;
    /// Writes the last drawn frame as PNG. Logs and returns false when there is none or the file cannot
    /// be written.
    bool saveScreenshot(const std::string& path) const;

private:
    struct Target;
    std::unique_ptr<Target> m_target;
    bool m_drawn = false;
};
