/*
 * Feeds the on-screen direction pad and the A and B buttons with hand-made pointer events and
 * checks what the hero does and which sprite is shown. Each test creates the world first, then the
 * controls and the hero, and runs frames before the first touch. Some effects are immediate, such
 * as walking, squatting or the fast speed, while the jump and the end of a run need further
 * frames. Times are therefore compared with a slack of two frames.
 */
#include "PlayerWorld.hpp"

#include "player/ABButtonsController.hpp"
#include "player/AB_ButtonClick.hpp"
#include "player/DPadTouchController.hpp"

#include "platform/render/SpriteAtlas.hpp"
#include "platform/ui/UIImage.hpp"

using namespace playertest;

namespace {

// Only the local position is filled in; the other fields keep their defaults.
PointerData at(float x, float y) {
    PointerData pointer;
    pointer.localPosition = {x, y};
    return pointer;
}

/// The direction pad with its four looks.
struct Pad {
    GameObject& object = GameObject::create("DPad");
    UIImage& image = object.addComponent<UIImage>();
    DPadTouchController& pad = object.addComponent<DPadTouchController>();

    Pad() {
        pad.normalSprite = SpriteAtlas::find("ui_dpad_rest");
        pad.leftArrow = SpriteAtlas::find("ui_dpad_left");
        pad.rightArrow = SpriteAtlas::find("ui_dpad_right");
        pad.downArrow = SpriteAtlas::find("ui_dpad_down");
    }
};

/// The A and B buttons and the controller of the pair. The toolkit tells a button that the finger
/// entered it just before it tells it that the finger went down on it.
struct Buttons {
    GameObject& main = GameObject::create("ABButtons");
    GameObject& aObject = GameObject::create("A", &main);
    GameObject& bObject = GameObject::create("B", &main);
    ABButtonsController* controller = nullptr;
    AB_ButtonClick* a = nullptr;
    AB_ButtonClick* b = nullptr;

    Buttons() {
        // Both buttons have their image before the controller is attached and given the objects.
        aObject.addComponent<UIImage>();
        bObject.addComponent<UIImage>();
        controller = &main.addComponent<ABButtonsController>();
        controller->A_Button = &aObject;
        controller->B_Button = &bObject;
        // Index 0 is the look at rest and index 1 the pressed one; the tests compare against these
        // positions.
        controller->A_Sprites = {SpriteAtlas::find("ui_button_a"), SpriteAtlas::find("ui_button_a_pressed")};
        controller->B_Sprites = {SpriteAtlas::find("ui_button_b"), SpriteAtlas::find("ui_button_b_pressed")};
        a = &button(aObject, true);
        b = &button(bObject, false);
    }
    AB_ButtonClick& button(GameObject& object, bool isA) {
        auto& click = object.addComponent<AB_ButtonClick>();
        click.AButton = isA;
        click.AB_ButtonMain = &main;
        return click;
    }
    void press(AB_ButtonClick& button) {
        button.onPointerEnter(PointerData{});
        button.onPointerDown(PointerData{});
    }
};

} // namespace

TEST(DPad, APressOnItsLowerPartSquatsAndDragsAreIgnoredUntilRelease) {
    PlayerWorld world;
    Pad pad;
    PlayerController& hero = world.standingHero();
    world.frames(1);
    // At y -80 the press squats although x 40 is off to the right; the next test presses at -79
    // and walks, so the border lies between the two.
    pad.pad.onPointerDown(at(40, -80));
    EXPECT_TRUE(pad.pad.playerSquat);
    EXPECT_EQ(pad.image.sprite(), pad.pad.downArrow);
    EXPECT_EQ(hero.currentFrameArray, &hero.squatFrames);
    // This point is above the squat part and would mean walking right for a new press, but the
    // squat holds until the finger is lifted.
    pad.pad.onDrag(at(60, 20));
    EXPECT_FALSE(hero.walkActivated);
    EXPECT_EQ(pad.image.sprite(), pad.pad.downArrow);
    pad.pad.onPointerUp(at(60, 20));
    EXPECT_FALSE(pad.pad.playerSquat);
    EXPECT_EQ(pad.image.sprite(), pad.pad.normalSprite);
    EXPECT_EQ(hero.currentFrameArray, &hero.idleFrames);
}

TEST(DPad, APressAboveTheSquatPartWalksTowardsItsSideAndADragAcrossTurns) {
    PlayerWorld world;
    Pad pad;
    PlayerController& hero = world.standingHero();
    world.frames(1);
    EXPECT_FLOAT_EQ(pad.image.color().a, 0.5f);
    // One unit above the squat part, left of the middle: the hero walks and is flipped to face
    // left.
    pad.pad.onPointerDown(at(-30, -79));
    EXPECT_TRUE(hero.walkActivated);
    EXPECT_TRUE(hero.isFlipped());
    EXPECT_EQ(pad.image.sprite(), pad.pad.leftArrow);
    world.frames(5);
    // The finger crosses from x -30 to 30 without being lifted, and that alone must turn the hero.
    pad.pad.onDrag(at(30, 0));
    EXPECT_FALSE(hero.isFlipped());
    EXPECT_EQ(pad.image.sprite(), pad.pad.rightArrow);
    pad.pad.onPointerUp(at(30, 0));
    EXPECT_FALSE(hero.walkActivated);
}

