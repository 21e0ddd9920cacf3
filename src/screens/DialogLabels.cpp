/*
 * Finds the label first and writes only if there is one, so a null object changes nothing.
 */
#include "screens/DialogLabels.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/ui/UIText.hpp"

void DialogLabels::set(GameObject* object, const std::string& text) {
    UIText* label = object ? object->getComponentInChildren<UIText>(true) : nullptr;
    if (label) label->setText(text);
}
