#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/ui/PointerHandler.hpp"

class ABButtonsController;
class GameObject;

/// Sits on the A or the B button and passes its pointer events to the pair's controller.
class AB_ButtonClick : public Behaviour, public PointerHandler {
public:
    bool AButton = false;
    GameObject* AB_ButtonMain = nullptr;
    ABButtonsController* ABController = nullptr;

    void start() override;
    void onPointerDown(const PointerData& pointer) override;
    void onPointerEnter(const PointerData& pointer) override;
    void onPointerUp(const PointerData& pointer) override;
};
