#include "screens/CookiesGUIController.hpp"

#include "config/Catalog.hpp"
#include "config/StaticStrings.hpp"
#include "screens/DialogLabels.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/device/Device.hpp"

CookiesGUIController::CookiesGUIController() {
    // These names are what callers use to reach the actions, so they must stay the same when a
    // method is renamed.
    callable("OpenBrowserAndReadMore", [this] { OpenBrowserAndReadMore(); });
    callable("CloseDialog", [this] { CloseDialog(); });
}

void CookiesGUIController::awake() {
    DialogLabels::set(TitleText, Catalog::text(StaticStrings::cookiesDialogTitle));
    DialogLabels::set(messageText, Catalog::text(StaticStrings::cookiesDialogMessage));
    DialogLabels::set(okButton, Catalog::text(StaticStrings::cookiesOkButton));
    DialogLabels::set(readmoreButton, Catalog::text(StaticStrings::cookiesReadMoreButton));
}

void CookiesGUIController::OpenBrowserAndReadMore() {
    // With no device service the page is not opened, but the notice still closes.
    if (Device* device = Engine::instance().services().device.get())
        device->openUrl(StaticStrings::cookiesPolicyUrl);
    if (gui) gui->setActive(false);
}

void CookiesGUIController::CloseDialog() {
    if (gui) gui->setActive(false);
}
