/*
 * Runs the moving platforms in a small physics world and checks where they turn, how fast they
 * leave and what a hero on them receives. A test places a prefab, then either advances the world
 * until a state changes or sets the platform's fields and calls its turning method directly. Turns
 * show up at physics steps, so the tolerances for place and time are mostly one step of travel or
 * one frame. Platforms and hero meet in `collidesWithPlayer`: while it is set, certain turns write
 * the platform's vertical speed into the hero's body.
 */
#include "PlatformsWorld.hpp"

#include "objects/MovingPlatformHorizontal.hpp"
#include "objects/MovingPlatformMotor.hpp"
#include "objects/MovingPlatformVertical.hpp"
#include "objects/MovingPlatformVerticalMultiMain.hpp"
#include "objects/MovingPlatformVerticalMultiSub.hpp"
#include "objects/MovingPlatformZigZag.hpp"
#include "objects/Moving_Platform_Big.hpp"
#include "objects/PlatformQuad.hpp"
#include "objects/Platform_Gravity.hpp"

#include "platform/input/Input.hpp"

#include <cmath>

using objectstest::FRAME;
using objectstest::PlatformsWorld;

namespace {
Vec2 planar(const GameObject& object) {
    return object.transform().position().xy();
}
} // namespace

TEST(MovingPlatformHorizontal, ShuttlesFromItsPlaceToDistanceOnAndBackAtItsOwnSpeed) {
    PlatformsWorld world;
    auto& shuttle =
        *world.make("horizontalPlatofrmPrefab", {0, 0, 0}).getComponent<MovingPlatformHorizontal>();
    auto& other =
        *world.make("horizontalPlatofrmPrefab", {4, -4, 0}).getComponent<MovingPlatformHorizontal>();
    // `maxX` is a place, not a length. The shuttle starts at x = 0, so 5 is also the length of its
    // run, and the leg times below are 5 / speed: 0.83 s at 6, 0.63 s at 8.
    shuttle.maxX = 5;
    EXPECT_GE(shuttle.HorizontalVelocity, 6);
    EXPECT_LE(shuttle.HorizontalVelocity, 8);
    EXPECT_NE(shuttle.HorizontalVelocity, other.HorizontalVelocity) << "each shuttle draws its own speed";
    EXPECT_EQ(other.maxX - other.initX, 10) << "the template's distance";
    world.frames(1);
    ASSERT_TRUE(shuttle.Started());
    EXPECT_EQ(shuttle.rigid->velocity(), (Vec2{shuttle.HorizontalVelocity, 0}));

    float farthest = 0;
    const float toTheEnd = world.secondsUntil([&] {
        // Sampled inside the condition, so the overshoot is caught as the world runs. One step at
        // the top speed of 8 is 0.16, the most it may pass `maxX` by.
        farthest = std::max(farthest, shuttle.transform().position().x);
        return !shuttle.goRight;
    });
    EXPECT_NEAR(toTheEnd, 5 / shuttle.HorizontalVelocity, 0.03f);
    EXPECT_LT(farthest - 5, shuttle.HorizontalVelocity * 0.02f + 1e-4f)
        << "turns in the step it reaches maxX";
    EXPECT_EQ(shuttle.rigid->velocity(), (Vec2{-shuttle.HorizontalVelocity, 0}));
    EXPECT_NEAR(world.secondsUntil([&] { return shuttle.goRight; }), 5 / shuttle.HorizontalVelocity, 0.03f);
    EXPECT_NEAR(shuttle.transform().position().x, 0, shuttle.HorizontalVelocity * 0.02f + 1e-4f);
}

TEST(MovingPlatformBase, WaitsUntilTheCameraIsWithinThreeQuartersOfAViewWidthAlongX) {
    PlatformsWorld world;
    world.frames(1);
    const float cameraX = Camera::main()->transform().position().x;
    // The two platforms stand 0.1 either side of this distance, so a change of the factor or of
    // the point it is measured from wakes both or neither.
    const float reach = 0.75f * GameManager::Instance().cameraWidth;
    auto& near = *world.make("verticalPlatofrmPrefab", {cameraX + reach - 0.1f, -5, 0})
                      .getComponent<MovingPlatformVertical>();
    auto& far = *world.make("verticalPlatofrmPrefab", {cameraX + reach + 0.1f, -5, 0})
                     .getComponent<MovingPlatformVertical>();
    world.seconds(1);
    EXPECT_TRUE(near.Started());
    EXPECT_FALSE(far.Started());
    EXPECT_EQ(far.rigid->velocity(), (Vec2{0, 0}));
    EXPECT_EQ(far.transform().position().y, -5);
}

