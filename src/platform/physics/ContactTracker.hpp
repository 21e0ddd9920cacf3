#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class ContactReports;
class LayerMatrix;

/// The world's Box2D contact filter and listener. Applies the layer matrix, keeps the touching sensor
/// contacts (trigger overlaps with a dynamic body) and counts touching solid contacts per collider
/// pair, queuing a collision report when a pair starts to touch. Runs inside Box2D's step and when
/// fixtures go: it never calls game code and never changes the world.
class ContactTracker : public b2ContactFilter, public b2ContactListener {
public:
    ContactTracker(const LayerMatrix& layers, ContactReports& reports)
        : m_layers(layers), m_reports(reports) {}

    /// Brackets a world step numbered `step`.
    void beginStep(uint32_t step);
    void endStep();

    /// Sensor contacts whose shapes overlap now.
    const std::unordered_set<b2Contact*>& touchingSensors() const { return m_touchingSensors; }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

private:
    struct SolidPair {
        int touching = 0;
        uint32_t endedInStep = 0;
    };

    void queueCollision(b2Contact& contact);

    const LayerMatrix& m_layers;
    ContactReports& m_reports;
    std::unordered_set<b2Contact*> m_touchingSensors;
    std::unordered_map<uint64_t, SolidPair> m_solidPairs;
    std::vector<uint64_t> m_endedInStep;
    uint32_t m_step = 0;
    bool m_inStep = false;
};
