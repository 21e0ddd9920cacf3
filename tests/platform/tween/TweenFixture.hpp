#pragma once

#include "platform/core/Probe.hpp"

#include "platform/core/Component.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Tintable.hpp"
#include "platform/tween/Tween.hpp"

#include <gtest/gtest.h>

/// A component with a colour, standing in for sprites and texts.
class Tinted : public Component, public Tintable {
public:
    explicit Tinted(Color color = Color::white()) : m_color(color) {}
    Color tint() const override { return m_color; }
    void setTint(Color color) override { m_color = color; }

private:
    Color m_color;
};

/// An engine with one object "O" carrying a probe; frames of 1/8 s land exactly on chosen times.
struct TweenWorld {
    static constexpr float EIGHTH = 0.125f;

    Journal journal;
    Engine engine;
    GameObject& object = GameObject::create("O");
    Probe& probe = object.addComponent<Probe>(journal, "O");

    void run(int frames) { engine.runFrames(frames, EIGHTH); }
    Vec3 position() const { return object.transform().position(); }
    /// Only what operations received, without the hooks.
    Journal messages() const {
        Journal out;
        for (const auto& e : journal)
            if (e.find('(') != std::string::npos) out.push_back(e);
        return out;
    }
};

inline void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