TEST(MovingPlatformBase, StandingHeroRidesByExactlyTheShuttlesXChangeAndAWalkingHeroByHisOwnSpeed) {
    PlatformsWorld world;
    auto [player, platform] = world.heroOn("horizontalPlatofrmPrefab", {4, -3, 0});
    PlayerController& hero = *player;
    GameObject& shuttle = *platform;
    ASSERT_TRUE(world.runUntil([&] { return hero.feetContact > 0; }, 1));
    for (int step = 0; step < 40; ++step) {
        const float heroX = hero.transform().position().x, platformX = shuttle.transform().position().x;
        // One frame exactly as long as one physics step, so the two readings enclose a single step
        // and a lag of one step between hero and shuttle would fail here.
        world.runAt(Time::fixedDeltaTime(), Time::fixedDeltaTime());
        EXPECT_NEAR(hero.transform().position().x - heroX, shuttle.transform().position().x - platformX,
                    1e-4f)
            << "step " << step;
    }
    world.press(Key::Left);
    // Lets the key press take hold before the walk is measured.
    world.frames(3);
    const float heroX = hero.transform().position().x, platformX = shuttle.transform().position().x;
    world.runAt(Time::fixedDeltaTime(), 10 * Time::fixedDeltaTime());
    // Shows that the shuttle really travelled during the ten steps. Had it turned midway, its net
    // move could be near nothing and the next check would pass even if it carried the hero along.
    ASSERT_GT(std::fabs(shuttle.transform().position().x - platformX), 1);
    // His walking speed, less the drag of the steps: the shuttle's 1.2 to 1.6 would show.
    EXPECT_NEAR(hero.transform().position().x - heroX, -hero.moveVelocitySlow * 0.2f, 0.1f);
}

TEST(MovingPlatformVertical, RisesToSevenAndBackAndOnlyTheTurnDownHandsItsSpeedToAHeroOnIt) {
    PlatformsWorld world;
    // The hero floats without gravity at his parking place far to the left, so nothing but the
    // calls below changes his velocity.
    PlayerController& hero = world.heroWith(1, 0);
    auto& shuttle = *world.make("verticalPlatofrmPrefab", {4, -3, 0}).getComponent<MovingPlatformVertical>();
    const float v = shuttle.VerticalVelocity;
    // From -3 up to 7 is 10 units, and the same again on the way down; at a speed of 6 each way
    // takes 1.67 s.
    EXPECT_NEAR(world.secondsUntil([&] { return !shuttle.goUp; }), 10 / v, 0.03f);
    EXPECT_EQ(shuttle.rigid->velocity(), (Vec2{0, -v}));
    EXPECT_NEAR(world.secondsUntil([&] { return shuttle.goUp; }), 10 / v, 0.03f);
    EXPECT_EQ(shuttle.rigid->velocity(), (Vec2{0, v}));

    // The flag is set by hand instead of by contact. The shuttle has just turned upwards, so the
    // first call turns it down, the second up and the third down again.
    shuttle.collidesWithPlayer = true;
    hero.rigid->setVelocity({2, 5});
    shuttle.ChangeVerticalVelocity();
    EXPECT_EQ(hero.rigid->velocity(), (Vec2{2, -v})) << "rising to sinking";
    // Put back to 5 first, otherwise the -v of the turn before would hide whether this turn wrote
    // anything.
    hero.rigid->setVelocity({2, 5});
    shuttle.ChangeVerticalVelocity();
    EXPECT_EQ(hero.rigid->velocity(), (Vec2{2, 5})) << "sinking to rising";
    shuttle.collidesWithPlayer = false;
    // This is again a turn downwards, the kind that hands its speed over, so the cleared flag
    // alone must be what keeps the hero's 5.
    shuttle.ChangeVerticalVelocity();
    EXPECT_EQ(hero.rigid->velocity(), (Vec2{2, 5})) << "nobody on it";
}

