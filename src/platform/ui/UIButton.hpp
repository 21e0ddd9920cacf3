#pragma once

#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Message.hpp"
#include "platform/ui/PointerHandler.hpp"

#include <functional>
#include <string>
#include <vector>

/// A button: a click is a finger going down on it and lifted over it. While a finger holds it and is
/// over it, every graphic of the button and its children shows `pressedColor`; while it is not
/// interactable they show `disabledColor` (greyed and half transparent) and presses do nothing. The
/// looks are multiplied into the graphics' own colours when they draw. Put it on an element with a
/// graphic that takes hits, usually an image.
class UIButton : public Component, public PointerHandler {
public:
    /// False: presses are ignored and the button looks greyed. True by default.
    bool interactable() const { return m_interactable; }
    void setInteractable(bool interactable);

    /// Calls `action` on every click, after the handlers added before it.
    void onClick(std::function<void()> action);
    /// Sends the message `name` (with `arg`) to `target` on every click (`GameObject::sendMessage`).
    /// The target must live as long as the button (an object of the same scene, or a persistent one).
    void onClick(GameObject& target, std::string name, MessageArg arg = {});

    /// Looks, multiplied into the graphics' colours.
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    /// Runs the click actions, as a finger lifted over the button would; nothing while not interactable.
    /// Keyboard and game-controller presses come this way (see `UIFocusNavigator`).
    void click();

    /// True while a finger holds the button and is over it.
    bool isPressed() const;
    /// The look shown now: `disabledColor`, `pressedColor` or `normalColor`.
    Color look() const;

    void onPointerDown(const PointerData& pointer) override;
    void onPointerUp(const PointerData& pointer) override;
    void onPointerEnter(const PointerData& pointer) override;
    void onPointerExit(const PointerData& pointer) override;
    void onPointerClick(const PointerData& pointer) override;

private:
    std::vector<std::function<void()>> m_actions;
    std::vector<int> m_holding; ///< fingers that went down on it
    std::vector<int> m_over;    ///< fingers over it
    bool m_interactable = true;
};
