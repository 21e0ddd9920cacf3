/*
 * A bubble climbs at ten units a second and is gone at height 15: from 5 that takes (15 - 5) / 10
 * = 1 s.
 */
#include "ObjectsWorld.hpp"

using objectstest::ObjectsWorld;

TEST(SwimBubble, RisesToFifteenAtTenUnitsASecondAndVanishes) {
    struct Case {
        float y;
        float seconds;
    };
    for (Case c : {Case{5, 1}, Case{14, 0.1f}, Case{15, 0}, Case{18, 0}}) {
        SCOPED_TRACE(c.y);
        ObjectsWorld world;
        Templates::instantiate("bubble", {0, c.y, 0});
        const float lived = world.secondsUntil([] { return GameObject::find("bubble") == nullptr; }, 3);
        EXPECT_NEAR(lived, c.seconds, 0.04f);
    }
}
