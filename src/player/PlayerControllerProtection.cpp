#include "player/PlayerController.hpp"

#include "audio/GameMusicManager.hpp"
#include "config/GameManager.hpp"
#include "config/StaticStrings.hpp"

#include "platform/GameObject.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/Tintable.hpp"
#include "platform/Tween.hpp"

namespace {
/// One fade of the blink after a hit, seconds, and its two alphas.
constexpr float BlinkStep = 0.1f;
constexpr float BlinkShown = 1.0f;
constexpr float BlinkFaded = 0.4f;
/// One colour change of the star protection, seconds.
constexpr float StarStep = 0.15f;
constexpr Color StarMagenta{1, 0, 1, 1};
} // namespace

void PlayerController::StartProtectedAnimation(int i) {
    if (i == StaticStrings::ProtectLoops) {
        isProtected = false;
        return;
    }
    Tween::alpha(gameObject(), i % 2 == 1 ? BlinkShown : BlinkFaded, BlinkStep)
        .ease(Ease::easeOutExpo)
        .named(ProtectionTween)
        .onComplete("StartProtectedAnimation", i + 1);
}

void PlayerController::StartProtectedByStar(int i) {
    if (i == 0) {
        isProtected = true;
        isProtectedByStar = true;
        if (GameMusicManager* music = GameManager::Instance().MusicManager) music->PlayStarMusic();
    } else if (!isProtectedByStar) {
        DisableProtectedByStar();
        return;
    }
    Tween::color(gameObject(), i % 2 == 1 ? Color::white() : StarMagenta, StarStep)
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

void PlayerController::setHeroColor(Color color) {
    for (Tintable* tintable : gameObject().getComponentsInChildren<Tintable>(true))
        tintable->setTint(color);
}
