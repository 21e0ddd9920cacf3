/*
 * Checks how a transform's world values follow from its parents' values. Each test builds the same
 * three-level chain, writes local or world values at some levels and reads the result at the
 * child. Later writes to a parent must show in the child's next read, with no frame run in
 * between.
 */
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"

#include <gtest/gtest.h>

namespace {
void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// Members initialise in declaration order, so the engine exists before the objects, and each
// parent exists before its address is passed on.
struct Chain {
    Engine engine;
    GameObject& grandparent = GameObject::create("Grandparent");
    GameObject& parent = GameObject::create("Parent", &grandparent);
    GameObject& child = GameObject::create("Child", &parent);
};
} // namespace

TEST(TransformHierarchy, WorldPositionIsComposedThroughTheParents) {
    Chain c;
    c.grandparent.transform().setPosition({10, 0, 0});
    c.parent.transform().setLocalPosition({2, 3, 0});
    c.child.transform().setLocalPosition({1, 1, 0});
    // x is 10 + 2 + 1 = 13 and y is 0 + 3 + 1 = 4. Moving the top to y = -5 then gives -5 + 3 + 1
    // = -1.
    expectNear(c.child.transform().position(), {13, 4, 0});
    c.grandparent.transform().setPositionY(-5);
    expectNear(c.child.transform().position(), {13, -1, 0});
}

TEST(TransformHierarchy, AHalfTurnAboutYMirrorsChildPositions) {
    Chain c;
    c.parent.transform().setPosition({5, 0, 0});
    c.child.transform().setLocalPosition({1, 2, 0});
    c.parent.transform().setLocalEulerAngles({0, 180, 0});
    // The half turn negates the child's local x, so 5 - 1 = 4, while y stays 2.
    expectNear(c.child.transform().position(), {4, 2, 0});
    EXPECT_TRUE(c.child.transform().isMirrored());
    EXPECT_FLOAT_EQ(c.child.transform().eulerAngles().y, 180);
    c.parent.transform().setLocalEulerAngles({0, 0, 0});
    expectNear(c.child.transform().position(), {6, 2, 0});
    EXPECT_FALSE(c.child.transform().isMirrored());
}

TEST(TransformHierarchy, ScalesComposeDownTheChain) {
    Chain c;
    c.grandparent.transform().setLocalScale({2, 2, 1});
    c.parent.transform().setLocalScale({1, 0.5f, 1});
    c.child.transform().setLocalScale({3, 3, 1});
    c.child.transform().setLocalPosition({1, 4, 0});
    // The child's own scale counts here: 2 * 1 * 3 = 6 and 2 * 0.5 * 3 = 3. Its position uses the
    // parents' scales only: 1 * 2 = 2 and 4 * 1 = 4.
    expectNear(c.child.transform().lossyScale(), {6, 3, 1});
    expectNear(c.child.transform().position(), {2, 4, 0});
}

TEST(TransformHierarchy, WorldWritesUnderATurnedScaledParentReadBack) {
    Chain c;
    c.parent.transform().setPosition({3, 1, 0});
    c.parent.transform().setLocalScale({2, 2, 1});
    c.parent.transform().setLocalEulerAngles({0, 0, 90});
    c.child.transform().setPosition({3, 5, 0});
    expectNear(c.child.transform().position(), {3, 5, 0});
    // The world offset from the parent is (0, 4). Undoing the 90 degree turn gives (4, 0), and
    // dividing by the scale of 2 gives (2, 0).
    expectNear(c.child.transform().localPosition(), {2, 0, 0});
}

TEST(TransformHierarchy, ReparentingKeepsTheWorldPositionWhenAsked) {
    Chain c;
    GameObject& other = GameObject::create("Other");
    other.transform().setPosition({-4, 2, 0});
    c.child.transform().setPosition({1, 1, 0});
    c.child.transform().setParent(&other.transform());
    expectNear(c.child.transform().position(), {1, 1, 0});
    // Local position is recomputed against the new parent: 1 - (-4) = 5 and 1 - 2 = -1. Passing
    // false below keeps these local numbers and lets the world position change instead.
    expectNear(c.child.transform().localPosition(), {5, -1, 0});
    c.child.transform().setParent(&c.parent.transform(), false);
    expectNear(c.child.transform().localPosition(), {5, -1, 0});
    EXPECT_EQ(c.parent.transform().childCount(), 1);
    EXPECT_EQ(other.transform().childCount(), 0);
}
