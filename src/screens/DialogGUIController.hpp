#pragma once

#include "platform/core/Behaviour.hpp"

class GameObject;

/// The holder that outlives the menu scene and starts the house advertisements once per process.
/// Every load of the menu brings a new holder; all but the first remove themselves.
class DialogGUIController : public Behaviour {
public:
    /// The one holder of the process, nullptr before the first menu.
    static DialogGUIController* instance;
    /// The object carrying the house-advertisement controller; sent "Init" once.
    GameObject* Other = nullptr;

    void awake() override;
    void onDestroy() override;
};
