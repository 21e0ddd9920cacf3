#pragma once

#include "platform/core/Math.hpp"
#include "platform/render/Renderer2D.hpp"

#include <string>

class GameObject;
class RectTransform;
class UIButton;
class UIFocusNavigator;
class UIImage;
class UIText;

/// Where an element sits in its parent: anchored at one point of the parent's rectangle (fractions,
/// (0, 0) bottom-left), its pivot `position` canvas units from there, `size` units big.
struct UIPlace {
    Vec2 anchor{0.5f, 0.5f};
    Vec2 position;
    Vec2 size{100, 100};
    Vec2 pivot{0.5f, 0.5f};
};

/// How a label looks: size, colour, alignment; every label gets an outline and a drop shadow so
/// that it reads over any part of the level.
struct UILabelStyle {
    float fontSize = 30;
    Color color = Color::white();
    TextAlign align = TextAlign::Center;
};

/// A screen over the dimmed level and the framed panel in its middle.
struct UIScreen {
    GameObject& screen;
    GameObject& panel;
};

/// The small building blocks of the game scene's screens, in one look: outlined labels, sprite
/// images, round icon buttons and framed panels over a dimmed level.
class GameSceneWidgets {
public:
    static RectTransform& element(std::string name, GameObject& parent, const UIPlace& place);
    /// An element that covers its parent.
    static RectTransform& filling(std::string name, GameObject& parent);
    static UIImage& image(std::string name, GameObject& parent, const std::string& sprite,
                          const UIPlace& place);
    static UIText& label(std::string name, GameObject& parent, const UIPlace& place,
                         const UILabelStyle& style);
    /// A round icon button that sends `message` to `target` when clicked.
    static UIButton& iconButton(std::string name, GameObject& parent, const std::string& icon, Vec2 position,
                                GameObject& target, const std::string& message);
    /// A wide button with a caption (the "Caption" child) that sends `message` to `target` when
    /// clicked.
    static UIButton& textButton(std::string name, GameObject& parent, const std::string& caption,
                                const UIPlace& place, GameObject& target, const std::string& message);
    /// Lets `screen` be used with keys and pads, the focus starting on `first` (top-left when null).
    static UIFocusNavigator& keys(GameObject& screen, UIButton* first);
    /// A full-screen screen that dims the level, with a framed panel of `panelSize` in its middle.
    static UIScreen dimmedScreen(std::string name, GameObject& parent, Vec2 panelSize);
};
