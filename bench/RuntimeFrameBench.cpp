// Frame cost of the runtime: 1,000 objects with a behaviour each, 500 of them with bodies (200
// triggers), against the same bodies in a bare Box2D world stepped at 50 Hz for the same game time.
// Neither side times its first step, in which every contact of the scene is made.

#include "platform/core/Behaviour.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/Rigidbody2D.hpp"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <optional>
#include <vector>

namespace {
constexpr int FRAMES = 600;
constexpr float FRAME_TIME = 1.0f / 60.0f;
constexpr float STEP = 0.02f;
// 600 frames of 1/60 s are 10 s of game time: 500 steps of 0.02 s.
constexpr int STEPS = 500;
// The first physics step comes in the second frame.
constexpr int UNTIMED_FRAMES = 2;
constexpr int TIMED_FRAMES = FRAMES - UNTIMED_FRAMES;
// The game time of the bare world's timed steps, in frames.
constexpr double BARE_TIMED_FRAMES = (STEPS - 1) * STEP / FRAME_TIME;
constexpr int OBJECTS = 1000;
constexpr int CRATES = 299;
constexpr int MOVING_TRIGGERS = 100;
constexpr int STILL_TRIGGERS = 100;

// One body as plain values, so that buildRuntimeLevel and buildBareLevel make their worlds from
// the same list. Sizes are full widths and heights, and levelBodies fills the fields by position,
// so their order here must match its initializers.
struct BodySpec {
    BodyType type;
    Vec2 position;
    Vec2 size;
    Vec2 velocity;
    bool trigger;
    bool fixedRotation;
    float bounciness;
};

// The ground, bouncing crates (they never settle, so the solver works every step), sliding kinematic
// triggers that sweep through crates and still triggers, and still triggers near the ground.
std::vector<BodySpec> levelBodies() {
    std::vector<BodySpec> bodies;
    // Centred at x 75 and 170 wide, the ground runs from x -10 to 160 with its top at y 0, under
    // every start position below.
    bodies.push_back({BodyType::Static, {75, -0.5f}, {170, 1}, {}, false, false, 0});
    for (int i = 0; i < CRATES; ++i) {
        // A hundred crates to a row, 1.5 apart, with rows 3 apart: crate 250 starts at x 75, y 8.
        // The sideways speed runs from -3 to 3.
        const float x = static_cast<float>(i % 100) * 1.5f, y = 2.0f + static_cast<float>(i / 100) * 3.0f;
        bodies.push_back({BodyType::Dynamic,
                          {x, y},
                          {0.8f, 0.8f},
                          {static_cast<float>(i % 7) - 3, 0},
                          false,
                          i % 2 == 0,
                          1});
    }
    for (int i = 0; i < MOVING_TRIGGERS; ++i) {
        const float speed = i % 2 == 0 ? 2.0f : -2.0f;
        bodies.push_back({BodyType::Kinematic,
                          {static_cast<float>(i) * 1.5f, 1.0f + static_cast<float>(i % 4)},
                          {1, 1},
                          {speed, 0},
                          true,
                          false,
                          0});
    }
    // Offset by half a column spacing, at x 0.75, 2.25 and so on; 0.5 high and centred at 0.8,
    // they clear the ground by 0.55.
    for (int i = 0; i < STILL_TRIGGERS; ++i)
        bodies.push_back({BodyType::Static,
                          {static_cast<float>(i) * 1.5f + 0.75f, 0.8f},
                          {0.5f, 0.5f},
                          {},
                          true,
                          false,
                          0});
    return bodies;
}

// Trivial work in every hook: counting, so that the calls cannot be dropped and the contact load shows.
class Busy : public Behaviour {
public:
    void fixedUpdate() override { ++m_frameHooks; }
    void update() override { ++m_frameHooks; }
    void lateUpdate() override { ++m_frameHooks; }
    void onTriggerEnter(Collider2D&) override { ++m_contactHooks; }
    void onTriggerStay(Collider2D&) override { ++m_contactHooks; }
    void onTriggerExit(Collider2D&) override { ++m_contactHooks; }
    void onCollisionEnter(const Collision2D&) override { ++m_contactHooks; }
    long frameHooks() const { return m_frameHooks; }
    long contactHooks() const { return m_contactHooks; }

private:
    long m_frameHooks = 0;
    long m_contactHooks = 0;
};

// Fills the engine the caller has just constructed, through the static GameObject::create. Every
// object gets a Busy, which runRuntimeLevel relies on when it reads the counts without a null
// check.
void buildRuntimeLevel(const std::vector<BodySpec>& bodies) {
    for (const BodySpec& setup : bodies) {
        GameObject& object = GameObject::create("Body");
        object.transform().setPosition({setup.position.x, setup.position.y, 0});
        auto& body = object.addComponent<Rigidbody2D>(setup.type);
        body.setFixedRotation(setup.fixedRotation);
        auto& box = object.addComponent<BoxCollider2D>(setup.size);
        box.setIsTrigger(setup.trigger);
        box.setBounciness(setup.bounciness);
        body.setVelocity(setup.velocity);
        object.addComponent<Busy>();
    }
    // Starts at the number of bodies, so 500 bodies get 500 scenery objects and an empty list gets
    // 1,000; the number of behaviours is the same in both runs.
    for (size_t i = bodies.size(); i < OBJECTS; ++i)
        GameObject::create("Scenery").addComponent<Busy>();
}

void buildBareLevel(b2World& world, const std::vector<BodySpec>& bodies) {
    for (const BodySpec& setup : bodies) {
        b2BodyDef def;
        def.type = setup.type == BodyType::Dynamic     ? b2_dynamicBody
                   : setup.type == BodyType::Kinematic ? b2_kinematicBody
                                                       : b2_staticBody;
        def.position.Set(setup.position.x, setup.position.y);
        def.fixedRotation = setup.fixedRotation;
        def.linearVelocity.Set(setup.velocity.x, setup.velocity.y);
        def.angularDamping = 0.05f;
        b2Body* body = world.CreateBody(&def);
        b2PolygonShape box;
        // SetAsBox takes half extents, while BodySpec holds full sizes: a 0.8 crate passes 0.4.
        box.SetAsBox(setup.size.x / 2, setup.size.y / 2);
        b2FixtureDef fixture;
        fixture.shape = &box;
        fixture.isSensor = setup.trigger;
        // The density that gives a dynamic box a mass of 1 whatever its size: a 0.8 by 0.8 crate
        // has area 0.64 and density 1.5625.
        fixture.density = setup.trigger ? 0 : 1 / (setup.size.x * setup.size.y);
        fixture.friction = 0.4f;
        fixture.restitution = setup.bounciness;
        // CreateFixture clones the shape, so the local box may go out of scope afterwards.
        body->CreateFixture(&fixture);
    }
}

void setFrameCounter(benchmark::State& state, double frames) {
    state.counters["per_frame"] = benchmark::Counter(frames, benchmark::Counter::kIsIterationInvariantRate |
                                                                 benchmark::Counter::kInvert);
}

// Runs the level built from `bodies` (padded with scenery to 1,000 objects) and reports the contact
// hooks called per physics step.
void runRuntimeLevel(benchmark::State& state, const std::vector<BodySpec>& bodies) {
    long frameHooks = 0, contactHooks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<Engine> engine;
        engine.emplace();
        buildRuntimeLevel(bodies);
        engine->runFrames(UNTIMED_FRAMES, FRAME_TIME);
        state.ResumeTiming();
        engine->runFrames(TIMED_FRAMES, FRAME_TIME);
        state.PauseTiming();
        for (GameObject* o : GameObject::findGameObjectsWithTag("Untagged")) {
            frameHooks += o->getComponent<Busy>()->frameHooks();
            contactHooks += o->getComponent<Busy>()->contactHooks();
        }
        engine.reset();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(frameHooks);
    setFrameCounter(state, TIMED_FRAMES);
    state.counters["contact_hooks_per_step"] =
        static_cast<double>(contactHooks) / static_cast<double>(STEPS * state.iterations());
}

void BM_RuntimeFrames(benchmark::State& state) {
    runRuntimeLevel(state, levelBodies());
}

// The same 1,000 behaviours without any body: what the frame loop itself costs.
void BM_RuntimeFramesWithoutBodies(benchmark::State& state) {
    runRuntimeLevel(state, {});
}

void BM_BareBox2DSameBodies(benchmark::State& state) {
    const auto bodies = levelBodies();
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<b2World> world;
        world.emplace(b2Vec2{0, -9.81f});
        buildBareLevel(*world, bodies);
        world->Step(STEP, 8, 3);
        state.ResumeTiming();
        for (int i = 1; i < STEPS; ++i)
            world->Step(STEP, 8, 3);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    setFrameCounter(state, BARE_TIMED_FRAMES);
}
} // namespace

BENCHMARK(BM_RuntimeFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RuntimeFramesWithoutBodies)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareBox2DSameBodies)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
