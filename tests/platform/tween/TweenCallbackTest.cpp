/*
 * Checks what a tween tells its object's components and how tweens are stopped. Probes write the
 * calls they receive into a shared journal, and the engine advances in frames of 1/8 s, so each
 * expected message or position belongs to a definite frame. Stopping is tried by object, by name
 * and by handle, and then for a tween still in its delay.
 */
#include "TweenFixture.hpp"

TEST(TweenCallbacks, ReachEveryBehaviourOfTheObjectByNameWithTheirArguments) {
    TweenWorld w;
    w.probe.operation("Began").operation("Step").operation("Done");
    w.object.addComponent<Probe>(w.journal, "B").operation("Done");
    Tween::value(w.object, 10, 20, 0.5f)
        .ease(Ease::linear)
        .delay(0.25f)
        .onStart("Began", std::string("go"))
        .onUpdate("Step")
        .onComplete("Done", 7);
    // The delay lasts two frames, so nothing may be reported after the first.
    w.run(1);
    EXPECT_TRUE(w.messages().empty());
    w.run(10);
    // The frame that ends the delay reports the start and the initial value 10; four more frames
    // add 2.5 each. Completion follows the last update and reaches both probes that know "Done".
    EXPECT_EQ(w.messages(), (Journal{"O.Began(go)", "O.Step(10)", "O.Step(12.5)", "O.Step(15)",
                                     "O.Step(17.5)", "O.Step(20)", "O.Done(7)", "B.Done(7)"}));
}

// Without a delay the first report already includes a step: halfway from 1 to 3 is 2.
TEST(TweenCallbacks, UpdatesOfAMoveCarryTheAxisValue) {
    TweenWorld w;
    w.probe.operation("Step");
    w.object.transform().setPosition({0, 1, 0});
    Tween::moveY(w.object, 3, 0.25f).ease(Ease::linear).onUpdate("Step");
    w.run(2);
    EXPECT_EQ(w.messages(), (Journal{"O.Step(2)", "O.Step(3)"}));
}

// The second tween's delay of 0.5 s ends just as the tweens are stopped, so y has not moved yet.
// The later frames would complete both tweens if either were still alive.
TEST(TweenStop, StopsEveryTweenOfTheObjectWithoutCompletion) {
    TweenWorld w;
    w.probe.operation("Done");
    GameObject& bystander = GameObject::create("Bystander");
    Tween slide = Tween::moveX(w.object, 4, 1).ease(Ease::linear).onComplete("Done");
    Tween::moveY(w.object, 4, 1).delay(0.5f).onComplete("Done");
    Tween::moveX(bystander, 4, 1).ease(Ease::linear);
    w.run(4);
    stopTweens(w.object);
    EXPECT_FALSE(isTweening(w.object));
    EXPECT_FALSE(slide.isRunning());
    EXPECT_TRUE(isTweening(bystander));
    w.run(8);
    EXPECT_FLOAT_EQ(w.position().x, 2);
    EXPECT_EQ(w.position().y, 0);
    EXPECT_EQ(bystander.transform().position().x, 4);
    EXPECT_TRUE(w.messages().empty());
}

TEST(TweenStop, ByNameStopsOnlyTheTweensOfThatName) {
    TweenWorld w;
    Tween::moveX(w.object, 4, 1).ease(Ease::linear).named("cactusMove");
    Tween::moveY(w.object, 4, 1).ease(Ease::linear).named("rise");
    w.run(4);
    EXPECT_TRUE(isTweening(w.object, "cactusMove"));
    stopTweens(w.object, "cactusMove");
    EXPECT_FALSE(isTweening(w.object, "cactusMove"));
    EXPECT_TRUE(isTweening(w.object, "rise"));
    w.run(4);
    EXPECT_FLOAT_EQ(w.position().x, 2);
    EXPECT_EQ(w.position().y, 4);
}

TEST(TweenStop, OneHandleStopsItsOwnTweenOnly) {
    TweenWorld w;
    Tween x = Tween::moveX(w.object, 4, 1).ease(Ease::linear);
    Tween::moveY(w.object, 4, 1).ease(Ease::linear);
    w.run(4);
    x.stop();
    w.run(4);
    EXPECT_FLOAT_EQ(w.position().x, 2);
    EXPECT_EQ(w.position().y, 4);
}

// The delay would end after 8 frames and the move after 16. Running to frame 16 in total shows
// that neither the start callback nor a step comes after the stop.
TEST(TweenStop, AWaitingTweenCountsAsTweeningAndStopsBeforeItStarts) {
    TweenWorld w;
    w.probe.operation("Began");
    Tween::moveX(w.object, 4, 1).delay(1).onStart("Began");
    w.run(4);
    EXPECT_TRUE(isTweening(w.object));
    stopTweens(w.object);
    w.run(12);
    EXPECT_EQ(w.position().x, 0);
    EXPECT_TRUE(w.messages().empty());
}
