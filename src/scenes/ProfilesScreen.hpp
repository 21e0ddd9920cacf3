#pragma once

class GameObject;
class ProfilesGUIController;

/// Builds the players screen over a dimmed view: a row per profile (colour, name, play or create,
/// rename, delete), the name screen with its field, its list of names and its colours, and the
/// question asked before a player is deleted.
class ProfilesScreen {
public:
    /// Builds it, hidden, under `parent`; closing it shows `returnScreen` again.
    static ProfilesGUIController& build(GameObject& parent, GameObject* returnScreen);
};
