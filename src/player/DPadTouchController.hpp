#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/ui/PointerHandler.hpp"

class UIImage;
struct Sprite;

/// The on-screen direction pad: a press on its lower part squats, elsewhere it walks towards the side
/// of the pad's centre that is touched, and a drag across the middle turns the hero.
class DPadTouchController : public Behaviour, public PointerHandler {
public:
    /// Presses this far below the pad's centre, or further, squat (the pad's own units).
    static constexpr float SQUAT_BELOW = -80;

    const Sprite* normalSprite = nullptr;
    const Sprite* leftArrow = nullptr;
    const Sprite* rightArrow = nullptr;
    const Sprite* downArrow = nullptr;
    UIImage* image = nullptr;
    bool playerSquat = false;

    void start() override;
    void onPointerDown(const PointerData& pointer) override;
    void onDrag(const PointerData& pointer) override;
    void onPointerUp(const PointerData& pointer) override;

private:
    void Move(float x);
    void showRest();
    void show(const Sprite* sprite);
};
