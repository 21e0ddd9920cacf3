#pragma once

#include "platform/core/Behaviour.hpp"

#include <memory>
#include <string>

class AsyncLoad;
class GameObject;
class UIProgressBar;

/// Loads a scene in the background behind a loading screen with a progress bar, and switches to it
/// once loaded. Starts when its object starts and again by `Loadscreen`.
class Loadingcontroller : public Behaviour {
public:
    /// Game seconds the loading screen shows before the progress is followed.
    static constexpr float SHOW_SECONDS = 3;

    Loadingcontroller();

    GameObject* LoadingScreenObjec = nullptr;
    UIProgressBar* slider = nullptr;
    std::string Scene;
    std::shared_ptr<AsyncLoad> async;

    void start() override;

    void Loadscreen();

private:
    Routine loading();
};
