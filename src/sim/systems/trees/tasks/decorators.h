/*
 * Wraps a single child to repeat it, guard it, cut it short or change its result. The wrappers
 * share one pattern: OnChildExecuted records the child's result, CanExecute reads that record to
 * decide whether the child may run, and OnEnd clears it for the next start. Decorate,
 * OverrideStatus and StatusWhenInterrupted then shape what the parent sees. TaskGuard departs from
 * this by tracking child starts and sharing counts with linked guards.
 */
#pragma once

/// Parents of one child, which change its result or decide whether it runs.

#include "sim/systems/trees/tree_runner.h"

namespace tussel::tree_tasks {

/// Runs the child to its end, once.
class RunOnce : public TreeDecorator {
public:
    // Inactive admits the first run. Success or Failure then blocks another until OnEnd puts the
    // status back.
    bool CanExecute() override { return m_status == Inactive || m_status == Running; }
    void OnChildExecuted(TreeStatus status) override { m_status = status; }
    void OnEnd() override { m_status = Inactive; }

protected:
    TreeStatus m_status = Inactive;
};

// The template arguments are the results to report for Success and for Failure. Inverter, for
// example, turns Success into Failure and the reverse.
template <TreeStatus FOR_SUCCESS, TreeStatus FOR_FAILURE> class MapResult final : public RunOnce {
public:
    TreeStatus Decorate(TreeStatus status) const override {
        // Some results map both outcomes alike.
        // NOLINTBEGIN(bugprone-branch-clone)
        switch (status) {
        case Success: return FOR_SUCCESS;
        case Failure: return FOR_FAILURE;
        // Statuses that are not outcomes, such as Running, must pass unchanged, or an unfinished
        // child would look finished.
        default: return status;
        }
        // NOLINTEND(bugprone-branch-clone)
    }
};

using Inverter = MapResult<Failure, Success>;
using ReturnSuccess = MapResult<Success, Success>;
using ReturnFailure = MapResult<Failure, Failure>;

template <TreeStatus REPEATED> class RepeatWhile final : public RunOnce {
public:
    // Inactive admits the first run, and after that only the repeated result does. UntilSuccess
    // therefore runs again after Failure and stops on Success.
    bool CanExecute() override { return m_status == Inactive || m_status == REPEATED; }
};

using UntilSuccess = RepeatWhile<Failure>;
using UntilFailure = RepeatWhile<Success>;

class Repeater final : public RunOnce {
public:
    TreeSlot<std::int32_t> Count{1};
    TreeSlot<bool> RepeatForever;
    TreeSlot<bool> EndOnFailure;

    TreeFields Fields() override {
        return {{"count", Count}, {"repeatForever", RepeatForever}, {"endOnFailure", EndOnFailure}};
    }
    bool CanExecute() override {
        // With a count of 3 the child runs at execution counts 0, 1 and 2. A count of 0 never runs
        // it unless RepeatForever is set. EndOnFailure overrides both the count and RepeatForever.
        return (*RepeatForever || m_executionCount < *Count) && !(*EndOnFailure && m_status == Failure);
    }
    void OnChildExecuted(TreeStatus status) override {
        ++m_executionCount;
        m_status = status;
    }
    void OnEnd() override {
        m_executionCount = 0;
        m_status = Inactive;
    }
    void OnReset() override {
        Count = {};
        EndOnFailure = TreeSlot(true);
    }

private:
    // The counter also advances under RepeatForever, where 64 bits leave it room far beyond the
    // range of Count.
    std::int64_t m_executionCount = 0;
};

/// Marks a branch that PerformInterruption can end.
class Interrupt final : public RunOnce {
public:
    static constexpr std::string_view LINK_TYPE = "Interrupt";

    void DoInterrupt(TreeStatus status) {
        // The result has to be stored before the runner is called, so that StatusWhenInterrupted
        // already returns it while the branch is being ended.
        m_interruptStatus = status;
        Owner->Runner()->Interrupt(*Owner, *this);
    }
    TreeStatus StatusWhenInterrupted() const override { return m_interruptStatus; }
    void OnEnd() override {
        // Failure is the result for an interruption that does not come through DoInterrupt, so a
        // requested result must not outlast this run.
        m_interruptStatus = Failure;
        m_status = Inactive;
    }

private:
    TreeStatus m_interruptStatus = Failure;
};

/// A semaphore: limits how many of the linked branches run at once.
class TaskGuard final : public TreeDecorator {
public:
    static constexpr std::string_view LINK_TYPE = "TaskGuard";

