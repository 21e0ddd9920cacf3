#pragma once

#include "platform/core/Behaviour.hpp"

class UIProgressBar;
class UIText;

/// The sandbox's UI canvas: a sliced panel that slides in from the left on real time, with a
/// two-line outlined label, a star image, a button that counts its clicks and a bar that fills over
/// and over.
class SandboxCanvas : public Behaviour {
public:
    /// Builds the canvas and its panel in the running scene.
    static void build();

    SandboxCanvas(UIProgressBar& bar, UIText& buttonLabel) : m_bar(bar), m_buttonLabel(buttonLabel) {}

    void update() override;

private:
    void onPressed();

    UIProgressBar& m_bar;
    UIText& m_buttonLabel;
    int m_clicks = 0;
};
