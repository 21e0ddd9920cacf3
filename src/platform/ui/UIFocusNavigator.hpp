#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Math.hpp"

#include <functional>
#include <string>
#include <vector>

class Canvas;
class UIButton;
class UIFocusFrame;

/// Lets a screen be used with keys or a game controller, beside the pointer. Put one on the root
/// object of a screen (a menu, a dialog, a pause screen); it works over the buttons under that object:
/// - the arrow keys (d-pad) move the focus to the nearest button in that direction, preferring one in
///   the same row or column; nothing happens when there is none;
/// - Return or Space (the pad's south button) clicks the focused button (`UIButton::click`);
/// - Escape or `Key::Back` (the pad's east button) runs the screen's back action, when it has one.
///
/// The focus can be on a button that is active, interactable and whose centre lies on the canvas and
/// inside every clip above it (so buttons of pages slid out of view are skipped), and that is not
/// under another navigator further down. When the focused button can no longer take it, the focus
/// goes to the button nearest to the place where it was last put, else to `setFirstSelected`'s,
/// else to the top-left one.
///
/// Only one navigator hears the keys: the live one enabled last, so a dialog shown over a screen
/// takes the keys and gives them back when it is hidden. A modal one (`setModal`) comes first. It starts
/// listening in the frame after it was enabled, and at most one key action happens per frame, so the key that
/// opened a screen does not act on it too.
///
/// The focus is drawn as a frame (`UIFocusFrame`) on an overlay canvas of its own, over everything;
/// it shows from the first navigation key pressed and hides again at the next pointer press (for all
/// navigators: a player on a keyboard sees the focus on every new screen at once).
/// Keys are read in `update` (frame step 4); the frame follows its button in `lateUpdate`.
class UIFocusNavigator : public Behaviour {
public:
    /// Sort order of the overlay canvas the frame is drawn on: above the game's canvases.
    static constexpr int FRAME_CANVAS_ORDER = 1000;

    /// The button the focus starts on and falls back to (must be under this object); the top-left
    /// one when unset or unable to take the focus.
    void setFirstSelected(UIButton* button);
    /// What Escape (the pad's back button) does on this screen; nothing when none is set.
    void onBack(std::function<void()> action);
    /// Sends the message `name` to `target` on Escape; the target must live as long as the screen.
    void onBack(GameObject& target, std::string name);
    /// A modal screen (an advertisement over the game) owns the keys while it is live: it hears them
    /// before any navigator enabled after it, and it holds them (`Input::holdKeys`), so that no
    /// screen or control beneath acts on a key, Escape included.
    void setModal(bool modal);

    /// Puts the focus on `button`, one of this screen's buttons (ignored otherwise).
    void focus(UIButton& button);
    /// The button that has the focus now (placed on the first call when none has it yet), or nullptr
    /// when no button of the screen can take it.
    UIButton* focused();
    /// The buttons the focus can go to now, in hierarchy order.
    std::vector<UIButton*> focusableButtons() const;

    /// True while the focus frame is drawn (keys in use and this navigator listening).
    bool frameShown() const;
    /// The navigator that hears the keys now, or nullptr.
    static UIFocusNavigator* listening();
    /// True from a navigation key until the next pointer press.
    static bool keysInUse();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void lateUpdate() override;

private:
    enum class Direction { Left, Right, Up, Down };

    bool handleKeys();
    void move(Direction direction);
    UIButton* find(const GameObject* object) const;
    UIButton* nearestTo(Vec2 point) const;
    UIButton* topLeft() const;
    void place(UIButton* button);
    bool isFocusable(const UIButton& button) const;
    void showFrame(bool shown);
    void holdKeys(bool hold);

    GameObject* m_focus = nullptr; ///< compared with live buttons only, never followed
    GameObject* m_first = nullptr; ///< likewise
    Vec2 m_focusPlace;             ///< canvas units of the focus's centre when it was put there
    bool m_placed = false;
    bool m_modal = false;
    bool m_holding = false;
    std::function<void()> m_back;
    unsigned long long m_enabledFrame = 0;
    GameObject* m_overlay = nullptr;
    UIFocusFrame* m_frame = nullptr;
};
