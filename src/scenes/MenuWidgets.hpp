#pragma once

#include "scenes/GameSceneWidgets.hpp"

#include <string>

class GameObject;
class UIButton;
class UIText;

/// The menu's building blocks beside the game scene's: buttons that click audibly, captioned buttons
/// and the dark text of the dialogs.
class MenuWidgets {
public:
    /// Name of the object whose `SoundsManager` plays the click: the menu's controller, or the
    /// game scene's music manager.
    static constexpr const char* MENU_SOUNDS = "MenuController";
    static constexpr const char* GAME_SOUNDS = "GameMusicManager";

    /// A plain picture button of `place` that sends `message` to `target` and plays the click of
    /// the `SoundsManager` on the object named `sounds`.
    static UIButton& pictureButton(std::string name, GameObject& parent, const std::string& sprite,
                                   const UIPlace& place, GameObject& target, const std::string& message,
                                   const char* sounds = MENU_SOUNDS);
    /// A green captioned button (the caption is its child label), otherwise as `pictureButton`.
    static UIButton& textButton(std::string name, GameObject& parent, const UIPlace& place,
                                GameObject& target, const std::string& message,
                                const char* sounds = MENU_SOUNDS);
    /// A wrapped text in dark ink for the light dialog panels: longer texts read better without the
    /// outline of the short captions.
    static UIText& panelText(std::string name, GameObject& parent, const UIPlace& place, float fontSize);
    /// Plays the click of the `SoundsManager` on the object named `sounds` on every click.
    static void clicks(UIButton& button, const char* sounds);
};