TEST(MovingPlatformZigZag, ClimbsFourDiagonalLegsBetweenTwoColumnsAndComesDownTheSameLegs) {
    PlatformsWorld world;
    auto& zigzag = *world.make("zigZagPlatofrmPrefab", {6, -6, 0}).getComponent<MovingPlatformZigZag>();
    const float d = zigzag.distance;
    EXPECT_EQ(zigzag.initX, 6 - d / 2);
    EXPECT_EQ(zigzag.initY, -6);
    // At each turn: the x it snaps to (0 left, 1 right), the band of y it turned in (in legs above
    // initY), and the velocity it leaves with, in units of the leg speed.
    struct Turn {
        int right;
        int band;
        Vec2 leave;
    };
    // Climbing, a turn comes just above a multiple of `distance`, so the band is the number of
    // legs climbed, 1 to 4. Sinking, it comes just below one, so the band is one lower: the first
    // leg down ends a little under initY + 3d, which is band 2, and the last a little under
    // `initY`, band -1.
    const Turn turns[] = {{1, 1, {-1, 1}},  {0, 2, {1, 1}},  {1, 3, {-1, 1}},  {0, 4, {1, -1}},
                          {1, 2, {-1, -1}}, {0, 1, {1, -1}}, {1, 0, {-1, -1}}, {0, -1, {1, 1}}};
    // Two whole rounds, so the second also shows that the overshoot in y does not build up from
    // lap to lap.
    for (int i = 0; i < 16; ++i) {
        const Turn& t = turns[i % 8];
        const int before = zigzag.direction;
        ASSERT_TRUE(world.runUntil([&] { return zigzag.direction != before; }, 2)) << "turn " << i;
        EXPECT_EQ(zigzag.direction, (before + 1) % 8);
        // The frame ran one physics step after the turn.
        const Vec2 step = zigzag.rigid->velocity() * Time::fixedDeltaTime();
        // x is compared closely because the turn snaps it to its column. y is not snapped, so
        // below it only has to lie within its band.
        EXPECT_NEAR(zigzag.transform().position().x - step.x, zigzag.initX + t.right * d, 1e-4f)
            << "turn " << i;
        const float y = zigzag.transform().position().y - step.y;
        EXPECT_GT(y, zigzag.initY + t.band * d) << "turn " << i;
        EXPECT_LT(y, zigzag.initY + (t.band + 1) * d) << "turn " << i;
        EXPECT_EQ(zigzag.rigid->velocity(), (Vec2{6 * t.leave.x, 6 * t.leave.y})) << "turn " << i;
        EXPECT_EQ(zigzag.goUp, t.leave.y > 0);
    }
}

TEST(MovingPlatformZigZag, OnlyTheTurnAtTheTopHandsItsSpeedToAHeroOnIt) {
    PlatformsWorld world;
    PlayerController& hero = world.heroWith(1, 0);
    auto& zigzag = *world.make("zigZagPlatofrmPrefab", {6, -6, 0}).getComponent<MovingPlatformZigZag>();
    for (int turn = 0; turn < 8; ++turn) {
        const int before = zigzag.direction;
        // A hero on it, rising faster than any platform, until the turn.
        ASSERT_TRUE(world.runUntil(
            [&] {
                // The direction is looked at before the hero's speed is set again; the other way
                // round, the 100 would overwrite the speed the turn had just handed over.
                if (zigzag.direction != before) return true;
                zigzag.collidesWithPlayer = true;
                hero.rigid->setVelocity({0, 100});
                return false;
            },
            2));
        // The hero was sent up at 100, so a negative speed can only have come from the platform.
        // Leg 3 is the last one up, and its end is the turn at the top.
        const bool handed = hero.rigid->velocity().y < 0;
        EXPECT_EQ(handed, before == 3) << "turn from leg " << before;
    }
}

