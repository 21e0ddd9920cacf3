/*
 * Checks when tweens read their start, step, repeat, wait and end, and what becomes of them when
 * their object goes. Frames of fixed length make progress countable: at 1/8 s, a one-second tween
 * takes 8 steps. The later tests remove objects from updates, callbacks and scene changes, then
 * use the engine's tween count to show that no tween outlives its object.
 */
#include "TweenFixture.hpp"

#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Time.hpp"
#include "platform/tween/TweenSystem.hpp"

class TweenEasing : public ::testing::TestWithParam<Ease> {};

// After frame n the height must be the curve's value at n / 8 blended between 2 and 10. The final
// frame is checked exactly, so rounding must not leave the object short of its target.
TEST_P(TweenEasing, ValuesAtChosenTimesFollowTheCurve) {
    TweenWorld w;
    w.object.transform().setPosition({0, 2, 0});
    Tween::moveY(w.object, 10, 1).ease(GetParam());
    for (int frame = 1; frame <= 8; ++frame) {
        w.run(1);
        const float expected = lerp(2, 10, Easing::apply(GetParam(), frame / 8.0f));
        EXPECT_NEAR(w.position().y, expected, 1e-5f) << Easing::name(GetParam()) << " frame " << frame;
    }
    EXPECT_EQ(w.position().y, 10.0f);
    EXPECT_FALSE(isTweening(w.object));
}

// The last argument names each case after its curve instead of its index; such names may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Tween, TweenEasing,
                         ::testing::Values(Ease::linear, Ease::easeOutCubic, Ease::easeInOutExpo,
                                           Ease::easeOutBack, Ease::easeOutBounce),
                         [](const auto& info) { return std::string(Easing::name(info.param)); });

// The default curve at one half gives 1 - 2^-5 = 0.96875, nearly the whole way, where a linear one
// would give 4.
TEST(Tween, EasesOutExpoWhenNoCurveIsNamed) {
    TweenWorld w;
    Tween::moveX(w.object, 8, 1);
    w.run(4);
    EXPECT_FLOAT_EQ(w.position().x, 8 * 0.96875f);
}

// The tween is created during the update of frame 1, so that frame must leave x at 0. The frame
// count check keeps later frames from starting another tween.
TEST(Tween, TakesItsFirstStepInTheFrameAfterItStarted) {
    TweenWorld w;
    w.probe.onUpdate = [](Probe& p) {
        if (Time::frameCount() == 1) Tween::moveX(p.gameObject(), 8, 1).ease(Ease::linear);
    };
    w.run(1);
    EXPECT_EQ(w.position().x, 0);
    w.run(1);
    EXPECT_FLOAT_EQ(w.position().x, 1);
}

TEST(Tween, ReadsItsStartWhenItsDelayHasPassed) {
    // A coin's hop: up, then back down from wherever the first move left it.
    TweenWorld w;
    constexpr float FRAME = 0.05f;
    w.object.transform().setPosition({0, 1, 0});
    w.probe.operation("Destroy");
    Tween::moveY(w.object, 3.8f, 0.3f).ease(Ease::easeOutCubic);
    // Both moves are created together, but this one must start from 3.8, where the first ends
    // after 6 frames. Halfway down is then (3.8 + 1) / 2 = 2.4; a start read at creation would be
    // 1 and show no movement.
    Tween::moveY(w.object, 1, 0.3f).ease(Ease::linear).delay(0.3f).onComplete("Destroy");
    w.engine.runFrames(6, FRAME);
    EXPECT_NEAR(w.position().y, 3.8f, 1e-5f);
    w.engine.runFrames(3, FRAME);
    EXPECT_NEAR(w.position().y, 2.4f, 1e-5f);
    EXPECT_TRUE(w.messages().empty());
    w.engine.runFrames(3, FRAME);
    EXPECT_EQ(w.position().y, 1.0f);
    EXPECT_EQ(w.messages(), (Journal{"O.Destroy()"}));
}

