/*
 * Checks the spider's climb on its thread and the ways it leaves it. A helper hangs a spider at y
 * 0 with a chosen number of lives, then the tests step the world and watch its height, its web and
 * its life count. The web and the lives are coupled: losing the web costs a life, and losing a
 * life switches the web off. Either way the body turns dynamic and falls.
 */
#include "EnemyWorld.hpp"

#include "enemies/EnemySpider.hpp"
#include "enemies/EnemySpiderWeb.hpp"
#include "player/BulletController.hpp"

#include "platform/core/Time.hpp"

using namespace enemytest;

namespace {

/// The top of a spider's climb for the view's half height of 7.
constexpr float CLIMB_TOP = 0.75f * 7;

// Bundles references into one live spider, so it must not outlive its world. The web accessor
// dereferences the climb's pointer and may be used only while the web exists.
struct Spider {
    EnemyControllerBase& base;
    EnemySpider& climb;
    GameObject& web() const { return *climb.spiderWeb; }
    float y() const { return base.transform().position().y; }
};

/// A spider hanging at y 0, above the ground.
Spider spiderWithLives(EnemyWorld& world, int lives) {
    EnemyControllerBase& base = world.enemy("spiderPrefab", 2);
    // Lifts the spider from its place on the ground, whose top is at -5, so that it has room both
    // to climb and to drop.
    base.transform().setPosition({2, 0, 0});
    // Set before any frame runs, because the number of lives decides whether the spider climbs.
    base.lifes = lives;
    return {base, *base.gameObject().getComponent<EnemySpider>()};
}

/// Runs `seconds` and gives the highest y the spider reached.
float highestWithin(EnemyWorld& world, const Spider& spider, float seconds) {
    float highest = spider.y();
    // The condition samples the height and returns false, so the run lasts the full time instead
    // of ending early.
    world.runUntil(
        [&] {
            highest = std::max(highest, spider.y());
            return false;
        },
        seconds);
    return highest;
}

} // namespace

TEST(EnemySpider, ClimbsOnlyWithMoreThanOneLife) {
    struct Case {
        int lives;
        bool climbs;
    };
    for (Case c : {Case{1, false}, Case{2, true}}) {
        EnemyWorld world;
        world.flatGround();
        Spider spider = spiderWithLives(world, c.lives);
        const float start = spider.y();
        // The longest climb takes 3 s, so 3.5 s covers the peak. A spider with one life falls from
        // the start, which leaves its starting height as the highest.
        float highest = highestWithin(world, spider, 3.5f);
        EXPECT_EQ(spider.climb.started, c.climbs) << c.lives;
        EXPECT_EQ(spider.web().activeSelf(), c.climbs) << c.lives << ": its web";
        if (c.climbs)
            EXPECT_FLOAT_EQ(highest, CLIMB_TOP) << c.lives;
        else
            EXPECT_FLOAT_EQ(highest, start) << c.lives << " only dropped";
    }
}

TEST(EnemySpider, ClimbsAndDescendsInTwoToThreeSecondsEachWayAndRestsBetween) {
    EnemyWorld world;
    Spider spider = spiderWithLives(world, 2);
    world.frames(1);
    EXPECT_GE(spider.climb.time, 2);
    EXPECT_LE(spider.climb.time, 3);
    const float start = spider.y();
    // The limit is the longest climb of 3 s plus a margin. Exact comparison works because the
    // climb ends on the target value itself.
    ASSERT_TRUE(world.runUntil([&] { return spider.y() == CLIMB_TOP; }, 3.1f)) << "the first climb at once";
    ASSERT_TRUE(world.runUntil([&] { return spider.y() == start; }, spider.climb.time + 0.1f));
    // Stops 0.1 s short of the rest's end; the next 0.3 s then reach about 0.2 s into the new
    // climb.
    world.seconds(spider.climb.delay - 0.1f);
    EXPECT_EQ(spider.y(), start) << "resting at the bottom";
    world.seconds(0.3f);
    EXPECT_GT(spider.y(), start) << "climbing again";
}

TEST(EnemySpider, DropsOffItsThreadWhenItsWebGoesOrItLosesALife) {
    struct Case {
        const char* cause;
        std::function<void(Spider&)> act;
        bool webLeft;
    };
    // The first case removes the web and expects a life to go with it; the second takes the life
    // and expects the web to stay as an inactive child.
    for (const Case& c : {Case{"web destroyed", [](Spider& s) { destroy(&s.web()); }, false},
                          Case{"life lost", [](Spider& s) { s.base.DecreaseLife(); }, true}}) {
        EnemyWorld world;
        world.flatGround();
        Spider spider = spiderWithLives(world, 2);
        // A climb lasts at least 2 s, so at 1.5 s the spider is still on its way up.
        world.seconds(1.5f);
        const float up = spider.y();
        ASSERT_GT(up, GROUND_TOP + 2) << c.cause;
        c.act(spider);
        world.frames(2);
        EXPECT_EQ(spider.base.lifes, 1) << c.cause;
        EXPECT_TRUE(spider.climb.disabledWeb) << c.cause;
        EXPECT_EQ(spider.base.rigid->bodyType(), BodyType::Dynamic) << c.cause;
        // The argument makes the search include inactive children; without it the switched-off web
        // of the second case would not be found.
        auto* web = spider.base.gameObject().getComponentInChildren<EnemySpiderWeb>(true);
        EXPECT_EQ(web != nullptr, c.webLeft) << c.cause;
        if (web) {
            EXPECT_FALSE(web->gameObject().activeSelf()) << c.cause;
        }
        world.seconds(2);
        EXPECT_NEAR(spider.y(), GROUND_TOP + spider.base.adjustYPos, 0.05f) << c.cause << ": on the ground";
        EXPECT_FALSE(spider.base.isDead()) << c.cause;
    }
}

TEST(EnemySpider, AShotThroughTheThreadCutsIt) {
    EnemyWorld world;
    Spider spider = spiderWithLives(world, 2);
    world.frames(1);
    Vec3 thread = spider.web().transform().position();
    // Starts 2 units left of the web's position and 3 above it, so it meets the thread and not the
    // spider's body.
    auto* shot = Templates::instantiate("BulletPrefab", {thread.x - 2, thread.y + 3, 0})
                     ->getComponent<BulletController>();
    ASSERT_TRUE(world.runUntil([] { return GameObject::find("SpiderWeb") == nullptr; }, 0.5f));
    EXPECT_FALSE(shot->isActive) << "the shot is spent";
    world.frames(1);
    EXPECT_EQ(spider.base.lifes, 1);
}

TEST(EnemySpider, ASpiderRemovedWithItsWebIsNotKilledByItsWebGoing) {
    EnemyWorld world;
    Spider spider = spiderWithLives(world, 2);
    world.seconds(0.5f);
    // Leaves one life and an inactive web. If the web's removal cost another life here, the spider
    // would die and score.
    spider.base.DecreaseLife();
    world.frames(2);
    ASSERT_EQ(spider.base.lifes, 1) << "dropped off its thread";
    spider.base.DisableEnemy();
    world.frames(2);
    EXPECT_TRUE(removed("spiderPrefab"));
    EXPECT_EQ(world.score(), 0) << "no kill score from the web's removal";
    EXPECT_TRUE(world.log.lines().empty()) << world.log.text();
}