    TreeSlot<std::int32_t> MaxTaskAccessCount;
    std::vector<TaskGuard*> LinkedTaskGuards;
    TreeSlot<bool> WaitUntilTaskAvailable;

    TreeFields Fields() override {
        return {{"maxTaskAccessCount", MaxTaskAccessCount},
                {"linkedTaskGuards", LinkedTaskGuards},
                {"waitUntilTaskAvailable", WaitUntilTaskAvailable}};
    }
    // The executing flag stays set after the child finishes, until OnEnd, so the child runs once
    // per start and its place stays taken for that long.
    bool CanExecute() override { return m_executingTasks < *MaxTaskAccessCount && !m_executing; }
    void OnChildStarted() override {
        m_executing = true;
        CountEverywhere(1);
    }
    TreeStatus OverrideStatus(TreeStatus status) const override {
        // A guard that did not get in reports Running if it is to wait, which keeps it alive to
        // try again. Otherwise the incoming status stands.
        return !m_executing && *WaitUntilTaskAvailable ? Running : status;
    }
    void OnEnd() override {
        // Only a guard that took a place gives one back. Without this test, a guard that ended
        // while waiting would lower the counts and let too many branches in.
        if (std::exchange(m_executing, false)) {
            CountEverywhere(-1);
        }
    }
    void OnReset() override {
        MaxTaskAccessCount = {};
        LinkedTaskGuards.clear();
        WaitUntilTaskAvailable = TreeSlot(true);
    }

private:
    // Each guard keeps its own copy of the count. If A and B list each other with a maximum of 1,
    // a start in A raises both counts to 1 and B is held back. Links work in one direction, so
    // both must list each other, and a guard listed twice would be counted twice.
    void CountEverywhere(int change) {
        m_executingTasks += change;
        for (TaskGuard* guard : LinkedTaskGuards) {
            guard->m_executingTasks += change;
        }
    }

    int m_executingTasks = 0;
    bool m_executing = false;
};

/// Runs the child if a conditional of its own holds and, with Reevaluate, only for as long as it does.
class ConditionalEvaluator final : public RunOnce {
public:
    TreeSlot<bool> Reevaluate;
    std::unique_ptr<TreeConditional> ConditionalTask;

    TreeFields Fields() override { return {{"reevaluate", Reevaluate}, {"conditionalTask", ConditionalTask}}; }
    void OnAwake() override {
        if (ConditionalTask) {
            // The conditional is held in a field and not in the list of children, so its owner is
            // set here, before its OnAwake can need it.
            ConditionalTask->Owner = Owner;
            ConditionalTask->OnAwake();
        }
    }
    void OnStart() override {
        if (ConditionalTask) {
            ConditionalTask->OnStart();
        }
    }
    bool CanExecute() override {
        // The condition is tested on the first call after a start. Later calls reuse the answer,
        // which only another OnUpdate changes.
        if (!std::exchange(m_hasChecked, true)) {
            OnUpdate();
        }
        return !m_hasFailed && RunOnce::CanExecute();
    }
    bool CanReevaluate() const override { return *Reevaluate; }
    TreeStatus OnUpdate() override {
        const TreeStatus status = ConditionalTask ? ConditionalTask->OnUpdate() : Failure;
        // Only Failure counts as not holding, and a missing conditional counts as Failure.
        m_hasFailed = status == Failure;
        return status;
    }
    TreeStatus StatusWhenInterrupted() const override { return Failure; }
    // If the condition fails, the child may never have run, so the failure has to be supplied
    // here.
    TreeStatus OverrideStatus(TreeStatus status) const override { return m_hasFailed ? Failure : status; }
    void OnEnd() override {
        m_status = Inactive;
        m_hasChecked = false;
        m_hasFailed = false;
        if (ConditionalTask) {
            ConditionalTask->OnEnd();
        }
    }
    void OnReset() override { ConditionalTask.reset(); }

private:
    bool m_hasChecked = false;
    bool m_hasFailed = false;
};

} // namespace tussel::tree_tasks
