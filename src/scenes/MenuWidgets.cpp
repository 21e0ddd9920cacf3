/*
 * Adds the menu's look and the click sound to the widgets of the game scene. A button ends up with
 * two independent click actions, the message to its target and a message to the sound object, and
 * a captioned button is a picture button with a label put inside it.
 */
#include "scenes/MenuWidgets.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImage.hpp"
#include "platform/ui/UIText.hpp"

namespace {
/// Edge widths of the button picture, in its pixels.
constexpr SliceBorder BUTTON_BORDER{16, 16, 16, 16};
constexpr float CAPTION_FONT = 32;
constexpr Color INK{0.16f, 0.13f, 0.3f, 1};
} // namespace

UIButton& MenuWidgets::pictureButton(std::string name, GameObject& parent, const std::string& sprite,
                                     const UIPlace& place, GameObject& target, const std::string& message,
                                     const char* sounds) {
    UIImage& face = GameSceneWidgets::image(std::move(name), parent, sprite, place);
    auto& button = face.gameObject().addComponent<UIButton>();
    button.onClick(target, message);
    clicks(button, sounds);
    return button;
}

UIButton& MenuWidgets::textButton(std::string name, GameObject& parent, const UIPlace& place,
                                  GameObject& target, const std::string& message, const char* sounds) {
    UIButton& button = pictureButton(std::move(name), parent, "ui_button", place, target, message, sounds);
    button.gameObject().getComponent<UIImage>()->setSliced(BUTTON_BORDER);
    GameSceneWidgets::label("Caption", button.gameObject(), {{0.5f, 0.5f}, {0, 3}, place.size},
                            {CAPTION_FONT, Color::white(), TextAlign::Center});
    return button;
}

UIText& MenuWidgets::panelText(std::string name, GameObject& parent, const UIPlace& place, float fontSize) {
    UIText& text =
        GameSceneWidgets::label(std::move(name), parent, place, {fontSize, INK, TextAlign::Center});
    // `label` gives every text an outline and a shadow, so both are taken off again.
    text.setOutline(0);
    text.setShadow({0, 0});
    text.setWrap(true);
    return text;
}

void MenuWidgets::clicks(UIButton& button, const char* sounds) {
    // The object is looked up at each click, so it may be created after the button, and without
    // one the click is silent. Only the pointer is captured: `sounds` must outlive the button, as
    // a string constant does.
    button.onClick([sounds] {
        if (GameObject* object = GameObject::find(sounds)) object->sendMessage("PlayButtonClick");
    });
}
