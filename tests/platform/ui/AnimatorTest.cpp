/*
 * Checks how an Animator moves through states and clips while a scripted world is stepped frame by
 * frame. Tests build states on an object, step with `run`, then read transforms, images, text or
 * the journal, which `take` returns and empties. The expected numbers rest on a step of 0.125 s,
 * so a one-second clip takes eight frames. The frame that makes a transition already plays the new
 * clip, so counting starts with the first `run` after a parameter changes.
 */
#include "UiFixture.hpp"

#include "platform/render/Animator.hpp"
#include "platform/render/SpriteAtlas.hpp"
#include "platform/core/Time.hpp"
#include "platform/ui/UIImage.hpp"
#include "platform/ui/UIText.hpp"

#include "support/CapturedLog.hpp"

#include <algorithm>

namespace {
/// The level-start banner: a panel with a top image that slides down, on real time, and `hide` at
/// its end.
struct Banner : UiWorld {
    RectTransform& panel = element("GetReadyGUI", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    RectTransform& top = element("top", {{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, 400}, {600, 100}}, &panel);
    Receiver& receiver = panel.gameObject().addComponent<Receiver>(journal, "banner").operation("hide");
    Animator& animator = panel.gameObject().addComponent<Animator>();

    Banner() {
        // The state added first is the one the animator begins in; its empty clip leaves `top` at
        // its placed y of 400 until `start` is set.
        animator.addState("Idle", AnimationClip());
        // The slide ends at 0.5 s and its last key then holds at -100, while the event waits for
        // the clip's full second. The path "top" names a child; an empty path, as in later tests,
        // means the animator's own object.
        animator.addState(
            "Start",
            AnimationClip(1).anchoredPosition("top", {{0, {0, 400}}, {0.5f, {0, -100}}}).event(1, "hide"));
        // Only Idle has a way to Start, so `start` staying true cannot restart the clip once it
        // has ended.
        animator.addTransition("Idle", "start", true, "Start");
        animator.setUpdateMode(Animator::UpdateMode::RealTime);
    }
};
} // namespace

TEST(AnimatorTime, ARealTimeAnimatorPlaysWhileTheGameIsFrozenAndFiresItsEndEventOnce) {
    Banner w;
    w.run();
    Time::setTimeScale(0);
    w.animator.setBool("start", true);
    w.run(2);
    EXPECT_EQ(w.animator.currentState(), "Start");
    // Two frames make 0.25 s, half of the slide from 400 to -100: 400 - 250 = 150.
    EXPECT_NEAR(w.top.anchoredPosition().y, 150, 1e-3f);
    w.run(5);
    EXPECT_TRUE(w.take().empty());
    w.run();
    EXPECT_EQ(w.take(), (Journal{"banner.hide"}));
    w.run(16);
    EXPECT_TRUE(w.take().empty());
    EXPECT_FALSE(w.animator.isPlaying());
    EXPECT_NEAR(w.top.anchoredPosition().y, -100, 1e-3f);
}

TEST(AnimatorTime, AGameTimeAnimatorStandsStillWhileTheGameIsFrozen) {
    Banner w;
    w.animator.setUpdateMode(Animator::UpdateMode::GameTime);
    w.run();
    Time::setTimeScale(0);
    w.animator.setBool("start", true);
    // The state changes even though no game time passes, but the clip stays at time 0, so `top`
    // keeps the first key's value.
    w.run(20);
    EXPECT_EQ(w.animator.currentState(), "Start");
    EXPECT_NEAR(w.top.anchoredPosition().y, 400, 1e-3f);
    EXPECT_TRUE(w.take().empty());
    Time::setTimeScale(1);
    w.run(8);
    EXPECT_EQ(w.take(), (Journal{"banner.hide"}));
}

TEST(AnimatorTime, SpeedScalesPlayback) {
    Banner w;
    w.animator.setSpeed(0.5f);
    w.animator.play("Start");
    // At half speed eight frames advance the clip by 0.5 s, where the slide ends; the event at 1 s
    // needs eight more.
    w.run(8);
    EXPECT_NEAR(w.top.anchoredPosition().y, -100, 1e-3f);
    EXPECT_TRUE(w.take().empty());
    w.run(8);
    EXPECT_EQ(w.take(), (Journal{"banner.hide"}));
}

TEST(AnimatorStates, BooleanParametersSwitchStates) {
    UiWorld w;
    RectTransform& star = w.element("Star", {});
    Animator& animator = star.gameObject().addComponent<Animator>();
    animator.addState("Small", AnimationClip(1).scale("", {{0, {1, 1, 1}}}));
    animator.addState("Big", AnimationClip(1).scale("", {{0, {2, 2, 1}}}));
    animator.addTransition("Small", "grown", true, "Big");
    // An empty source name matches whatever state is current, so clearing `grown` leads back to
    // Small without a transition that names Big.
    animator.addTransition("", "grown", false, "Small");
    w.run();
    EXPECT_EQ(animator.currentState(), "Small");
    EXPECT_FALSE(animator.getBool("grown"));

    animator.setBool("grown", true);
    w.run();
    EXPECT_EQ(animator.currentState(), "Big");
    EXPECT_EQ(star.transform().localScale(), (Vec3{2, 2, 1}));
    w.run(3);
    EXPECT_EQ(animator.currentState(), "Big");

    animator.setBool("grown", false);
    w.run();
    EXPECT_EQ(animator.currentState(), "Small");
    EXPECT_EQ(star.transform().localScale(), (Vec3{1, 1, 1}));
}

TEST(AnimatorStates, ALoopingClipStartsOverAndFiresItsEventsEveryRun) {
    UiWorld w;
    GameObject& block = GameObject::create("Block");
    block.addComponent<Receiver>(w.journal, "block").operation("bounced");
    Animator& animator = block.addComponent<Animator>();
    animator.addState("Bounce",
                      AnimationClip(0.5f, true)
                          .localPosition("", {{0, {0, 0, 0}}, {0.25f, {0, 1, 0}}, {0.5f, {0, 0, 0}}})
                          .event(0.25f, "bounced"));
    w.run(3);
    EXPECT_NEAR(block.transform().localPosition().y, 0.5f, 1e-4f);
    EXPECT_EQ(w.take(), (Journal{"block.bounced"}));
    // Eleven frames make 1.375 s: the runs starting at 0.5 and 1 fire at 0.75 and 1.25, and 1.375
    // less two lengths of 0.5 leaves 0.375.
    w.run(8);
    EXPECT_EQ(w.take(), (Journal{"block.bounced", "block.bounced"}));
    EXPECT_NEAR(animator.stateTime(), 0.375f, 1e-4f);
}

TEST(AnimatorTracks, SpritesChangeAtTheirKeysAndAlphaFadesTheChildren) {
    UiWorld w;
    const Sprite* closed = SpriteAtlas::add({"test_closed", "test_sheet", {0, 0, 8, 8}});
    const Sprite* open = SpriteAtlas::add({"test_open", "test_sheet", {8, 0, 8, 8}});
    RectTransform& toast = w.element("Toast", {});
    UIImage& image = toast.gameObject().addComponent<UIImage>(closed);
    RectTransform& label = w.element("Text", {}, &toast);
    UIText& text = label.gameObject().addComponent<UIText>("Purchase complete!");
    text.setColor({1, 1, 0, 1});
    Animator& animator = toast.gameObject().addComponent<Animator>();
    // Sprite keys switch without blending, so `closed` stays until 0.5 s; alpha blends and at
    // 0.375 s is 1 - 0.375 = 0.625. The track is on the toast but reaches the child text, whose
    // green must stay as set.
    animator.addState("Show",
                      AnimationClip(1).sprite("", {{0, closed}, {0.5f, open}}).alpha("", {{0, 1}, {1, 0}}));
    w.run(3);
    EXPECT_EQ(image.sprite(), closed);
    EXPECT_NEAR(text.color().a, 0.625f, 1e-4f);
    EXPECT_FLOAT_EQ(text.color().g, 1);
    w.run();
    EXPECT_EQ(image.sprite(), open);
}

TEST(AnimatorTracks, AFinishedClipLeavesTheObjectToOtherCode) {
    UiWorld w;
    GameObject& block = GameObject::create("Block");
    Animator& animator = block.addComponent<Animator>();
    animator.addState("Bump",
                      AnimationClip(0.25f).localPosition("", {{0, {0, 0, 0}}, {0.25f, {0, 0.5f, 0}}}));
    w.run(3);
    EXPECT_FALSE(animator.isPlaying());
    block.transform().setLocalPosition({3, 3, 0});
    w.run(2);
    EXPECT_EQ(block.transform().localPosition(), (Vec3{3, 3, 0}));
    // Playing the same state again starts it from the beginning: one frame is half of 0.25 s, so y
    // is half of 0.5, and the track overwrites the x of 3.
    animator.play("Bump");
    w.run();
    EXPECT_EQ(block.transform().localPosition(), (Vec3{0, 0.25f, 0}));
}

TEST(AnimatorTracks, AMissingTargetIsLoggedOnceAndTheOtherTracksStillPlay) {
    testsupport::CapturedLog log;
    UiWorld w;
    GameObject& banner = GameObject::create("Banner");
    Animator& animator = banner.addComponent<Animator>();
    animator.addState("Start",
                      AnimationClip(1).scale("Panel/bottom", {{0, {2, 2, 2}}}).scale("", {{0, {3, 3, 3}}}));
    w.run(4);
    EXPECT_EQ(banner.transform().localScale(), (Vec3{3, 3, 3}));
    EXPECT_EQ(std::count_if(
                  log.lines().begin(), log.lines().end(),
                  [](const std::string& line) { return line.find("'Panel/bottom'") != std::string::npos; }),
              1);
}

TEST(AnimatorTracks, AnEventThatDestroysTheObjectEndsTheAnimator) {
    // The toast's own animation calls `Destroy` at its end.
    UiWorld w;
    GameObject& toast = GameObject::create("Toast");
    struct Toast : Behaviour {
        explicit Toast(int& calls) {
            callable("Destroy", [this, &calls] {
                ++calls;
                destroy(&gameObject());
            });
        }
    };
    int calls = 0;
    toast.addComponent<Toast>(calls);
    // Both events are due in the fourth frame, at 0.5 s. The first destroys the object, so the
    // second must not be delivered and `calls` stays at 1.
    toast.addComponent<Animator>().addState(
        "Show", AnimationClip(0.5f).event(0.5f, "Destroy").event(0.5f, "Destroy"));
    w.run(4);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(GameObject::find("Toast"), nullptr);
}
