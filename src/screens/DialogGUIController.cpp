#include "screens/DialogGUIController.hpp"

#include "platform/core/GameObject.hpp"

DialogGUIController* DialogGUIController::instance = nullptr;

void DialogGUIController::awake() {
    if (!instance) {
        instance = this;
        if (Other) Other->sendMessage("Init");
    } else if (instance != this) {
        // The menu was loaded again and brought a second holder; the first one stays.
        destroy(&gameObject());
        return;
    }
    dontDestroyOnLoad(&gameObject());
}

void DialogGUIController::onDestroy() {
    if (instance == this) instance = nullptr;
}