namespace {
/// One corner of the ring's octagon, in units of its radius and speed.
struct RingCorner {
    int direction;
    Vec2 corner;
    Vec2 leave;
    bool heroStep;
};
// With 2/3 the step from one corner to the next equals the leaving velocity in the table: from
// (-1, 0) to (-2/3, 2/3) is (1/3, 2/3). That is why each leg lasts distance / velocity seconds,
// though the platform's actual speed is about 0.75 of `velocity`.
constexpr float K = 2.0f / 3.0f;
const RingCorner RING_CORNERS[] = {
    {0, {-K, K}, {2 / 3.0f, 1 / 3.0f}, true},   {1, {0, 1}, {2 / 3.0f, -1 / 3.0f}, true},
    {2, {K, K}, {1 / 3.0f, -2 / 3.0f}, true},   {3, {1, 0}, {-1 / 3.0f, -2 / 3.0f}, true},
    {4, {K, -K}, {-2 / 3.0f, -1 / 3.0f}, true}, {5, {0, -1}, {-2 / 3.0f, 1 / 3.0f}, false},
    {6, {-K, -K}, {-1 / 3.0f, 2 / 3.0f}, true}, {7, {-1, 0}, {1 / 3.0f, 2 / 3.0f}, false},
};
} // namespace

TEST(Moving_Platform_Big, EachCornerSnapsTurnsAndHandsItsSpeedToAHeroOnItExceptAtTheBottomAndTheLeft) {
    PlatformsWorld world;
    PlayerController& hero = world.heroWith(1, 0);
    GameObject& ring = world.make("quadPlatofrmPrefab", {10, 0, 0});
    auto& platform = *ring.getComponent<PlatformQuad>()->smalls[0];
    const float d = platform.distance, v = platform.velocity;
    for (bool onIt : {false, true}) {
        for (const RingCorner& c : RING_CORNERS) {
            SCOPED_TRACE(testing::Message()
                         << "corner " << c.direction << (onIt ? " with" : " without") << " the hero");
            // A little past the corner along the leg that leads to it.
            const Vec2 arriving = RING_CORNERS[(c.direction + 7) % 8].leave;
            // `direction` names the corner the platform is heading for, and the leg leading there
            // is the one left from the corner before, hence + 7 modulo 8. For corner 0 that is
            // corner 7's (1/3, 2/3), which puts the platform 0.033 right of and 0.067 above the
            // corner.
            platform.direction = c.direction;
            platform.transform().setPosition(
                {10 + c.corner.x * d + arriving.x * 0.1f, c.corner.y * d + arriving.y * 0.1f, 0});
            platform.collidesWithPlayer = onIt;
            // Neither number matches a platform speed: the 1 must survive since only the vertical
            // speed is handed over, and the 50 shows that nothing was.
            hero.rigid->setVelocity({1, 50});
            // Called directly with no world step after it, so position and velocities are read
            // exactly as the turn left them.
            platform.stepUpdate();
            EXPECT_EQ(platform.direction, (c.direction + 1) % 8);
            EXPECT_NEAR(platform.transform().position().x, 10 + c.corner.x * d, 1e-4f);
            EXPECT_NEAR(platform.transform().position().y, c.corner.y * d, 1e-4f);
            EXPECT_NEAR(platform.rigid->velocity().x, c.leave.x * v, 1e-4f);
            EXPECT_NEAR(platform.rigid->velocity().y, c.leave.y * v, 1e-4f);
            const float heroVy = onIt && c.heroStep ? c.leave.y * v : 50;
            EXPECT_EQ(hero.rigid->velocity(), (Vec2{1, heroVy}));
        }
    }
}

