#pragma once

#include "platform/core/Behaviour.hpp"

/// Draws the on-screen pad and buttons, or leaves them undrawn, by the options' choice: always, or
/// (automatic) while the latest press anywhere was a finger's on the screen, so that a desktop
/// player on keys or a pad sees the level's edges. Undrawn, the controls still take presses: a
/// touch on the hidden pad shows it and acts at once, and input tracks replay the same whether it
/// shows or not. "Never" is the level screens' to apply: they hide the controls' object.
class OnScreenControlsView : public Behaviour {
public:
    /// Whether the controls are drawn now.
    bool drawn() const { return m_drawn; }

    void start() override;
    void lateUpdate() override;

private:
    static bool wanted();
    void draw(bool drawn);

    bool m_drawn = true;
};