TEST(Tween, LoopStartsEachPassAgainAndNeverCompletes) {
    TweenWorld w;
    w.probe.operation("Done");
    Tween::moveX(w.object, 4, 1).ease(Ease::linear).loop(LoopType::loop).onComplete("Done");
    // The first column counts frames from the beginning, so the loop runs only the difference to
    // the previous row. With 8 frames a pass, x is half of the frames modulo 8: 31 leaves 7, which
    // gives 3.5.
    const float xAfterFrames[][2] = {{2, 1}, {6, 3}, {10, 1}, {12, 2}, {31, 3.5f}};
    int run = 0;
    for (auto [frames, x] : xAfterFrames) {
        w.run(static_cast<int>(frames) - run);
        run = static_cast<int>(frames);
        EXPECT_FLOAT_EQ(w.position().x, x) << "after " << frames << " frames";
    }
    EXPECT_TRUE(isTweening(w.object));
    EXPECT_TRUE(w.messages().empty());
}

TEST(Tween, PingPongGoesThereAndBackAgain) {
    TweenWorld w;
    Tween::moveX(w.object, 4, 1).ease(Ease::linear).loop(LoopType::pingPong);
    // There and back takes 16 frames. Frame 27 is 11 frames into the second round, 3 past the
    // turn, so x is 4 - 3 * 0.5 = 2.5.
    const float xAfterFrames[][2] = {{2, 1}, {8, 4}, {10, 3}, {14, 1}, {18, 1}, {27, 2.5f}};
    int run = 0;
    for (auto [frames, x] : xAfterFrames) {
        w.run(static_cast<int>(frames) - run);
        run = static_cast<int>(frames);
        EXPECT_FLOAT_EQ(w.position().x, x) << "after " << frames << " frames";
    }
}

TEST(Tween, ChainsStartedFromCompletionsLoseNoFrame) {
    // The hero's blink after a hit: 16 fades of 0.1 s, each started by the previous one's completion.
    class Blinker : public Probe {
    public:
        using Probe::Probe;
        void awake() override {
            callable("Blink", [this](const MessageArg& arg) { blink(messageInt(arg)); });
        }
        // Calls 0 to 15 each start a fade and pass on the next number; call 16 ends the chain.
        // Even numbers fade to 0.4 and odd ones to 1, so the last fade restores full alpha.
        void blink(int i) {
            if (i == 16) {
                note("done");
                return;
            }
            Tween::alpha(gameObject(), i % 2 ? 1.0f : 0.4f, 0.1f).onComplete("Blink", i + 1);
        }
    };
    Journal journal;
    Engine engine;
    GameObject& hero = GameObject::create("Hero");
    Tinted& sprite = hero.addComponent<Tinted>();
    hero.addComponent<Blinker>(journal, "Hero").blink(0);
    // Sixteen fades of 0.1 s take 1.6 s, or 96 frames of 1/60 s. One frame lost at any handover
    // would push the end past frame 96.
    engine.runFrames(95);
    EXPECT_EQ(countOf(journal, "Hero.done"), 0);
    EXPECT_LT(sprite.tint().a, 1.0f);
    engine.runFrame(1 / 60.0f);
    EXPECT_EQ(countOf(journal, "Hero.done"), 1);
    EXPECT_EQ(sprite.tint().a, 1.0f);
}

// Tweens step in the order they were created. The first writes 1.25, the second takes that as its
// start and writes over it, giving 1.25 - 11.25 * 0.125 = -0.15625. The same order in each frame
// lets the second decide the end.
TEST(Tween, LaterTweenOnTheSamePropertyWins) {
    TweenWorld w;
    Tween::moveX(w.object, 10, 1).ease(Ease::linear);
    Tween::moveX(w.object, -10, 1).ease(Ease::linear);
    w.run(1);
    const float secondStart = 10 * 0.125f; // the first one has already written its step
    EXPECT_FLOAT_EQ(w.position().x, lerp(secondStart, -10, 0.125f));
    w.run(7);
    EXPECT_FLOAT_EQ(w.position().x, -10);
}

TEST(Tween, GameTimeTweensHaltAtTimeScaleZeroWhileRealTimeOnesRun) {
    TweenWorld w;
    Tween::moveX(w.object, 8, 1).ease(Ease::linear);
    Tween::moveY(w.object, 8, 1).ease(Ease::linear).ignoreTimeScale();
    Time::setTimeScale(0);
    w.run(4);
    EXPECT_EQ(w.position().x, 0);
    EXPECT_FLOAT_EQ(w.position().y, 4);
    w.run(4);
    EXPECT_EQ(w.position().y, 8);
    Time::setTimeScale(1);
    // The halted tween goes on from its beginning, without catching up on the 8 frames spent at
    // scale zero.
    w.run(4);
    EXPECT_FLOAT_EQ(w.position().x, 4);
}

