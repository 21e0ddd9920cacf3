#include "templates/ScreenTemplates.hpp"

#include "scenes/GameSceneWidgets.hpp"
#include "screens/ToastController.hpp"

#include "platform/render/AnimationClip.hpp"
#include "platform/render/Animator.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/render/SpriteAtlas.hpp"
#include "platform/core/Templates.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UIImage.hpp"
#include "platform/ui/UIText.hpp"

namespace {
constexpr Vec2 TOAST_SIZE{440, 72};
/// Edge widths of the toast picture, in its pixels.
constexpr SliceBorder TOAST_BORDER{28, 28, 28, 28};

/// Rises from the bottom edge while it fades in, stays, fades out and removes itself. Real time: the
/// store that shows it keeps the game frozen.
AnimationClip toastClip() {
    const float in = 0.25f, stay = 1.6f, out = 2.0f;
    return AnimationClip(out)
        .anchoredPosition("", {{0, {0, 40}}, {in, {0, 96}}})
        .alpha("", {{0, 0}, {in, 1}, {stay, 1}, {out, 0}})
        .event(out, "Destroy");
}

void buildToast(GameObject& root) {
    auto& rect = root.addComponent<RectTransform>();
    rect.setAnchors({0.5f, 0}, {0.5f, 0});
    rect.setSizeDelta(TOAST_SIZE);
    root.addComponent<UIImage>(SpriteAtlas::find("ui_toast")).setSliced(TOAST_BORDER);
    UILabelStyle style{28, Color::white(), TextAlign::Center};
    auto& toast = root.addComponent<ToastController>();
    toast.text =
        &GameSceneWidgets::label("Text", root, {{0.5f, 0.5f}, {0, 0}, TOAST_SIZE}, style).gameObject();
    auto& animator = root.addComponent<Animator>();
    animator.addState("Show", toastClip());
    animator.setUpdateMode(Animator::UpdateMode::RealTime);
}
} // namespace

void defineScreenTemplates() {
    Templates::define("toastPrefab", buildToast);
}
