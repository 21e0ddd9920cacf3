#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Collision2D.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/core/Time.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace physicstest {

constexpr float FRAME = 1.0f / 60.0f;

/// One report a behaviour received: "enter", "stay", "exit" or "collision", and the other object's name.
struct ContactEvent {
    std::string kind;
    std::string other;
};

/// Writes down every contact report its object receives; optional actions run inside the handlers.
class ContactLog : public Behaviour {
public:
    std::vector<ContactEvent> events;
    std::vector<Collision2D> collisions;
    std::function<void(Collider2D&)> whenEntered;
    std::function<void(const Collision2D&)> whenCollided;
    int steps = 0;

    void fixedUpdate() override { ++steps; }

    void onTriggerEnter(Collider2D& other) override {
        note("enter", other);
        if (whenEntered) whenEntered(other);
    }
    void onTriggerStay(Collider2D& other) override { note("stay", other); }
    void onTriggerExit(Collider2D& other) override { note("exit", other); }
    void onCollisionEnter(const Collision2D& collision) override {
        note("collision", *collision.collider);
        collisions.push_back(collision);
        if (whenCollided) whenCollided(collision);
    }

    int count(const std::string& kind, const std::string& other = "") const {
        int n = 0;
        for (const auto& e : events)
            if (e.kind == kind && (other.empty() || e.other == other)) ++n;
        return n;
    }
    /// The kinds in order, with runs of "stay" folded into one.
    std::vector<std::string> story() const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (out.empty() || e.kind != "stay" || out.back() != "stay") out.push_back(e.kind);
        return out;
    }

private:
    void note(const std::string& kind, Collider2D& other) {
        events.push_back({kind, other.gameObject().name()});
    }
};

/// Moves its object along x at a constant speed: by velocity when it has a moving body, else by
/// writing its transform every physics step.
class Slider : public Behaviour {
public:
    explicit Slider(float speed) : m_speed(speed) {}
    void fixedUpdate() override {
        auto* body = gameObject().getComponent<Rigidbody2D>();
        if (body && body->bodyType() != BodyType::Static)
            body->setVelocity({m_speed, 0});
        else
            transform().setPositionX(transform().position().x + m_speed * Time::fixedDeltaTime());
    }

private:
    float m_speed;
};

/// An object at `position` with a box collider (and a `ContactLog`); a rigid body of `type` unless
/// none is given, without gravity so that tests decide how it moves.
inline GameObject& makeBox(const std::string& name, Vec2 position, std::optional<BodyType> type, bool trigger,
                           Vec2 size = {1, 1}, GameObject* parent = nullptr) {
    GameObject& object = GameObject::create(name, parent);
    object.transform().setPosition({position.x, position.y, 0});
    if (type) object.addComponent<Rigidbody2D>(*type).setGravityScale(0);
    object.addComponent<BoxCollider2D>(size).setIsTrigger(trigger);
    object.addComponent<ContactLog>();
    return object;
}

inline ContactLog& logOf(GameObject& object) {
    return *object.getComponent<ContactLog>();
}

inline Rigidbody2D& bodyOf(GameObject& object) {
    return *object.getComponent<Rigidbody2D>();
}

} // namespace physicstest
