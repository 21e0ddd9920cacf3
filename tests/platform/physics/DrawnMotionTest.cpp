#include "PhysicsFixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace physicstest;

namespace {

/// A kinematic box moving right at `speed` units per second, after its first physics step (before it
/// there is no way to draw it along).
struct MovingBody {
    Engine engine;
    GameObject& object = makeBox("Body", {0, 0}, BodyType::Kinematic, false);
    Rigidbody2D& body = bodyOf(object);

    explicit MovingBody(float speed = 6) {
        body.setVelocity({speed, 0});
        engine.runFrames(2, FRAME);
    }
    float x() const { return object.transform().position().x; }
    float drawnX() const { return object.transform().drawnPosition().x; }
};

/// How far each of `count` frames carried the body, as played and as drawn.
struct FrameMoves {
    std::vector<float> played, drawn;
};

FrameMoves moves(MovingBody& b, int count) {
    FrameMoves m;
    for (int i = 0; i < count; ++i) {
        const float x = b.x(), drawn = b.drawnX();
        b.engine.runFrame(FRAME);
        m.played.push_back(b.x() - x);
        m.drawn.push_back(b.drawnX() - drawn);
    }
    return m;
}

} // namespace

TEST(DrawnMotion, ABodyAtConstantSpeedIsDrawnAnEvenDistanceFurtherEveryFrame) {
    MovingBody b;
    const FrameMoves m = moves(b, 30);
    for (float d : m.drawn)
        EXPECT_NEAR(d, 0.1f, 1e-4f) << "6 units per second at 60 frames per second";
    // Played, it moves a step of 0.12 or stands still: 50 steps over 60 frames.
    EXPECT_NE(std::find(m.played.begin(), m.played.end(), 0.0f), m.played.end());
    // Drawn at most one step behind where it is.
    EXPECT_LE(b.x() - b.drawnX(), 0.12f + 1e-4f);
    EXPECT_GE(b.x() - b.drawnX(), 0);
}

TEST(DrawnMotion, APlacedBodyIsDrawnWhereItWasPutAndGoesOnFromThere) {
    struct Case {
        const char* what;
        float to;
    };
    // A short move and one across the level: neither is drawn as a slide towards the new place.
    const Case cases[] = {{"a nudge", 0.5f}, {"a teleport", 40}};
    for (const Case& c : cases) {
        MovingBody b;
        moves(b, 7);
        b.object.transform().setPositionX(b.x() + c.to);
        const float placed = b.x();
        EXPECT_FLOAT_EQ(b.drawnX(), placed) << c.what << ": in the frame it was put there";
        const FrameMoves m = moves(b, 12);
        EXPECT_GE(b.drawnX(), placed) << c.what;
        for (float d : m.drawn) {
            EXPECT_GE(d, 0) << c.what;
            EXPECT_LE(d, 0.12f + 1e-4f) << c.what << ": never more than a step in a frame";
        }
    }
}

TEST(DrawnMotion, ABodyPutFarAwayByAContactReportIsDrawnThereAtOnce) {
    Engine engine;
    GameObject& mover = makeBox("Mover", {0, 0}, BodyType::Kinematic, false);
    bodyOf(mover).setVelocity({6, 0});
    ContactLog& gate = logOf(makeBox("Gate", {2, 0}, BodyType::Static, true));
    gate.whenEntered = [&](Collider2D&) { mover.transform().setPositionX(60); };
    for (int frame = 0; frame < 60 && gate.count("enter") == 0; ++frame)
        engine.runFrame(FRAME);
    ASSERT_EQ(gate.count("enter"), 1);
    EXPECT_FLOAT_EQ(mover.transform().drawnPosition().x, 60);
}
