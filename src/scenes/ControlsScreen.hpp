#pragma once

class GameObject;
class ControlsGUIController;

/// Builds the controls screen over a dimmed view: a row per action with its name, its two keyboard
/// keys and its pad button, each a button that waits for the key to bind; a hint line; the defaults
/// and back buttons.
class ControlsScreen {
public:
    /// Builds it, hidden, under `parent`; closing it shows `returnScreen` again.
    static ControlsGUIController& build(GameObject& parent, GameObject* returnScreen);
};