TEST(PlatformQuad, StartsItsFourPlatformsAtTheirCornersAndEachLapsTheOctagonInEightLegs) {
    PlatformsWorld world;
    GameObject& ring = world.make("quadPlatofrmPrefab", {10, 0, 0});
    auto& quad = *ring.getComponent<PlatformQuad>();
    ASSERT_EQ(quad.smalls.size(), 4u);
    EXPECT_TRUE(quad.started);
    // Platform i stands on corner 2i - 1 of the table and heads for corner 2i: platform 0 on
    // corner 7 at the left, platform 1 on corner 1 at the top. The tolerance of 0.2 leaves room
    // for the first movement.
    const Vec2 starts[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
    for (int i = 0; i < 4; ++i) {
        Moving_Platform_Big& p = *quad.smalls[i];
        EXPECT_EQ(p.index, i);
        EXPECT_EQ(p.direction, 2 * i);
        EXPECT_TRUE(p.sta);
        EXPECT_NEAR(planar(p.gameObject()).x, 10 + starts[i].x * p.distance, 0.2f);
        EXPECT_NEAR(planar(p.gameObject()).y, starts[i].y * p.distance, 0.2f);
    }
    Moving_Platform_Big& first = *quad.smalls[0];
    // Each leg takes distance / velocity seconds.
    const float leg = first.distance / first.velocity;
    int corners = 0;
    const float lap = world.secondsUntil(
        [&] {
            // Starts at 0, the direction the first platform sets out with, so the first call
            // counts no corner. The eighth change is the one from 7 back to 0, made at the start
            // corner.
            static int last = 0;
            if (first.direction != last) ++corners;
            last = first.direction;
            return corners == 8;
        },
        20);
    // Each corner is found up to a step after it is passed, and snapping back costs that step.
    EXPECT_NEAR(lap, 8 * leg, 8 * Time::fixedDeltaTime());
    EXPECT_EQ(first.direction, 0);
    // Back at its start corner, and one physics step on from it.
    const Vec2 at = planar(first.gameObject()) - first.rigid->velocity() * Time::fixedDeltaTime();
    EXPECT_NEAR(at.x, 10 - first.distance, 1e-3f);
    EXPECT_NEAR(at.y, 0, 1e-3f);
}

TEST(PlatformQuad, WaitsUntilTheCameraIsWithinAViewWidth) {
    PlatformsWorld world;
    world.frames(1);
    // One unit beyond a whole view width. The ring's reach is wider than the three quarters the
    // single platforms use.
    const float far = Camera::main()->transform().position().x + GameManager::Instance().cameraWidth + 1;
    auto& quad = *world.make("quadPlatofrmPrefab", {far, 0, 0}).getComponent<PlatformQuad>();
    world.seconds(0.5f);
    EXPECT_FALSE(quad.started);
    EXPECT_FALSE(quad.smalls[0]->sta);
    EXPECT_EQ(quad.smalls[0]->rigid->velocity(), (Vec2{0, 0}));
}

TEST(MovingPlatformVerticalMulti, SinksAtSixAndEachPlatformLeavingAtTheBottomComesBackAboveTheTopOne) {
    PlatformsWorld world;
    auto& column = *world.make("verticalMultiplePlatofrmPrefab", {8, 0, 0})
                        .getComponent<MovingPlatformVerticalMultiMain>();
    ASSERT_EQ(column.smalls.size(), 3u);
    EXPECT_TRUE(column.started);
    for (auto* sub : column.smalls) {
        // Placed from 14 downwards in steps of 7.8: 14, 6.2 and -1.6, less what one frame of
        // sinking takes.
        EXPECT_NEAR(sub->transform().position().y, 14 - 7.8f * sub->index - 6 * FRAME, 0.15f);
        EXPECT_EQ(sub->rigid->velocity(), (Vec2{0, -6}));
    }
    EXPECT_EQ(column.last, column.smalls[0]);
    for (int wrap = 0; wrap < 4; ++wrap) {
        MovingPlatformVerticalMultiSub* top = column.last;
        ASSERT_TRUE(world.runUntil([&] { return column.last != top; }, 5));
        MovingPlatformVerticalMultiSub* back = column.last;
        // The order repeats after three: 2, 1, 0 and then 2 again, so the fourth wrap shows that a
        // platform which has already come back can do so once more.
        EXPECT_EQ(back->index, 2 - wrap % 3) << "the lowest comes back first";
        // Both have sunk for the same steps since the jump.
        EXPECT_NEAR(back->transform().position().y - top->transform().position().y, 7.8f, 1e-3f);
        EXPECT_EQ(back->rigid->velocity(), (Vec2{0, -6}));
    }
}

TEST(Platform_Gravity, FallsFiveHundredthsOfASecondAfterTheFeetLandAndIsGoneAtMinusFourteen) {
    PlatformsWorld world;
    GameObject& platform = world.make("gravityPlatofrmPrefab", {6, -3, 0});
    auto* body = platform.getComponent<Rigidbody2D>();
    world.seconds(0.5f);
    EXPECT_EQ(body->bodyType(), BodyType::Static) << "it waits for the hero";
    PlayerController& hero = world.hero({6, 0, 0});
    ASSERT_TRUE(world.runUntil([&] { return hero.feetContact > 0; }, 2));
    const float fall = world.secondsUntil([&] { return body->bodyType() == BodyType::Dynamic; }, 1);
    // Landing and falling are both noticed only at the end of a frame, so the measured delay may
    // be off by a frame either way.
    EXPECT_GE(fall, 0.05f - FRAME);
    EXPECT_LE(fall, 0.05f + FRAME);
    // Once removed the platform is freed: look for it among the living instead of asking it.
    auto fallingPlatformsLeft = [] {
        int left = 0;
        for (GameObject* ground : GameObject::findGameObjectsWithTag("Physics"))
            if (ground->getComponent<Platform_Gravity>()) ++left;
        return left;
    };
    EXPECT_TRUE(world.runUntil([&] { return fallingPlatformsLeft() == 0; }, 5));
}

TEST(MovingPlatformMotor, DrivesRightWhileRiddenStopsAtItsDistanceAndDrivesHomeOnceLeft) {
    PlatformsWorld world;
    PlayerController& hero = world.heroWith(1, 0);
    GameObject& cart = world.make("jointPlatofrmPrefab", {6, -3, 0});
    auto& motor = *cart.getComponent<MovingPlatformMotor>();
    world.seconds(0.5f);
    EXPECT_EQ(cart.transform().position().x, 6) << "it waits for a rider";

    // Set down with his feet at the plank's top. Gravity is switched back on because `heroWith`
    // turned it off, and without it he would float instead of resting on the cart.
    hero.transform().setPosition({6, -3 + objectstest::PLATFORM_HALF_HEIGHT, 0});
    hero.rigid->setGravityScale(3);
    const float driving = world.secondsUntil([&] { return cart.transform().position().x >= motor.maxX; }, 10);
    EXPECT_NEAR(driving, motor.distance / motor.motorVelocity, 0.05f);
    // Compared almost exactly: the cart has to end on its far end itself, not up to a step beyond
    // it as the shuttles do.
    EXPECT_FLOAT_EQ(cart.transform().position().x, 6 + motor.distance);
    EXPECT_NEAR(hero.transform().position().x, 6 + motor.distance, 0.05f) << "the rider came along";
    world.seconds(0.5f);
    EXPECT_FLOAT_EQ(cart.transform().position().x, 6 + motor.distance) << "it stops at the far end";

    // Gravity goes off again before he is moved away, so he hangs at his parking place and cannot
    // fall back onto anything.
    hero.rigid->setGravityScale(0);
    hero.transform().setPosition({-20, 3, 0});
    // The exact comparison works because the cart comes to rest on its starting x. If it stopped
    // just beside it, the wait would run to its limit of 10 s and the time check would fail.
    const float home = world.secondsUntil([&] { return cart.transform().position().x == 6; }, 10);
    EXPECT_NEAR(home, motor.distance / motor.motorVelocity, 0.05f);
}

TEST(MovingPlatformBase, AHeroOnThePlanksVeryEdgeIsStillOnItThoughHisFeetHaveLeftTheTopTrigger) {
    PlatformsWorld world;
    auto [hero, cart] = world.heroOn("jointPlatofrmPrefab", {6, -3, 0});
    auto& motor = *cart->getComponent<MovingPlatformMotor>();
    world.seconds(0.2f);
    ASSERT_TRUE(motor.collidesWithPlayer);
    // His feet (0.8 wide) now reach 0.05 onto the plank (3 wide) and miss its top trigger (2.8 wide).
    const Vec3 at = hero->transform().position();
    // Measured from the cart's present place, as it is already driving. His feet touch the plank
    // up to 1.5 + 0.4 = 1.9 from its middle and the trigger up to 1.4 + 0.4 = 1.8, so 1.85 lies
    // between the two.
    hero->transform().setPosition({cart->transform().position().x + 1.85f, at.y, 0});
    world.seconds(0.2f);
    EXPECT_GT(hero->feetContact, 0);
    EXPECT_TRUE(motor.collidesWithPlayer);
    EXPECT_TRUE(motor.goRight) << "the motor still drives him on";
}
