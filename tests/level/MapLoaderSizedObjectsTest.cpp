#include "LevelWorld.hpp"

#include "platform/physics/Collider2D.hpp"

#include <algorithm>
#include <optional>

using leveltest::LevelWorld;
using leveltest::MapObject;

namespace {

constexpr float GROUND_ROW = 12; ///< tiles down from the map's top: the ground's upper edge
constexpr float GROUND_TOP = -5; ///< the same edge in world units (camera half height 7)
constexpr float LEFT = 10;       ///< the drawn object's left edge, in tiles
constexpr Vec2 HERO{1, 2};       ///< the hero's body box, feet at its origin
constexpr float TOUCH = 0.01f;

/// What the hero can meet of an object: its solid boxes, or its trigger boxes when it has none.
std::optional<Rect> boxesOf(const GameObject& object) {
    std::optional<Rect> solid, any;
    auto grow = [](std::optional<Rect>& box, Rect r) {
        if (!box) {
            box = r;
            return;
        }
        float right = std::max(box->x + box->width, r.x + r.width);
        float top = std::max(box->y + box->height, r.y + r.height);
        box->x = std::min(box->x, r.x);
        box->y = std::min(box->y, r.y);
        box->width = right - box->x;
        box->height = top - box->y;
    };
    for (const Collider2D* collider : object.getComponentsInChildren<Collider2D>()) {
        grow(any, collider->bounds());
        if (!collider->isTrigger()) grow(solid, collider->bounds());
    }
    return solid ? solid : any;
}

bool touches(Rect a, Rect b) {
    return a.x <= b.x + b.width + TOUCH && b.x <= a.x + a.width + TOUCH && a.y <= b.y + b.height + TOUCH &&
           b.y <= a.y + a.height + TOUCH;
}

struct DrawnKind {
    const char* layer;
    const char* p1;
    const char* p2;
    Vec2 size; ///< the rectangle a designer draws around the object's picture, in tiles
    const char* created;
};

void PrintTo(const DrawnKind& kind, std::ostream* os) {
    *os << kind.layer << " " << kind.p1;
}

class DrawnOnTheGround : public ::testing::TestWithParam<DrawnKind> {
protected:
    /// Plays the kind drawn once at `object` over a long ground box and returns what it created.
    GameObject* place(LevelWorld& w, MapObject object) {
        const DrawnKind& kind = GetParam();
        object.p1 = kind.p1;
        object.p2 = kind.p2;
        w.play(40, {{"physics", {{0, GROUND_ROW, 40, 2}}}, {kind.layer, {object}}});
        return w.named(kind.created);
    }
    /// The hero standing on the ground below the middle of the drawn rectangle.
    static Rect heroBeside(float middle) { return {middle - HERO.x / 2, GROUND_TOP, HERO.x, HERO.y}; }
};

TEST_P(DrawnOnTheGround, ARectangleStandingOnTheGroundPlacesTheObjectOnItCentredWhereTheHeroMeetsIt) {
    const DrawnKind& kind = GetParam();
    LevelWorld w;
    GameObject* created = place(w, {LEFT, GROUND_ROW - kind.size.y, kind.size.x, kind.size.y});
    ASSERT_NE(created, nullptr);
    std::optional<Rect> box = boxesOf(*created);
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->y, GROUND_TOP, TOUCH) << "its feet are on the rectangle's bottom";
    EXPECT_NEAR(box->center().x, LEFT + kind.size.x / 2, TOUCH) << "it is centred across the rectangle";
    EXPECT_TRUE(touches(*box, heroBeside(LEFT + kind.size.x / 2)));
}

TEST_P(DrawnOnTheGround, APointOnTheGroundKeepsTheAnchorAndTheHeroMeetsIt) {
    const DrawnKind& kind = GetParam();
    LevelWorld w;
    float middle = LEFT + kind.size.x / 2;
    GameObject* created = place(w, {middle, GROUND_ROW});
    ASSERT_NE(created, nullptr);
    std::optional<Rect> box = boxesOf(*created);
    ASSERT_TRUE(box);
    EXPECT_TRUE(touches(*box, heroBeside(middle)));
}

INSTANTIATE_TEST_SUITE_P(
    Table, DrawnOnTheGround,
    ::testing::Values(DrawnKind{"coins", "", "", {1, 1}, "coinPrefab"},
                      DrawnKind{"bonus_blocks", "coin", "", {1, 1}, "bonusBlockPrefab"},
                      DrawnKind{"destroyable_blocks", "0", "", {1, 1}, "destroyBlockPrefab"},
                      DrawnKind{"stand_destroy_blocks", "", "", {1, 1}, "standBlockPrefab"},
                      DrawnKind{"trampoline", "", "", {2, 1}, "trampolinePrefab"},
                      DrawnKind{"checkpoint", "", "", {1, 2}, "checkpointPrefab"},
                      DrawnKind{"enemies", "worm", "", {1, 1}, "mushroomPrefab"},
                      DrawnKind{"enemies", "snail", "", {1, 1}, "snailPrefab"},
                      DrawnKind{"enemies", "hedgehog", "", {1, 1}, "hedgehogPrefab"},
                      DrawnKind{"hidden_bonus_level", "enter", "", {2, 2}, "bonusEnterPrefab"},
                      DrawnKind{"hidden_bonus_level", "exit", "", {2, 2}, "bonusExitPrefab"},
                      DrawnKind{"platform_horizontal", "3", "", {3, 1}, "horizontalPlatofrmPrefab"}));

} // namespace
