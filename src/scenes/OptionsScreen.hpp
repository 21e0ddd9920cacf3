#pragma once

class GameObject;
class OptionsGUIController;

/// Builds the options screen over a dimmed view: a row per setting (two volume sliders, two
/// switches, the language where asked), the reset of the progress with its question, and a back button.
class OptionsScreen {
public:
    /// Builds it, hidden, under `parent`; closing it shows `returnScreen` again. The language is
    /// chosen only where the screens can be built again in it (the menu).
    static OptionsGUIController& build(GameObject& parent, GameObject* returnScreen, bool withLanguage);
};