// The 10 inactive frames don't count towards its second: 2 + 6 active frames make the full 8.
TEST(Tween, WaitsWhileItsObjectIsInactive) {
    TweenWorld w;
    Tween::moveX(w.object, 8, 1).ease(Ease::linear);
    w.run(2);
    w.object.setActive(false);
    w.run(10);
    EXPECT_FLOAT_EQ(w.position().x, 2);
    w.object.setActive(true);
    w.run(6);
    EXPECT_EQ(w.position().x, 8);
}

TEST(Tween, OfARemovedObjectIsDroppedSilently) {
    TweenWorld w;
    w.probe.operation("Done").operation("Step");
    GameObject& other = GameObject::create("Other");
    Probe& killer = other.addComponent<Probe>(w.journal, "Other");
    Tween::moveX(w.object, 8, 1).onUpdate("Step").onComplete("Done");
    Tween::alpha(w.object, 0, 1);
    w.run(2);
    // Destroys the object from another object's update while two of its tweens are running. The
    // callback is cleared after one frame because the object must not be destroyed twice, and
    // `w.object` must not be used from then on.
    killer.onUpdate = [&](Probe&) { destroyImmediate(&w.object); };
    w.run(1);
    killer.onUpdate = nullptr;
    w.run(10);
    EXPECT_EQ(w.engine.tweens().count(), 0u);
    EXPECT_EQ(countOf(w.journal, "O.Done()"), 0);
}

TEST(Tween, DestroyedByItsOwnCompletionEndsWithTheFrame) {
    class SelfDestroyer : public Probe {
    public:
        using Probe::Probe;
        void awake() override {
            callable("Destroy", [this] { destroy(&gameObject()); });
        }
    };
    Journal journal;
    Engine engine;
    GameObject& coin = GameObject::create("Coin");
    coin.addComponent<SelfDestroyer>(journal, "Coin");
    Tween::moveY(coin, 1, 0.25f).onComplete("Destroy");
    // Would run for 16 frames, so a count of zero after three shows that it went with its object
    // instead of finishing.
    Tween::moveX(coin, 1, 2);
    engine.runFrames(3, 0.125f);
    EXPECT_EQ(GameObject::find("Coin"), nullptr);
    EXPECT_EQ(engine.tweens().count(), 0u);
}

TEST(Tween, CallbacksRemovingAnotherTweenedObjectSkipItsTween) {
    class Remover : public Probe {
    public:
        using Probe::Probe;
        GameObject* victim = nullptr;
        void awake() override {
            callable("Remove", [this] {
                // The pointer is emptied before the object is destroyed, so the calls in later
                // frames find nothing to remove.
                if (victim) destroyImmediate(std::exchange(victim, nullptr));
            });
        }
    };
    TweenWorld w;
    Remover& remover = w.object.addComponent<Remover>(w.journal, "R");
    GameObject& victim = GameObject::create("Victim");
    victim.addComponent<Probe>(w.journal, "Victim").operation("Step");
    remover.victim = &victim;
    // Created first and so stepped first: its update removes the victim before the victim's tween
    // can report a step in that same frame.
    Tween::value(w.object, 0, 1, 1).onUpdate("Remove");
    Tween::value(victim, 0, 1, 1).onUpdate("Step");
    w.run(3);
    EXPECT_EQ(GameObject::find("Victim"), nullptr);
    EXPECT_EQ(w.engine.tweens().count(), 1u);
    EXPECT_TRUE(w.messages().empty());
}

// The frame that changes the scene counts as a step for the kept object: 1 + 3 frames of 8 bring x
// to 4. The other object goes with its scene, so `w.object` must not be used after that frame.
TEST(Tween, ObjectsOfAnUnloadedSceneTakeTheirTweensAlongWhilePersistentOnesKeepTheirs) {
    TweenWorld w;
    w.engine.scenes().registerScene("Next", [](Scene&) {});
    GameObject& kept = GameObject::create("Kept");
    dontDestroyOnLoad(&kept);
    Tween::moveX(w.object, 8, 1);
    Tween::moveX(kept, 8, 1).ease(Ease::linear);
    w.engine.scenes().loadScene("Next");
    w.run(1);
    EXPECT_EQ(w.engine.tweens().count(), 1u);
    w.run(3);
    EXPECT_FLOAT_EQ(kept.transform().position().x, 4);
}
