/*
 * Asks the preference store for its problem and, if there is one, puts the text in a toast; a flag
 * that outlives the single call keeps later calls quiet until reset() clears it.
 */
#include "screens/PreferencesNotice.hpp"

#include "screens/ToastController.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Templates.hpp"
#include "platform/prefs/Preferences.hpp"
#include "platform/ui/UIText.hpp"

#include <string>

namespace {
bool g_shown = false;
} // namespace

GameObject* PreferencesNotice::showOnce(GameObject& canvas) {
    if (g_shown) return nullptr;
    Preferences* store = Engine::instance().services().preferences.get();
    const std::string problem = store ? store->problem() : std::string();
    if (problem.empty()) return nullptr;
    GameObject* toast = Templates::instantiate("toastPrefab", {0, 0, 0}, &canvas);
    ToastController* controller = toast ? toast->getComponent<ToastController>() : nullptr;
    if (!controller) return toast;
    // Set only once the toast has its controller, so a store without a problem or a toast that
    // cannot be made leaves the notice due at the next call.
    g_shown = true;
    controller->SetText(problem);
    // The file's name makes the line longer than the toast is wide.
    if (UIText* label = controller->text ? controller->text->getComponent<UIText>() : nullptr)
        label->setWrap(true);
    return toast;
}

void PreferencesNotice::reset() {
    g_shown = false;
}
