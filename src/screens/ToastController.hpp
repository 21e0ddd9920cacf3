#pragma once

#include "platform/core/Behaviour.hpp"

#include <string>

class GameObject;

/// A short message that shows itself and goes: its animation calls `Destroy` at its end.
class ToastController : public Behaviour {
public:
    ToastController();

    GameObject* text = nullptr;

    void SetText(const std::string& txt);
    void Destroy();
};
