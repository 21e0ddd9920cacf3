/*
 * Forwards pointer events to the shared controller found in start(), and drops them when there is
 * none. A press sets the pressed state before choosing the button, because the controller's A
 * setter fires nothing without it.
 */
#include "player/AB_ButtonClick.hpp"

#include "player/ABButtonsController.hpp"

#include "platform/core/GameObject.hpp"

void AB_ButtonClick::start() {
    if (AB_ButtonMain) ABController = AB_ButtonMain->getComponent<ABButtonsController>();
}

void AB_ButtonClick::onPointerDown(const PointerData& /*pointer*/) {
    if (!ABController) return;
    ABController->setClicked();
    if (AButton)
        ABController->setAClicked();
    else
        ABController->setBClicked();
}

void AB_ButtonClick::onPointerEnter(const PointerData& /*pointer*/) {
    if (!ABController) return;
    if (AButton) {
        ABController->setAClicked();
        return;
    }
    // The delayed call ends the run because setBClicked() clears `A_Clicked`.
    ABController->A_ButtonCancel();
    ABController->setBClicked();
}

void AB_ButtonClick::onPointerUp(const PointerData& /*pointer*/) {
    if (!ABController) return;
    ABController->cancelClicked();
    if (AButton) ABController->A_ButtonCancel();
}
