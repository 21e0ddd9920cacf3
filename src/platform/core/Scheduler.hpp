#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Routine.hpp"

#include <string>
#include <vector>

/// Runs the named callbacks and routines of every behaviour; owned by the engine. Entries die with
/// their behaviour. Game code reaches it through `Behaviour::invoke` and `Behaviour::startRoutine`.
class Scheduler {
public:
    void addInvoke(Behaviour& owner, std::string name, double due, float period, bool repeating);
    void cancelInvokes(const Behaviour& owner, std::string_view name);
    void cancelAllInvokes(const Behaviour& owner);
    bool isInvoking(const Behaviour& owner, std::string_view name) const;

    RoutineId addRoutine(Behaviour& owner, Routine routine);
    void stopRoutine(const Behaviour& owner, RoutineId id);
    void stopRoutines(const Behaviour& owner);

    /// Drops everything a behaviour owns; called when it is destroyed.
    void dropOwner(const Behaviour& owner);

    /// Calls each due callback once (in due order), then resumes routines whose wait has ended.
    void run(double gameTime, double realTime, unsigned long long frame);

    size_t pendingInvokes() const { return m_invokes.size(); }

private:
    struct Invocation {
        Behaviour* owner;
        std::string name;
        double due;
        float period;
        bool repeating;
        bool cancelled;
        unsigned long long order;
    };
    struct RoutineEntry {
        Behaviour* owner;
        RoutineId id;
        Routine::Handle handle;
        bool stopped;
    };
    void resumeRoutines(double gameTime, double realTime, unsigned long long frame);
    void compact();

    std::vector<Invocation> m_invokes;
    std::vector<RoutineEntry> m_routines;
    unsigned long long m_nextOrder = 0;
    RoutineId m_nextRoutine = 1;
    bool m_running = false;
};
