#pragma once

#include <string>

class GameObject;

/// Fills the labels of the dialogs: a label object, or a button whose caption is a label under it.
class DialogLabels {
public:
    /// Sets the text of the first label on or under `object`; nothing without one.
    static void set(GameObject* object, const std::string& text);
};
