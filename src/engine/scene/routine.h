#pragma once

#include "base/weak_handle.h"

#include <coroutine>
#include <exception>
#include <utility>

namespace tussel {

struct RunningRoutine;

/// What a routine can wait for: `co_await Wait::Seconds(0.5f);`
struct Wait {
    enum class Kind { GameTime, RealTime, FixedStep, EndOfFrame };

    static Wait NextFrame() { return {Kind::GameTime}; }
    /// Both last until the next frame at the least.
    static Wait Seconds(float seconds) { return {Kind::GameTime, seconds}; }
    static Wait RealSeconds(float seconds) { return {Kind::RealTime, seconds}; }
    static Wait FixedStep() { return {Kind::FixedStep}; }
    /// After drawing, before destruction.
    static Wait EndOfFrame() { return {Kind::EndOfFrame}; }

    Kind For;
    float Duration = 0;
};

/// A function that waits across frames. It does nothing until it is given to Component::StartRoutine, or is awaited
/// by another routine. Take arguments by value: a reference dangles after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : m_handle(handle) {}
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, nullptr)) {}
    ~Routine() {
        if (m_handle) {
            m_handle.destroy();
        }
    }

    // Awaiting a routine runs it to its end as part of the awaiting one.
    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) const;
    void await_resume() const;

private:
    friend class RoutineScheduler;
    Handle m_handle;
};

struct Routine::promise_type {
    struct Waiting {
        Wait Reason;

        bool await_ready() const { return false; }
        void await_suspend(Handle waiter) const;
        void await_resume() const {}
    };

    struct BackToCaller {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept { return finished.promise().Caller; }
        void await_resume() const noexcept {}
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    BackToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { Failure = std::current_exception(); }
    Waiting await_transform(Wait wait) const { return {wait}; }
    Routine await_transform(Routine routine) const { return routine; }

    RunningRoutine* Running = nullptr;
    std::coroutine_handle<> Caller = std::noop_coroutine();
    std::exception_ptr Failure;
};

/// Refers to a started routine. Dropping it does not stop the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RunningRoutine& routine);

    bool IsRunning() const;
    /// A routine that stops itself goes on to its next wait, and no further.
    void Stop();

private:
    WeakHandle<RunningRoutine> m_routine;
};

} // namespace tussel
