#pragma once

#include "platform/core/FrontEnd.hpp"
#include "platform/render/Renderer2D.hpp"

#include <functional>
#include <memory>
#include <string>

/// How the window opens.
struct SdlWindowSettings {
    /// Size in screen points (a high-DPI screen gives more pixels); 19:11 shows the view undistorted.
    int width = 1216;
    int height = 704;
    std::string title = "Hopland";
    bool fullScreen = false;
    /// Pace frames by the display's refresh where it offers that; otherwise the frame limiter does.
    bool vsync = true;
};

/// The desktop front end: a resizable, high-DPI aware window drawn by SDL's renderer (the GPU where
/// available), keyboard, mouse, touch and hot-plugged game controllers. F11 and Alt+Enter switch full
/// screen; losing focus or being minimised pauses the application, regaining it resumes. The device
/// service's full-screen, keep-awake and frame-rate wishes are applied every frame.
class SdlFrontEnd : public FrontEnd {
public:
    explicit SdlFrontEnd(const SdlWindowSettings& settings = {});
    ~SdlFrontEnd() override;

    /// False when no window could be opened (the reason was logged); the other calls then do nothing.
    bool isOpen() const { return m_window != nullptr; }

    void pollEvents(Engine& engine) override;
    void render(Engine& engine) override;

    /// The game loop: runs frames with their real durations until the engine is asked to quit or
    /// `maxFrames` frames ran (negative: no limit), then calls `finished` once and returns the exit code
    /// it gives. In a browser the frames run from the page's animation callback instead: `run` returns
    /// 0 at once, the front end and `engine` must outlive it, and the program exits with `finished`'s
    /// code after the last frame.
    int run(Engine& engine, long long maxFrames, std::function<int()> finished);

    bool fullScreen() const { return m_fullScreen; }
    void setFullScreen(bool fullScreen);
    /// Frames per second the limiter keeps when there is no vsync (60 until set; 0 or less means 60).
    void setTargetFrameRate(int framesPerSecond);
    /// True when the display paces the frames.
    bool vsync() const;
    /// The renderer frames are drawn with; nullptr when the window is not open.
    Renderer2D* renderer();

private:
    struct Window;
    void applyDeviceWishes(Engine& engine);
    int pacingRate() const;
    // What the desktop and the browser do differently (SdlFrontEndDesktop.cpp, SdlFrontEndWeb.cpp).
    /// Switches full screen; false, after a log line, when it could not be.
    bool switchFullScreen(bool fullScreen);
    void keepScreenOn(bool on);
    /// Turns what the platform reports outside SDL's events into events (the browser's back button).
    void pollPlatform();

    std::unique_ptr<Window> m_window;
    bool m_fullScreen = false;
    int m_targetFrameRate = 60;
    bool m_deviceFullScreen = false;
    int m_deviceFrameRate = -1;
    bool m_keepAwake = false;
};
