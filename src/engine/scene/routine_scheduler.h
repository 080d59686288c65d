#pragma once

#include "engine/scene/routine.h"

#include <memory>
#include <vector>

namespace tussel {

class Component;

/// Owns a world's started routines and resumes them, in the order started.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();

    RoutineHandle Start(const Component& owner, Routine routine);
    void StopAll(const Component& owner);

    void ResumeTimed();
    void ResumeWaitingFor(Wait::Kind moment);
    /// Frees the routines that have ended. Never called from inside one.
    void Sweep();

private:
    template <class Predicate> void ResumeWhere(Predicate isDue);
    static void Resume(RunningRoutine& routine);

    std::vector<std::unique_ptr<RunningRoutine>> m_routines;
};

} // namespace tussel
