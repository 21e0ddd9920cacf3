#pragma once

#include "platform/core/Behaviour.hpp"

#include <string>

class GameObject;
class UIText;

/// The frame-rate overlay for debugging: a small label at the bottom of the screen, over every screen,
/// with the frames per second and the mean frame time of the last half second of real time. F3
/// shows and hides it; `--show-fps` starts with it shown. Lives among the persistent objects.
class FrameRateOverlay : public Behaviour {
public:
    /// Real seconds over which the figures are averaged and the label rewritten.
    static constexpr double WINDOW_SECONDS = 0.5;
    /// Above the game's screens, below the advertising overlays.
    static constexpr int SORT_ORDER = 8000;

    /// Creates the overlay as a persistent object; `shown` to start with the label on the screen.
    static FrameRateOverlay& create(bool shown);

    bool shown() const;
    /// The label's text: "60 fps  16.7 ms", or "" before the first window has passed.
    const std::string& text() const;

    void update() override;

private:
    void build(bool shown);

    GameObject* m_panel = nullptr;
    UIText* m_label = nullptr;
    double m_windowStart = -1;
    int m_frames = 0;
};
