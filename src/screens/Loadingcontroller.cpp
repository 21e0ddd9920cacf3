/*
 * Runs a routine that shows the loading screen, loads the scene in the background and feeds the
 * progress bar until the switch.
 */
#include "screens/Loadingcontroller.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/ui/UIProgressBar.hpp"

namespace {
// The background load stops here until activation is allowed.
constexpr float LOADED_PROGRESS = 0.9f;
} // namespace

Loadingcontroller::Loadingcontroller() {
    callable("Loadscreen", [this] { Loadscreen(); });
}

void Loadingcontroller::start() {
    startRoutine(loading());
}

void Loadingcontroller::Loadscreen() {
    startRoutine(loading());
}

Routine Loadingcontroller::loading() {
    if (LoadingScreenObjec) LoadingScreenObjec->setActive(true);
    async = Engine::instance().scenes().loadSceneAsync(Scene);
    // Held back so that a quick load cannot replace the loading screen before SHOW_SECONDS have
    // passed.
    async->allowSceneActivation = false;
    co_await WaitSeconds{SHOW_SECONDS};
    while (!async->isDone()) {
        if (slider) slider->setValue(async->progress());
        if (async->progress() == LOADED_PROGRESS) {
            if (slider) slider->setValue(1);
            // Lets the load go past LOADED_PROGRESS and finish, which ends the loop.
            async->allowSceneActivation = true;
        }
        co_await WaitFrame{};
    }
}
