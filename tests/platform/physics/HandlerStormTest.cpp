/*
 * A stress test in which forty boxes and their children change the world from inside their contact
 * handlers. `Storm` components share one random generator and two counters by reference, so the
 * boxes they spawn join the same run. Each storm remembers which colliders it is inside and counts
 * a fault when a report does not fit. `revive` runs between frames, since otherwise switched-off
 * objects would pile up and the reports would dry up.
 */
#include "PhysicsFixture.hpp"

#include "platform/core/Scene.hpp"

#include <gtest/gtest.h>

#include <map>
#include <random>

using namespace physicstest;

namespace {
// Destroying at once what is already marked for the end of the frame is left out.
bool markedForDestruction(const GameObject& object) {
    // The search goes down through the children, because an object with a marked descendant must
    // be left alone as well.
    if (object.isDestroyed()) return true;
    for (Transform* child : object.transform().children())
        if (markedForDestruction(child->gameObject())) return true;
    return false;
}

// Changes the world at random from inside every contact hook, and checks that the reports it gets
// still make sense: a stay or a leave always follows an enter of the same pair.
class Storm : public Behaviour {
public:
    Storm(std::mt19937& random, int& faults, int& reports)
        : m_random(random), m_faults(faults), m_reports(reports) {}

    void onTriggerEnter(Collider2D& other) override {
        m_inside[&other] = true;
        act(other);
    }
    void onTriggerStay(Collider2D& other) override {
        // `operator[]` adds a missing collider as false, so a stay without an enter before it
        // counts as a fault, and so does one that comes after an exit.
        if (!m_inside[&other]) ++m_faults;
        act(other);
    }
    void onTriggerExit(Collider2D& other) override {
        if (!m_inside[&other]) ++m_faults;
        // Clearing the entry means that a second exit in a row is a fault too. This hook changes
        // nothing in the world.
        m_inside[&other] = false;
    }
    void onCollisionEnter(const Collision2D& collision) override { act(*collision.collider); }

private:
    void act(Collider2D& other) {
        ++m_reports;
        GameObject& them = other.gameObject();
        // Ten of the 31 possible draws change something and the rest do nothing, which leaves
        // pairs alive long enough to send stays.
        switch (std::uniform_int_distribution<int>(0, 30)(m_random)) {
        case 0:
            destroy(&them);
            break;
        case 1:
            // Destroying an ancestor at once would delete this component while its own handler is
            // still running.
            if (!transform().isChildOf(them.transform()) && !markedForDestruction(them))
                destroyImmediate(&them);
            break;
        case 2:
            them.setActive(false);
            break;
        case 3:
            other.setEnabled(false);
            break;
        case 4:
            // Switching between solid and trigger during a report moves the pair from one kind of
            // hook to the other.
            other.setIsTrigger(!other.isTrigger());
            break;
        case 5:
            them.transform().setLocalScale({0.5f + uniform(), 0.5f + uniform(), 1});
            break;
        case 6:
            // Half a turn about y mirrors the shape in the plane.
            them.transform().setLocalEulerAngles({0, uniform() < 0.5f ? 180.0f : 0.0f, 0});
            break;
        case 7:
            // The child boxes have no body of their own, so the search goes on to the parent. A
            // box made without a body finds none and is skipped.
            if (auto* body = gameObject().getComponentInParent<Rigidbody2D>())
                body->setBodyType(static_cast<BodyType>(std::uniform_int_distribution<int>(0, 2)(m_random)));
            break;
        case 8:
            makeBox("Spawn", {uniform() * 10, uniform() * 4}, BodyType::Dynamic, uniform() < 0.5f)
                .addComponent<Storm>(m_random, m_faults, m_reports);
            break;
        case 9:
            them.transform().setPosition({uniform() * 10, uniform() * 4, 0});
            break;
        default:
            break;
        }
    }
    float uniform() { return std::uniform_real_distribution<float>(0, 1)(m_random); }

    std::mt19937& m_random;
    int& m_faults;
    int& m_reports;
    // The pointers serve as keys and are not followed, so an entry may outlast its collider.
    std::map<Collider2D*, bool> m_inside;
};

// Brings switched-off objects and colliders back, so that the storm goes on.
void revive(Scene& scene) {
    for (auto& object : scene.objects()) {
        object->setActive(true);
        for (auto* collider : object->getComponents<Collider2D>())
            collider->setEnabled(true);
    }
}
} // namespace

TEST(ContactHandlers, SurviveAStormOfChangesAndKeepTheirReportsInOrder) {
    Engine engine;
    // The fixed seed makes a failing run repeatable with the same standard library.
    std::mt19937 random(7);
    int faults = 0, reports = 0;
    const BodyType types[] = {BodyType::Dynamic, BodyType::Kinematic, BodyType::Static};
    makeBox("Ground", {5, -1}, std::nullopt, false, {30, 1});
    for (int i = 0; i < 40; ++i) {
        std::optional<BodyType> type;
        // Every fourth box gets no body. The others go through the three types: box 4 is kinematic
        // (4 % 3 = 1), box 7 has none.
        if (i % 4 != 3) type = types[i % 3];
        GameObject& object =
            makeBox("Box", {static_cast<float>(i % 10), static_cast<float>(i / 10)}, type, i % 2 == 0);
        // One collider per storm: a report does not say which own collider it is about.
        if (i % 5 != 0) object.addComponent<Storm>(random, faults, reports);
        if (i % 5 == 0)
            makeBox("Child", {0.5f, 0}, std::nullopt, true, {0.5f, 0.5f}, &object)
                .addComponent<Storm>(random, faults, reports);
        // An empty optional compares unequal to any type, so `bodyOf` is not called on a box
        // without a body.
        if (type == BodyType::Dynamic) bodyOf(object).setGravityScale(1);
        if (type == BodyType::Kinematic) bodyOf(object).setVelocity({i % 2 ? 1.0f : -1.0f, 0});
    }
    for (int frame = 0; frame < 600; ++frame) {
        engine.runFrame(FRAME);
        if (frame % 30 == 0) revive(engine.scenes().activeScene());
    }
    EXPECT_EQ(faults, 0);
    // These two checks keep the test from passing idly: the handlers must have run often, and the
    // scene must not have been emptied.
    EXPECT_GT(reports, 300);
    EXPECT_GT(engine.scenes().activeScene().objects().size(), 2u);
}
