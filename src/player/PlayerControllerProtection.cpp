#include "player/PlayerController.hpp"

#include "audio/GameMusicManager.hpp"
#include "config/GameManager.hpp"
#include "config/StaticStrings.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/core/Tintable.hpp"
#include "platform/tween/Tween.hpp"

#include <string>

namespace {
/// One fade of the blink after a hit, seconds, and its two alphas.
constexpr float BLINK_STEP = 0.1f;
constexpr float BLINK_SHOWN = 1.0f;
constexpr float BLINK_FADED = 0.4f;
/// One colour change of the star protection, seconds.
constexpr float STAR_STEP = 0.15f;
constexpr Color STAR_MAGENTA{1, 0, 1, 1};
} // namespace

void PlayerController::StartProtectedAnimation(int i) {
    if (i == StaticStrings::ProtectLoops) {
        isProtected = false;
        return;
    }
    Tween::alpha(gameObject(), i % 2 == 1 ? BLINK_SHOWN : BLINK_FADED, BLINK_STEP)
        .ease(Ease::easeOutExpo)
        .named(ProtectionTween)
        .onComplete("StartProtectedAnimation", i + 1);
}

void PlayerController::StartProtectedByStar(int i) {
    if (i == 0) {
        isProtected = true;
        isProtectedByStar = true;
        startStarTrack();
    } else if (!isProtectedByStar) {
        DisableProtectedByStar();
        return;
    }
    Tween::color(gameObject(), i % 2 == 1 ? Color::white() : STAR_MAGENTA, STAR_STEP)
        .ease(Ease::easeOutExpo)
        .named(ProtectionTween)
        .onComplete("StartProtectedByStar", i + 1);
}

// Only the protections' own tweens stop: a pipe move, the balloon ride or the finish going on at the
// same moment must run to its end.
void PlayerController::DisableProtectedByStar() {
    stopTweens(gameObject(), ProtectionTween);
    isProtected = false;
    isProtectedByStar = false;
    setHeroColor(Color::white());
    if (render) render->setTint(Color::white());
}

// The star track's end ends the protection; without its clip nothing would, so the hero keeps time.
void PlayerController::startStarTrack() {
    cancelInvoke("DisableProtectedByStar");
    GameMusicManager* music = GameManager::Instance().MusicManager;
    if (music && music->StarMusic) {
        music->PlayStarMusic();
        return;
    }
    Log::debug("PlayerController: no star track clip, star protection lasts " +
               std::to_string(static_cast<int>(StarTrackFallbackLength)) + " s");
    invoke("DisableProtectedByStar", StarTrackFallbackLength);
}

void PlayerController::setHeroColor(Color color) {
    for (Tintable* tintable : gameObject().getComponentsInChildren<Tintable>(true))
        tintable->setTint(color);
}