TEST(ABButtons, ReleasingAKeepsTheRunForFourTenthsUnlessAIsPressedAgain) {
    PlayerWorld world;
    Buttons buttons;
    PlayerController& hero = world.standingHero();
    world.frames(1);
    buttons.press(*buttons.a);
    EXPECT_FLOAT_EQ(hero.moveVelocity, hero.moveVelocityFast);
    buttons.a->onPointerUp(PointerData{});
    EXPECT_TRUE(hero.canShotNow);
    // The release does not slow the hero at once; the fast speed lasts about 0.4 s more.
    const float ranOn = world.secondsUntil([&] { return hero.moveVelocity == hero.moveVelocitySlow; }, 2);
    EXPECT_NEAR(ranOn, 0.4f, 2 * FRAME);

    buttons.press(*buttons.a);
    buttons.a->onPointerUp(PointerData{});
    // Half of the 0.4 s passes before A is pressed again. The check comes 1.0 s after that press,
    // so a countdown still going from the release would have slowed the hero by then.
    world.seconds(0.2f);
    buttons.press(*buttons.a);
    world.seconds(1.0f);
    EXPECT_FLOAT_EQ(hero.moveVelocity, hero.moveVelocityFast) << "A held again keeps the run";
}

TEST(ABButtons, APressOfAFiresAtPowerLevelThreeAndShowsItPressed) {
    PlayerWorld world;
    Buttons buttons;
    PlayerController& hero = world.standingHero();
    hero.IncreaseLifeTo(3);
    // The shot is tried only once the growth to level 3 has finished.
    world.runUntil([&] { return !hero.growingUp; });
    buttons.press(*buttons.a);
    EXPECT_EQ(PlayerWorld::shots().size(), 1u);
    EXPECT_EQ(buttons.controller->A_Image->sprite(), buttons.controller->A_Sprites[1]);
    buttons.a->onPointerUp(PointerData{});
    EXPECT_EQ(buttons.controller->A_Image->sprite(), buttons.controller->A_Sprites[0]);
    // A second shot takes a release and a new press.
    buttons.press(*buttons.a);
    EXPECT_EQ(PlayerWorld::shots().size(), 2u);
}

TEST(ABButtons, SlidingFromAOntoBJumpsOnceAndEndsTheRunAfterFourTenths) {
    PlayerWorld world;
    Buttons buttons;
    PlayerController& hero = world.standingHero();
    world.frames(1);
    buttons.press(*buttons.a);
    // B is entered with no press of its own and no release of A, as when a held finger slides
    // across.
    buttons.b->onPointerEnter(PointerData{});
    EXPECT_EQ(buttons.controller->B_Image->sprite(), buttons.controller->B_Sprites[1]);
    EXPECT_EQ(hero.GetYVelocity(), 0) << "the jump comes one frame later";
    world.frames(1);
    EXPECT_GT(hero.GetYVelocity(), 0);
    EXPECT_TRUE(hero.canIncreaseJump) << "held B extends the jump";
    EXPECT_FALSE(buttons.controller->B_FirstClick);
    const float ranOn = world.secondsUntil([&] { return hero.moveVelocity == hero.moveVelocitySlow; }, 2);
    // The countdown began when B was entered, and one frame has already been run since, so that
    // frame is taken off the expected 0.4 s.
    EXPECT_NEAR(ranOn, 0.4f - FRAME, 2 * FRAME);
    // Waits for the landing, because only a hero on the ground could show a wrong second jump
    // while B is still held.
    ASSERT_TRUE(world.runUntil([&] { return hero.feetContact > 0 && hero.GetYVelocity() == 0; }));
    EXPECT_FALSE(hero.canIncreaseJump);
    world.frames(5);
    EXPECT_EQ(hero.GetYVelocity(), 0) << "held B does not jump again";
    // The release goes to A, where the press began, although the finger is now over B.
    buttons.a->onPointerUp(PointerData{});
    EXPECT_FALSE(buttons.controller->Clicked);
}

TEST(ABButtons, EachPressOfBJumpsOnce) {
    PlayerWorld world;
    Buttons buttons;
    PlayerController& hero = world.standingHero();
    world.frames(1);
    buttons.press(*buttons.b);
    world.frames(1);
    EXPECT_GT(hero.GetYVelocity(), 0);
    // The hero is still rising here, so letting go of B ends the extension in mid-jump.
    buttons.b->onPointerUp(PointerData{});
    EXPECT_FALSE(hero.canIncreaseJump);
}
