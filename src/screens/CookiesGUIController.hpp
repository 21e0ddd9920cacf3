#pragma once

#include "platform/core/Behaviour.hpp"

class GameObject;

/// The notice that device identifiers are used for advertising and analysis, with a link to the
/// partners' privacy policy. The menu shows it once per installation.
class CookiesGUIController : public Behaviour {
public:
    CookiesGUIController();

    GameObject* TitleText = nullptr;
    GameObject* messageText = nullptr;
    GameObject* okButton = nullptr;
    GameObject* readmoreButton = nullptr;
    /// The notice's root, shown and hidden as a whole.
    GameObject* gui = nullptr;

    /// Fills the labels, before the notice is first drawn.
    void awake() override;

    void OpenBrowserAndReadMore();
    void CloseDialog();
};
