/*
 * Runs coroutines piece by piece: Start runs one to its first wait, and Resume later carries on
 * from the innermost coroutine of its chain. Each wait notes its kind and due time in the
 * RunningRoutine that the whole chain shares, and the scheduler tests those notes. Ending only
 * sets a flag, so an entry stays in place until Sweep frees it.
 */
#include "engine/scene/routine_scheduler.h"

#include "base/log.h"
#include "engine/scene/world.h"

namespace tussel {

struct RunningRoutine : Trackable {
    RunningRoutine(const Component& owner, Routine outermost) : Owner(&owner), Outermost(std::move(outermost)) {}

    const Component* Owner;
    Routine Outermost;
    /// The innermost of the routines that await one another.
    Routine::Handle Waiter;
    Wait::Kind WaitsFor = Wait::Kind::GameTime;
    int SinceFrame = 0;
    double Until = 0;
    bool Ended = false;
};

namespace {

double ClockFor(Wait::Kind kind) {
    return kind == Wait::Kind::RealTime ? Time::RealNow() : World::Current().Times().Now;
}

} // namespace

// Returning the handle runs the awaited routine at once. It shares the caller's RunningRoutine, so
// its waits are noted there, and BackToCaller resumes the caller at its end.
Routine::Handle Routine::await_suspend(Handle caller) const {
    m_handle.promise().Caller = caller;
    m_handle.promise().Running = caller.promise().Running;
    return m_handle;
}

void Routine::await_resume() const {
    if (m_handle.promise().Failure) {
        std::rethrow_exception(m_handle.promise().Failure);
    }
}

void Routine::promise_type::Waiting::await_suspend(Handle waiter) const {
    // Sixty frames of 1/60 s may add up to a hair under a second.
    constexpr double ROUNDING = 1e-5;
    RunningRoutine& routine = *waiter.promise().Running;
    routine.Waiter = waiter;
    routine.WaitsFor = Reason.For;
    routine.SinceFrame = Time::FrameCount();
    // Seconds(0.5f) at 10.0 is due from 10.49999. NextFrame is due at once by the clock, so the
    // frame count alone holds it back.
    routine.Until = ClockFor(Reason.For) + Reason.Duration - ROUNDING;
}

RoutineHandle::RoutineHandle(RunningRoutine& routine) : m_routine(routine) {}

bool RoutineHandle::IsRunning() const {
    return m_routine && !m_routine->Ended;
}

void RoutineHandle::Stop() {
    if (m_routine) {
        m_routine->Ended = true;
    }
}

RoutineScheduler::RoutineScheduler() = default;
RoutineScheduler::~RoutineScheduler() = default;

RoutineHandle RoutineScheduler::Start(const Component& owner, Routine routine) {
    // Each entry has its own allocation, so this reference holds even if the routine starts others
    // and the vector grows.
    RunningRoutine& running = *m_routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
    running.Waiter = running.Outermost.m_handle;
    // Must precede Resume, since the first wait writes through Running.
    running.Waiter.promise().Running = &running;
    Resume(running);
    return RoutineHandle(running);
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (const auto& routine : m_routines) {
        routine->Ended |= routine->Owner == &owner;
    }
}

template <class Predicate> void RoutineScheduler::ResumeWhere(Predicate isDue) {
    // By index, and only as far as the list went: a routine may start others.
    for (std::size_t i = 0, count = m_routines.size(); i < count; ++i) {
        if (RunningRoutine& routine = *m_routines[i]; !routine.Ended && isDue(routine)) {
            Resume(routine);
        }
    }
}

void RoutineScheduler::ResumeTimed() {
    ResumeWhere([](const RunningRoutine& routine) {
        const bool timed = routine.WaitsFor == Wait::Kind::GameTime || routine.WaitsFor == Wait::Kind::RealTime;
        return timed && Time::FrameCount() > routine.SinceFrame && ClockFor(routine.WaitsFor) >= routine.Until;
    });
}

void RoutineScheduler::ResumeWaitingFor(Wait::Kind moment) {
    ResumeWhere([moment](const RunningRoutine& routine) { return routine.WaitsFor == moment; });
}

void RoutineScheduler::Sweep() {
    std::erase_if(m_routines, [](const auto& routine) { return routine->Ended; });
}

void RoutineScheduler::Resume(RunningRoutine& routine) {
    routine.Waiter.resume();
    if (routine.Outermost.m_handle.done()) {
        routine.Ended = true;
        // Rethrows what escaped the outermost routine, so that the guard deals with it here.
        Log::Guarded("a routine", [&] { routine.Outermost.await_resume(); });
    }
}

} // namespace tussel
