/*
 * Follows one toast from its template to its removal, with the time scale at 0, to show that its
 * lifetime runs on real time.
 */
#include "screens/ScreensFixture.hpp"

#include "config/StaticStrings.hpp"
#include "screens/ToastController.hpp"
#include "templates/ScreenTemplates.hpp"

#include "platform/core/Templates.hpp"
#include "platform/ui/Canvas.hpp"

using Toast = ScreensFixture;

TEST_F(Toast, ShowsItsMessageAndRemovesItselfWhileTheGameIsFrozen) {
    // The templates must be defined first, because the toast is instantiated by name.
    defineScreenTemplates();
    GameObject& canvas = GameObject::create("Canvas");
    canvas.addComponent<Canvas>();
    GameObject* toast = Templates::instantiate("toastPrefab", {0, 0, 0}, &canvas);
    ASSERT_TRUE(toast);
    ToastController* controller = toast->getComponent<ToastController>();
    ASSERT_TRUE(controller);
    controller->SetText(StaticStrings::purchaseFailedText);
    EXPECT_EQ(textOf(controller->text), "Not enought coins!");
    Time::setTimeScale(0);
    runSeconds(1);
    EXPECT_EQ(GameObject::find("toastPrefab"), toast);
    // Now 2.5 s in total. The toast is looked up by name, since the old pointer must not be
    // followed after its removal.
    runSeconds(1.5f);
    EXPECT_EQ(GameObject::find("toastPrefab"), nullptr);
}
