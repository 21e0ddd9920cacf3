/*
 * Steps the walk and shot pictures by timed self-calls: each call shows one picture and schedules
 * the next by name. The two cycles hand over to each other and share currentFrame, so only one of
 * them should be pending at a time. The blink after a lost life runs separately, chained through
 * tween completions.
 */
#include "enemies/EnemyControllerBase.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Templates.hpp"
#include "platform/tween/Tween.hpp"

namespace {
/// Steps of the blink after a life loss: four dips and returns, 0.1 s each.
constexpr int BLINK_STEPS = 8;
constexpr float BLINK_STEP_SECONDS = 0.1f;
constexpr float BLINK_DIM_ALPHA = 0.4f;
} // namespace

void EnemyControllerBase::WalkAnimation() {
    // Without frames there is nothing to cycle through.
    if (animationSpeed <= 0 || walkSprites.empty()) return;
    int frames = static_cast<int>(walkSprites.size());
    // Counts up before showing, so from 0 the next picture is number 1.
    currentFrame = (currentFrame + 1) % frames;
    showSprite(walkSprites[static_cast<std::size_t>(currentFrame)]);
    if (canShot && shotEveryLoopCount >= 1 && !ShotSprites.empty() && currentFrame == frames - 1) {
        // The count is compared before it advances. With shotEveryLoopCount 2 and a count of 0,
        // the loop ends see 0, 1, 2 and the third one shoots; the count then returns to 1, so
        // later shots come every second loop.
        if (walkLoopsCount == shotEveryLoopCount) {
            cancelInvoke("WalkAnimation");
            invoke("ShotAnimation", animationSpeed);
        } else {
            invoke("WalkAnimation", animationSpeed);
        }
        walkLoopsCount = walkLoopsCount % shotEveryLoopCount + 1;
        return;
    }
    invoke("WalkAnimation", animationSpeed);
}

void EnemyControllerBase::ShotAnimation() {
    if (ShotSprites.empty()) return;
    int frames = static_cast<int>(ShotSprites.size());
    currentFrame = (currentFrame + 1) % frames;
    showSprite(ShotSprites[static_cast<std::size_t>(currentFrame)]);
    // The projectile appears one animation step after this picture is shown.
    if (currentFrame == shotOnFrame) invoke("InstatiateBullet", animationSpeed);
    if (currentFrame != frames - 1) {
        invoke("ShotAnimation", animationSpeed);
        return;
    }
    ++shotCountDone;
    cancelInvoke("ShotAnimation");
    currentFrame = 0;
    // shotCount rounds of the shot pictures make one volley, then the walk resumes.
    if (shotCountDone == shotCount) {
        shotCountDone = 0;
        invoke("WalkAnimation", animationSpeed);
    } else {
        invoke("ShotAnimation", animationSpeed);
    }
}

void EnemyControllerBase::InstatiateBullet() {
    if (BulletPrefab.empty()) return;
    Vec3 p = gameObject().transform().position();
    Templates::instantiate(BulletPrefab, {p.x + spawnBulletAtPosition.x, p.y + spawnBulletAtPosition.y, 0});
}

void EnemyControllerBase::DecreaseLifeAnimation(int i) {
    if (i >= BLINK_STEPS) {
        isProtected = false;
        return;
    }
    // Protection lasts from step 0 until step 8, about 0.8 s, and keeps bullets from taking
    // another life meanwhile.
    if (i == 0) isProtected = true;
    // Even steps dim to 0.4 and odd steps return to full, so step 7 leaves the sprite opaque.
    float alpha = i % 2 == 0 ? BLINK_DIM_ALPHA : 1.0f;
    Tween::alpha(gameObject(), alpha, BLINK_STEP_SECONDS)
        .ease(Ease::easeOutExpo)
        .onComplete("DecreaseLifeAnimation", i + 1);
}
