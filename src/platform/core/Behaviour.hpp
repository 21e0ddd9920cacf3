#pragma once

#include "platform/core/Component.hpp"
#include "platform/core/ContactKind.hpp"
#include "platform/core/Message.hpp"
#include "platform/core/Routine.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class Collider2D;
struct Collision2D;

/// Identifies a started routine so that it can be stopped.
using RoutineId = unsigned long long;

/// Base of every game behaviour. The runtime calls the hooks below at fixed moments of the frame:
///   1. `start` (once, before the first physics step or update; objects made during a frame start
///      at the beginning of the next one),
///   2. input is read,
///   3. per physics step of 0.02 s: `fixedUpdate`, the world step, then contact reports,
///   4. `update`,
///   5. due named callbacks, resumed routines, advanced tweens, then sound, ads and web answers,
///   6. `lateUpdate`,
///   7. drawing, then end-of-frame destruction and scene switches.
/// Only behaviours that are enabled and whose object is active in the hierarchy get hooks 1 to 6.
/// Every hook may create, destroy, move, enable and disable objects and change bodies; no hook runs
/// inside the physics library's step, so changes to physics apply at once.
class Behaviour : public Component {
public:
    /// Whether the behaviour takes part in the frame. Changing it calls `onEnable` / `onDisable`.
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    /// True when enabled and the object is active in the hierarchy.
    bool isActiveAndEnabled() const;
    Behaviour* asBehaviour() final { return this; }
    /// The contact reports this behaviour's class handles, as far as the runtime knows: a class counts
    /// as handling a kind until its default hook for that kind has run once. Reports that no behaviour
    /// on either side handles are not built; a behaviour added during a contact hears from the next step.
    ContactKinds handledContacts() const {
        return m_classUnhandledRead ? ALL_CONTACT_KINDS & ~m_unhandled : readClassUnhandled();
    }

    // Named callbacks ---------------------------------------------------------------------------
    /// Calls the operation `name` of this behaviour once after `delay` game seconds.
    void invoke(std::string_view name, float delay);
    /// Calls `name` after `first` game seconds and then every `period` seconds (once a frame at most).
    void invokeRepeating(std::string_view name, float first, float period);
    /// Cancels every pending call of `name` on this behaviour.
    void cancelInvoke(std::string_view name);
    /// Cancels every pending call of this behaviour (not of other behaviours on the same object).
    void cancelInvoke();
    /// True while a call of `name` is pending.
    bool isInvoking(std::string_view name) const;
    /// Calls the operation `name` at once; returns false when this behaviour has no such operation.
    bool call(std::string_view name, const MessageArg& arg = {});
    /// True when `name` is in this behaviour's callable table.
    bool hasCallable(std::string_view name) const;

    // Routines ----------------------------------------------------------------------------------
    /// Starts a routine owned by this behaviour; it runs at once up to its first wait.
    RoutineId startRoutine(Routine routine);
    /// Stops one routine of this behaviour (nothing happens if it already ended).
    void stopRoutine(RoutineId id);
    /// Stops every routine of this behaviour.
    void stopAllRoutines();

protected:
    Behaviour() = default;
    ~Behaviour() override;

    /// Adds an operation to the named-callback table; messages, invokes and tween callbacks reach it.
    void callable(std::string name, std::function<void()> operation);
    void callable(std::string name, std::function<void(const MessageArg&)> operation);

public:
    // Hooks (empty by default) --------------------------------------------------------------------
    /// Once, when the behaviour is created on an active object (inside a template: once the whole
    /// tree exists). Siblings and children exist; other objects may not have started.
    virtual void awake() {}
    /// Once, before the behaviour's first physics step or update.
    virtual void start() {}
    /// Every physics step (0.02 s of game time), before the world step. `Time::deltaTime()` reads 0.02.
    virtual void fixedUpdate() {}
    /// Every frame, after the physics steps.
    virtual void update() {}
    /// Every frame, after updates, callbacks and tweens (camera follow and scrolling go here).
    virtual void lateUpdate() {}
    /// When the behaviour becomes enabled and active (also right after `awake`).
    virtual void onEnable() {}
    /// When it stops being enabled and active (also before destruction).
    virtual void onDisable() {}
    /// Just before the behaviour is removed with its object.
    virtual void onDestroy() {}
    /// A trigger collider of this object (or of another collider it touches, when this object owns
    /// the trigger) began to overlap `other`. Sent after the world step. The default hooks of the four
    /// contact kinds do nothing but tell the runtime that the class does not handle the kind; an
    /// override must not call them.
    virtual void onTriggerEnter(Collider2D& other);
    /// Every physics step while the overlap lasts.
    virtual void onTriggerStay(Collider2D& other);
    /// The overlap ended (not sent when either side is destroyed, deactivated or disabled).
    virtual void onTriggerExit(Collider2D& other);
    /// Two solid colliders began to touch.
    virtual void onCollisionEnter(const Collision2D& collision);
    /// The application was paused (true: minimised, lost focus on a phone) or resumed (false).
    virtual void onApplicationPause(bool /*paused*/) {}
    /// The window gained (true) or lost (false) input focus.
    virtual void onApplicationFocus(bool /*focused*/) {}

private:
    friend class Scene;
    friend class GameObject;
    friend class Engine;
    void onActiveChanged(bool active) override;
    void updateLiveState();
    void unhandled(ContactKind kind);
    ContactKinds readClassUnhandled() const;

    struct Callable {
        std::string name;
        std::function<void(const MessageArg&)> operation;
    };
    std::vector<Callable> m_callables;
    bool m_enabled = true;
    bool m_live = false; ///< enabled and active, as last reported by onEnable/onDisable
    bool m_awoken = false;
    bool m_started = false;
    bool m_startQueued = false;
    /// Contact kinds known to be unhandled; the class's are read in on the first question.
    mutable ContactKinds m_unhandled = 0;
    mutable bool m_classUnhandledRead = false;
};
