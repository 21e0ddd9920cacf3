#include "player/PlayerController.hpp"

#include "audio/GameMusicManager.hpp"
#include "config/GameManager.hpp"
#include "config/StaticStrings.hpp"
#include "screens/GameMenusController.hpp"

namespace {
/// Game seconds per timer unit.
constexpr float TIMER_UNIT = 0.5f;
} // namespace

// The level screens and the level-start banner may both start the timer; a second start must not
// make it count twice as fast.
void PlayerController::startTimer() {
    cancelInvoke("CountDown");
    invokeRepeating("CountDown", TIMER_UNIT, TIMER_UNIT);
}

void PlayerController::StopTimer() {
    cancelInvoke("CountDown");
}

void PlayerController::CountDown() {
    GameManager& game = GameManager::Instance();
    if (time >= 1) {
        if (time == StaticStrings::PlayHurryUpSoundWhenTime) {
            if (game.gameMenusController) game.gameMenusController->ShowHurryUpText();
            if (game.MusicManager) game.MusicManager->PlayRunningTimeSound();
        }
        --time;
        if (game.gameMenusController) game.gameMenusController->UpdateTimeText(time);
    } else if (time == 0) {
        cancelInvoke("CountDown");
        startRoutine(Die(true));
    }
}
