#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Message.hpp"
#include "platform/core/Time.hpp"

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

/// What the probes of one test saw, in order: "<label>.<hook>" or "<label>.<operation>(<argument>)".
/// Declare it before the engine: the engine's shutdown still sends hooks to the probes.
using Journal = std::vector<std::string>;

inline long countOf(const Journal& journal, const std::string& entry) {
    return std::count(journal.begin(), journal.end(), entry);
}

inline long indexOf(const Journal& journal, const std::string& entry) {
    auto it = std::find(journal.begin(), journal.end(), entry);
    return it == journal.end() ? -1 : it - journal.begin();
}

inline std::string describe(const MessageArg& arg) {
    std::ostringstream out;
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return;
            else if constexpr (std::is_same_v<T, GameObject*>)
                out << (v ? v->name() : "null");
            else
                out << std::boolalpha << v;
        },
        arg);
    return out.str();
}

/// A behaviour that writes every hook it receives into a journal, offers named operations that do
/// the same with their argument, and runs optional test code in its hooks.
class Probe : public Behaviour {
public:
    Probe(Journal& journal, std::string label) : m_journal(journal), m_label(std::move(label)) {}

    /// Adds an operation callable by name (invokes, messages, tween callbacks).
    Probe& operation(const std::string& name) {
        callable(name, [this, name](const MessageArg& arg) { note(name + "(" + describe(arg) + ")"); });
        return *this;
    }

    void note(const std::string& what) { m_journal.push_back(m_label + "." + what); }

    std::function<void(Probe&)> onStart, onUpdate, onFixedUpdate;
    float fixedDeltaSeen = 0;

    void awake() override { note("awake"); }
    void start() override {
        note("start");
        if (onStart) onStart(*this);
    }
    void fixedUpdate() override {
        note("fixedUpdate");
        fixedDeltaSeen = Time::deltaTime();
        if (onFixedUpdate) onFixedUpdate(*this);
    }
    void update() override {
        note("update");
        if (onUpdate) onUpdate(*this);
    }
    void lateUpdate() override { note("lateUpdate"); }
    void onEnable() override { note("onEnable"); }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }

private:
    Journal& m_journal;
    std::string m_label;
};

/// Creates an object named `label` in the running scene with a probe of the same label.
inline Probe& probeObject(Journal& journal, const std::string& label, GameObject* parent = nullptr) {
    return GameObject::create(label, parent).addComponent<Probe>(journal, label);
}
