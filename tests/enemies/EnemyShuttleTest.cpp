/*
 * Drives EnemyShuttle through a small behaviour that exposes the two callables of the cycle by
 * name. A test calls only "moveUp"; the rise's end leads to "moveDown" and the fall's end to
 * "moveUp" again, so the cycle feeds itself. The tests step a headless world and sample the
 * object's height.
 */
#include "EnemyWorld.hpp"

#include "enemies/EnemyShuttle.hpp"

#include "platform/tween/Tween.hpp"

using namespace enemytest;

namespace {

/// A behaviour that shuttles its object from y 0 to y 2 and back, waiting `wait` s before each rise.
class Shuttler : public Behaviour {
public:
    EnemyShuttle shuttle;
    float wait = 0.5f;
    int rises = 0;

    Shuttler() {
        shuttle.lowY = 0;
        shuttle.highY = 2;
        shuttle.riseSeconds = 1;
        shuttle.fallSeconds = 0.5f;
        callable("moveUp", [this] {
            ++rises;
            shuttle.rise(gameObject(), wait);
        });
        callable("moveDown", [this] { shuttle.fall(gameObject()); });
    }
};

} // namespace

TEST(EnemyShuttle, WaitsRisesLinearlyFallsAndWaitsAgain) {
    EnemyWorld world;
    GameObject& object = GameObject::create("Shuttle");
    auto& s = object.addComponent<Shuttler>();
    s.call("moveUp");
    auto y = [&] { return object.transform().position().y; };
    // Timeline: wait until 0.5 s, rise until 1.5, fall until 2.0, wait until 2.5. The samples fall
    // at 0.5, 1.0, 1.5, 1.75, 2.25 and 2.45 s.
    world.seconds(0.5f);
    EXPECT_NEAR(y(), 0, 0.05f) << "still waiting";
    world.seconds(0.5f);
    EXPECT_NEAR(y(), 1, 0.05f) << "half way up, linearly";
    world.seconds(0.5f);
    EXPECT_NEAR(y(), 2, 0.05f);
    world.seconds(0.25f);
    EXPECT_NEAR(y(), 1, 0.05f) << "half way down";
    world.seconds(0.5f);
    EXPECT_NEAR(y(), 0, 0.05f);
    EXPECT_EQ(s.rises, 2) << "the fall's end called the next rise";
    world.seconds(0.2f);
    EXPECT_NEAR(y(), 0, 0.05f) << "waiting again";
}

TEST(EnemyShuttle, StoppingTheObjectsTweensEndsTheCycle) {
    EnemyWorld world;
    GameObject& object = GameObject::create("Shuttle");
    auto& s = object.addComponent<Shuttler>();
    s.wait = 0;
    s.call("moveUp");
    world.seconds(0.5f);
    stopTweens(object);
    float stoppedAt = object.transform().position().y;
    // A cycle without a wait takes 1.5 s, so 3 s would show a cycle still alive as further rises.
    world.seconds(3);
    EXPECT_EQ(object.transform().position().y, stoppedAt);
    EXPECT_EQ(s.rises, 1);
}

TEST(EnemyShuttle, BeginsOnceTheBaseHasStarted) {
    EnemyWorld world;
    EnemyControllerBase& base = world.enemy("beePrefab", 100);
    bool started = false;
    // The flag is passed by reference and set by the call that answers true, which makes later
    // calls answer false.
    EXPECT_FALSE(EnemyShuttle::beginsNow(base, started));
    base.started = true;
    EXPECT_TRUE(EnemyShuttle::beginsNow(base, started));
    EXPECT_TRUE(started);
    EXPECT_FALSE(EnemyShuttle::beginsNow(base, started)) << "only once";
}
