/*
 * Writes a message into the toast's label, if it has one, and removes the whole toast object on
 * request; both actions can also be called by name.
 */
#include "screens/ToastController.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/ui/UIText.hpp"

ToastController::ToastController() {
    callable("SetText", [this](const MessageArg& arg) { SetText(messageString(arg)); });
    callable("Destroy", [this] { Destroy(); });
}

void ToastController::SetText(const std::string& txt) {
    if (UIText* label = text ? text->getComponent<UIText>() : nullptr) label->setText(txt);
}

void ToastController::Destroy() {
    destroy(&gameObject());
}
