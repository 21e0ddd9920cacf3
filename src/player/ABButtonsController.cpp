/*
 * Turns the state of the two on-screen buttons into hero actions and button pictures. `Clicked`
 * says a finger is down, while `A_Clicked` and `B_Clicked` remember which button was touched last
 * and keep that after release. Choosing A fires and runs at once, but choosing B only marks a jump
 * as pending, which update() then carries out. Letting go of A queues a delayed call that decides
 * whether the run ends.
 */
#include "player/ABButtonsController.hpp"

#include "config/GameManager.hpp"
#include "config/StaticStrings.hpp"
#include "player/PlayerController.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/ui/UIImage.hpp"

namespace {
constexpr int REST = 0;
constexpr int PRESSED = 1;

PlayerController* hero() {
    return GameManager::Instance().playerController;
}

UIImage* fadedImage(GameObject* button) {
    UIImage* image = button ? button->getComponent<UIImage>() : nullptr;
    if (image) image->setColor(Color::white().withAlpha(StaticStrings::UI_Alpha));
    return image;
}
} // namespace

ABButtonsController::ABButtonsController() {
    callable("A_ButtonCancelInvoke", [this] { A_ButtonCancelInvoke(); });
}

void ABButtonsController::start() {
    A_Image = fadedImage(A_Button);
    B_Image = fadedImage(B_Button);
}

void ABButtonsController::update() {
    // A jump left pending by a pointer passing over B waits here until a finger is down and B is
    // still the chosen button.
    if (!Clicked || !B_Clicked || !B_FirstClick) return;
    if (hero()) hero()->Jump();
    B_FirstClick = false;
}

void ABButtonsController::setClicked() {
    Clicked = true;
    if (A_Clicked)
        showLook(A_Image, A_Sprites, PRESSED);
    else if (B_Clicked)
        showLook(B_Image, B_Sprites, PRESSED);
}

void ABButtonsController::setAClicked() {
    A_Clicked = true;
    B_Clicked = false;
    if (hero()) hero()->cancelCanIncreaseJump();
    // With no finger down, passing over the button only selects it.
    if (!Clicked) return;
    if (hero()) {
        hero()->Shot();
        hero()->RunFast();
    }
    showLook(B_Image, B_Sprites, REST);
    showLook(A_Image, A_Sprites, PRESSED);
}

void ABButtonsController::setBClicked() {
    B_FirstClick = true;
    A_Clicked = false;
    B_Clicked = true;
    if (!Clicked) return;
    showLook(A_Image, A_Sprites, REST);
    showLook(B_Image, B_Sprites, PRESSED);
}

void ABButtonsController::cancelClicked() {
    Clicked = false;
    showLook(A_Image, A_Sprites, REST);
    showLook(B_Image, B_Sprites, REST);
    if (PlayerController* player = hero()) {
        player->cancelCanIncreaseJump();
        player->canShotNow = true;
    }
}

void ABButtonsController::A_ButtonCancel() {
    invoke("A_ButtonCancelInvoke", RUN_RELEASE);
}

void ABButtonsController::A_ButtonCancelInvoke() {
    // If A is let go and pressed again 0.3 s later, the call at 0.4 s finds both flags set and the
    // run goes on.
    if (Clicked && A_Clicked) return;
    if (hero()) hero()->CancelRunFast();
}

void ABButtonsController::showLook(UIImage* image, const std::vector<const Sprite*>& sprites, int index) {
    if (image && static_cast<std::size_t>(index) < sprites.size()) image->setSprite(sprites[index]);
}
