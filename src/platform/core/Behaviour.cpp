#include "platform/core/Behaviour.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Scene.hpp"

#include <typeindex>
#include <unordered_map>

namespace {
/// The contact kinds each behaviour class is known not to handle.
std::unordered_map<std::type_index, ContactKinds>& unhandledByClass() {
    static std::unordered_map<std::type_index, ContactKinds> table;
    return table;
}
} // namespace

Behaviour::~Behaviour() {
    if (Engine::exists()) Engine::instance().scheduler().dropOwner(*this);
}

bool Behaviour::isActiveAndEnabled() const {
    return m_enabled && gameObject().activeInHierarchy();
}

void Behaviour::setEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    updateLiveState();
}

void Behaviour::onActiveChanged(bool active) {
    // The first activation goes to the scene as an awake request; until m_awoken is set,
    // updateLiveState would count the behaviour as not live anyway.
    if (active && !m_awoken) {
        gameObject().scene().requestAwake(*this);
        return;
    }
    // Only deactivation stops routines here; setEnabled(false) makes no such call.
    if (!active && Engine::exists()) Engine::instance().scheduler().stopRoutines(*this);
    updateLiveState();
}

void Behaviour::updateLiveState() {
    const bool live = m_awoken && isActiveAndEnabled() && !gameObject().isDestroyed();
    if (live == m_live) return;
    // Stored before the hooks run, so that a hook which changes the enabled flag compares against
    // the new state: disabling inside onEnable finds m_live true and reaches onDisable.
    m_live = live;
    if (live) {
        onEnable();
        if (!m_started) gameObject().scene().requestStart(*this);
    } else {
        onDisable();
    }
}

void Behaviour::callable(std::string name, std::function<void()> operation) {
    m_callables.push_back({std::move(name), [op = std::move(operation)](const MessageArg&) { op(); }});
}

void Behaviour::callable(std::string name, std::function<void(const MessageArg&)> operation) {
    m_callables.push_back({std::move(name), std::move(operation)});
}

bool Behaviour::hasCallable(std::string_view name) const {
    for (const auto& c : m_callables)
        if (c.name == name) return true;
    return false;
}

bool Behaviour::call(std::string_view name, const MessageArg& arg) {
    for (const auto& c : m_callables) {
        // The first entry with the name wins; a later duplicate is never called.
        if (c.name != name) continue;
        // Copy: the operation may add callables and invalidate the table.
        auto operation = c.operation;
        operation(arg);
        return true;
    }
    return false;
}

void Behaviour::invoke(std::string_view name, float delay) {
    auto& engine = Engine::instance();
    // A negative delay counts as 0: at game time 10, a delay of -2 is due at 10, not at 8.
    engine.scheduler().addInvoke(*this, std::string(name), engine.time().time + std::max(0.0f, delay), 0,
                                 false);
}

void Behaviour::invokeRepeating(std::string_view name, float first, float period) {
    auto& engine = Engine::instance();
    engine.scheduler().addInvoke(*this, std::string(name), engine.time().time + std::max(0.0f, first), period,
                                 true);
}

void Behaviour::cancelInvoke(std::string_view name) {
    Engine::instance().scheduler().cancelInvokes(*this, name);
}

void Behaviour::cancelInvoke() {
    Engine::instance().scheduler().cancelAllInvokes(*this);
}

bool Behaviour::isInvoking(std::string_view name) const {
    return Engine::instance().scheduler().isInvoking(*this, name);
}

RoutineId Behaviour::startRoutine(Routine routine) {
    return Engine::instance().scheduler().addRoutine(*this, std::move(routine));
}

void Behaviour::stopRoutine(RoutineId id) {
    Engine::instance().scheduler().stopRoutine(*this, id);
}

void Behaviour::stopAllRoutines() {
    Engine::instance().scheduler().stopRoutines(*this);
}

ContactKinds Behaviour::readClassUnhandled() const {
    auto it = unhandledByClass().find(typeid(*this));
    if (it != unhandledByClass().end()) m_unhandled |= it->second;
    m_classUnhandledRead = true;
    return ALL_CONTACT_KINDS & ~m_unhandled;
}

void Behaviour::unhandled(ContactKind kind) {
    if (m_unhandled & contactBit(kind)) return;
    m_unhandled |= contactBit(kind);
    unhandledByClass()[typeid(*this)] |= contactBit(kind);
    gameObject().forgetHandledContacts();
}

void Behaviour::onTriggerEnter(Collider2D&) {
    unhandled(ContactKind::TriggerEnter);
}

void Behaviour::onTriggerStay(Collider2D&) {
    unhandled(ContactKind::TriggerStay);
}

void Behaviour::onTriggerExit(Collider2D&) {
    unhandled(ContactKind::TriggerExit);
}

void Behaviour::onCollisionEnter(const Collision2D&) {
    unhandled(ContactKind::CollisionEnter);
}
