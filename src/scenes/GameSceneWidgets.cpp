/*
 * Builds the parts of a screen as child objects of a given parent and returns the component the
 * caller is likely to go on setting up. Placement is done once, by `element` for a part of fixed
 * size and `filling` for one that covers its parent; pictures, labels, buttons and dimmed screens
 * are composed on top of these two. A click travels as a named message to a target object, so a
 * button knows nothing of the class that answers. No state is kept between calls.
 */
#include "scenes/GameSceneWidgets.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/render/SpriteAtlas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIFocusNavigator.hpp"
#include "platform/ui/UIImage.hpp"
#include "platform/ui/UIText.hpp"

namespace {
constexpr Color OUTLINE{0.08f, 0.09f, 0.22f, 1};
constexpr float OUTLINE_UNITS = 3;
constexpr Vec2 SHADOW_OFFSET{3, 3};
constexpr Color SCREEN_DIM{0.03f, 0.04f, 0.12f, 0.6f};
constexpr float ICON_BUTTON_SIZE = 96;
/// Edge widths of the panel picture, in its pixels.
constexpr SliceBorder PANEL_BORDER{24, 24, 24, 24};
/// Edge widths of the wide button picture, in its pixels.
constexpr SliceBorder BUTTON_BORDER{16, 16, 16, 16};
constexpr float BUTTON_FONT = 30;
} // namespace

RectTransform& GameSceneWidgets::element(std::string name, GameObject& parent, const UIPlace& place) {
    RectTransform& rect = RectTransform::create(std::move(name), &parent);
    // Both anchors are the same point, so the element keeps its size when the parent changes and
    // the size delta is its whole size.
    rect.setAnchors(place.anchor, place.anchor);
    rect.setPivot(place.pivot);
    rect.setAnchoredPosition(place.position);
    rect.setSizeDelta(place.size);
    return rect;
}

RectTransform& GameSceneWidgets::filling(std::string name, GameObject& parent) {
    RectTransform& rect = RectTransform::create(std::move(name), &parent);
    // The anchors span the parent from corner to corner, so the size delta is a difference from
    // the parent's size here: zero means no margin, and the element follows the parent when it is
    // resized.
    rect.setAnchors({0, 0}, {1, 1});
    rect.setSizeDelta({0, 0});
    return rect;
}

UIImage& GameSceneWidgets::image(std::string name, GameObject& parent, const std::string& sprite,
                                 const UIPlace& place) {
    return element(std::move(name), parent, place)
        .gameObject()
        .addComponent<UIImage>(SpriteAtlas::find(sprite));
}

UIText& GameSceneWidgets::label(std::string name, GameObject& parent, const UIPlace& place,
                                const UILabelStyle& style) {
    auto& text = element(std::move(name), parent, place).gameObject().addComponent<UIText>();
    text.setFontSize(style.fontSize);
    text.setColor(style.color);
    text.setAlignment(style.align);
    text.setVerticalAlignment(TextVerticalAlign::Middle);
    text.setOutline(OUTLINE_UNITS, OUTLINE);
    text.setShadow(SHADOW_OFFSET);
    return text;
}

UIButton& GameSceneWidgets::iconButton(std::string name, GameObject& parent, const std::string& icon,
                                       Vec2 position, GameObject& target, const std::string& message) {
    UIImage& face =
        image(std::move(name), parent, icon, {{0.5f, 0.5f}, position, {ICON_BUTTON_SIZE, ICON_BUTTON_SIZE}});
    auto& button = face.gameObject().addComponent<UIButton>();
    button.onClick(target, message);
    return button;
}

UIButton& GameSceneWidgets::textButton(std::string name, GameObject& parent, const std::string& caption,
                                       const UIPlace& place, GameObject& target, const std::string& message) {
    UIImage& face = image(std::move(name), parent, "ui_button", place);
    // Slicing keeps the picture's edges at their own width while the middle stretches to
    // `place.size`, so one picture serves wide and narrow buttons.
    face.setSliced(BUTTON_BORDER);
    // The picture's lip takes its lowest pixels, so the caption sits a little above the middle.
    label("Caption", face.gameObject(), {{0.5f, 0.5f}, {0, 3}, place.size}, {BUTTON_FONT}).setText(caption);
    auto& button = face.gameObject().addComponent<UIButton>();
    button.onClick(target, message);
    return button;
}

UIFocusNavigator& GameSceneWidgets::keys(GameObject& screen, UIButton* first) {
    auto& navigator = screen.addComponent<UIFocusNavigator>();
    navigator.setFirstSelected(first);
    return navigator;
}

UIScreen GameSceneWidgets::dimmedScreen(std::string name, GameObject& parent, Vec2 panelSize) {
    RectTransform& screen = filling(std::move(name), parent);
    // The image has no sprite, only a colour of 0.6 alpha, so 40% of the level's brightness still
    // comes through.
    screen.gameObject().addComponent<UIImage>().setColor(SCREEN_DIM);
    // The panel is a child of the dimming element, so hiding `screen` hides both.
    UIImage& panel = image("Panel", screen.gameObject(), "ui_panel", {{0.5f, 0.5f}, {0, 0}, panelSize});
    panel.setSliced(PANEL_BORDER);
    return {screen.gameObject(), panel.gameObject()};
}
