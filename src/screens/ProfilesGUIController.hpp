#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Math.hpp"

#include <array>
#include <functional>
#include <string>
#include <vector>

class GameObject;

/// The players screen of the title: one row per profile with its colour and name, to play as it (or
/// create it), rename it or delete it; the name screen, where a name is typed or picked from a list
/// and a colour chosen; and the question asked before a player's progress is deleted.
class ProfilesGUIController : public Behaviour {
public:
    static constexpr int ROWS = 3;
    /// The profiles' colours, by the index `Profiles` keeps.
    static const std::array<Color, 6> COLORS;

    struct Row {
        GameObject* Swatch = nullptr;
        GameObject* Name = nullptr;
        GameObject* PlayCaption = nullptr;
        GameObject* RenameButton = nullptr;
        GameObject* DeleteButton = nullptr;
    };

    ProfilesGUIController();

    std::array<Row, ROWS> Rows;
    /// The name screen, its field, and its colour buttons.
    GameObject* NameGUI = nullptr;
    GameObject* NameField = nullptr;
    GameObject* NameSwatch = nullptr;
    /// The delete question and its text.
    GameObject* ConfirmGUI = nullptr;
    GameObject* Question = nullptr;
    /// The screen shown again when the players screen closes.
    GameObject* returnScreen = nullptr;
    /// Called once another profile is in use or the one in use changed, for screens that show it.
    std::function<void()> onProfileChanged;

    void onEnable() override;
    void onDisable() override;
    /// Takes what the keyboard typed into the name field.
    void update() override;

    /// Plays as `profile`, or opens the name screen to create it.
    void Play(int profile);
    void Rename(int profile);
    void AskDelete(int profile);
    void Delete();
    void CancelDelete();
    void PickName(std::size_t index);
    void PickColor(int color);
    void SaveName();
    void CancelName();
    /// The back action: closes the question or the name screen first, else the screen.
    void Back();
    void CloseProfiles();

    /// The name being written on the name screen.
    const std::string& editedName() const { return m_name; }

private:
    void openNameScreen(int profile);
    void showRows();
    void showName();
    void typed(const std::string& text);

    int m_editing = 0;
    int m_deleting = 0;
    std::string m_name;
    int m_color = 0;
};
