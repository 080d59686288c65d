/*
 * Runs children on separate stacks and works out one result from their separate statuses. The
 * first family starts all children in order and differs only in how OverrideStatus combines the
 * recorded statuses. The second keeps one current child and, between OnReevaluationStarted and
 * OnReevaluationEnded, decides whether to interrupt it for another. Both rely on the start and end
 * reports for each child to keep their position and statuses right, and OnEnd clears these for the
 * next run.
 */
#pragma once

/// Composites that give each child a stack of its own.

#include "sim/systems/trees/tree_runner.h"

#include <algorithm>

namespace tussel::tree_tasks {

/// Starts every child at once.
class AllAtOnce : public TreeComposite {
public:
    void OnAwake() override { m_statuses.assign(Children.size(), Inactive); }
    bool CanRunParallelChildren() const override { return true; }
    // The number started is also the index of the next child to start, which holds because
    // children start in index order.
    int CurrentChildIndex() const override { return m_started; }
    bool CanExecute() override { return m_started < ChildCount(); }
    void OnParallelChildStarted(int child) override {
        ++m_started;
        m_statuses[child] = Running;
    }
    void OnParallelChildExecuted(int child, TreeStatus status) override { m_statuses[child] = status; }
    void RewindTo(int) override { OnEnd(); }
    void OnEnd() override {
        m_started = 0;
        std::ranges::fill(m_statuses, Inactive);
    }

protected:
    std::span<const TreeStatus> StartedChildren() const { return std::span(m_statuses).first(m_started); }

    TreeStatus EndOnFirst(TreeStatus ending, TreeStatus otherwise) const {
        // The ending result wins even while others run: for Parallel, Success, Failure and Running
        // give Failure. Success and Running give Running, and the fallback applies once no child
        // runs. With no children at all, the fallback is the result.
        if (std::ranges::count(m_statuses, ending) > 0) {
            return ending;
        }
        return std::ranges::count(m_statuses, Running) > 0 ? Running : otherwise;
    }

private:
    int m_started = 0;
    std::vector<TreeStatus> m_statuses;
};

class Parallel final : public AllAtOnce {
public:
    TreeStatus OverrideStatus(TreeStatus) const override { return EndOnFirst(Failure, Success); }
};

class ParallelSelector final : public AllAtOnce {
public:
    TreeStatus OverrideStatus(TreeStatus) const override { return EndOnFirst(Success, Failure); }
};

/// Ends with the first child that ends.
class ParallelComplete final : public AllAtOnce {
public:
    TreeStatus OverrideStatus(TreeStatus) const override {
        // If several children have finished by the time of this check, the lowest index decides:
        // Running, Failure, Success gives Failure.
        for (TreeStatus status : StartedChildren()) {
            if (status == Success || status == Failure) {
                return status;
            }
        }
        return StartedChildren().empty() ? Success : Running;
    }
};

/// Runs one child, and asks on every tick whether another should take over.
class Reconsidering : public TreeComposite {
public:
    bool CanRunParallelChildren() const override { return true; }
    bool CanReevaluate() const override { return true; }
    int CurrentChildIndex() const override { return m_current; }
    TreeStatus OverrideStatus(TreeStatus) const override { return m_status; }
    void RewindTo(int childIndex) override {
        m_current = childIndex;
        m_status = Inactive;
    }
    void OnEnd() override { RewindTo(0); }

protected:
    // Inactive and Failure are left out because in both cases another child may still be started.
    bool IsSettled() const { return m_status == Success || m_status == Running; }
    void InterruptChild(int child) {
        // The check lets callers pass a position that names no child, such as -1 when nothing has
        // been started.
        if (child >= 0 && child < ChildCount()) {
            Owner->Runner()->Interrupt(*Owner, *Children[child], *this);
        }
    }

    int m_current = 0;
    TreeStatus m_status = Inactive;
};

class UtilitySelector final : public Reconsidering {
public:
    void OnStart() override {
        m_available.clear();
        for (int child = 0; child < ChildCount(); ++child) {
            m_available.push_back(child);
        }
        ChooseMostUseful();
    }
    // A failed child leaves the status at Failure, which lets the next candidate start. Once all
    // have failed, the empty list stops the search and Failure remains as the result. No child
    // starts during a reevaluation.
    bool CanExecute() override { return !IsSettled() && !m_reevaluating && !m_available.empty(); }
    void OnParallelChildStarted(int) override { m_status = Running; }
    void OnParallelChildExecuted(int child, TreeStatus status) override {
        if (status == Success || status == Failure) {
            m_status = status;
        }
        if (status == Failure) {
            // A failed child is out of the running until OnStart refills the list, so reevaluation
            // cannot choose it again.
            std::erase(m_available, child);
            ChooseMostUseful();
        }
    }
    bool OnReevaluationStarted() override {
        m_reevaluating = m_status != Inactive;
        return m_reevaluating;
    }
    void OnReevaluationEnded(TreeStatus) override {
        m_reevaluating = false;
        const int previous = m_current;
        ChooseMostUseful();
        if (m_current != previous) {
            InterruptChild(previous);
            // Set after the interruption, so that a status reported for the old child cannot
            // remain and keep CanExecute from starting the new one.
            m_status = Inactive;
        }
    }

private:
    void ChooseMostUseful() {
        float highest = std::numeric_limits<float>::lowest();
        for (int child : m_available) {
            // The strict comparison gives ties to the earlier child: 0.2, 0.7 and 0.7 choose index
            // 1. If no child is available, the current index stays as it was.
            if (const float utility = Children[child]->GetUtility(); utility > highest) {
                highest = utility;
                m_current = child;
            }
        }
    }

    std::vector<int> m_available;
    bool m_reevaluating = false;
};

/// A selector that tries the children before the running one again on every tick.
class SelectorEvaluator final : public Reconsidering {
public:
    // During a reevaluation only the children before the running one are tried. If child 2 is
    // running, the stored Next is 3, so the limit is 2 and children 0 and 1 get their turn.
    bool CanExecute() override { return !IsSettled() && m_current < (m_stored ? m_stored->Next - 1 : ChildCount()); }
    void OnParallelChildStarted(int) override {
        ++m_current;
        m_status = Running;
    }
    void OnParallelChildExecuted(int child, TreeStatus status) override {
        if (status == Success || status == Failure) {
            m_status = status;
        } else if (status == Inactive && Children[child]->Disabled) {
            // A disabled child reports Inactive. Counting that as Failure moves the search on to
            // the next child.
            m_status = Failure;
        }
    }
    bool OnReevaluationStarted() override {
        if (m_status == Inactive) {
            return false;
        }
        // The position and status are saved first because RewindTo overwrites both.
        m_stored = Progress{m_current, m_status};
        RewindTo(0);
        return true;
    }
    void OnReevaluationEnded(TreeStatus) override {
        // The run's own result says Running for any child whose stack has closed, so it cannot tell who won.
        if (IsSettled()) {
            // An earlier child has succeeded or is running, so it takes over and the one that ran
            // before is stopped.
            InterruptChild(m_stored->Next - 1);
        } else {
            // No earlier child took over, so the saved position and status return and the running
            // child carries on undisturbed.
            m_current = m_stored->Next;
            m_status = m_stored->Status;
        }
        m_stored.reset();
    }

private:
    struct Progress {
        int Next;
        TreeStatus Status;
    };

    std::optional<Progress> m_stored;
};

} // namespace tussel::tree_tasks
