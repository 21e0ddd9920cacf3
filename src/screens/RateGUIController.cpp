#include "screens/RateGUIController.hpp"

#include "config/Catalog.hpp"
#include "config/SavedProgress.hpp"
#include "config/StaticStrings.hpp"
#include "screens/DialogLabels.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/device/Device.hpp"

RateGUIController::RateGUIController() {
    callable("OpenStore", [this] { OpenStore(); });
    callable("LaterShow", [this] { LaterShow(); });
    callable("NeverShow", [this] { NeverShow(); });
}

void RateGUIController::awake() {
    DialogLabels::set(text, Catalog::text(StaticStrings::RateDialogText));
    DialogLabels::set(okButton, Catalog::text(StaticStrings::RateDialogOkText));
    DialogLabels::set(laterButton, Catalog::text(StaticStrings::RateDialogLaterText));
    DialogLabels::set(neverButton, Catalog::text(StaticStrings::RateDialogNeverText));
}

void RateGUIController::OpenStore() {
    // Recorded before the store page is asked for and without waiting for a result, so OK counts
    // as an answer even when there is no device service.
    SavedProgress().setRateWasDone();
    if (Device* device = Engine::instance().services().device.get())
        device->openStorePage(device->applicationId());
    if (gui) gui->setActive(false);
}

void RateGUIController::LaterShow() {
    if (gui) gui->setActive(false);
}

void RateGUIController::NeverShow() {
    if (gui) gui->setActive(false);
    SavedProgress().setRateWasDone();
}
