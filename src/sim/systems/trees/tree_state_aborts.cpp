// Conditional aborts: a finished conditional is watched, and a change in its result unwinds the running branch.

#include "sim/systems/trees/tree_state.h"

#include <algorithm>

namespace tussel {

// Carries a finished conditional from being watched to aborting the branch it overrules.
// WatchConditional records its result, and HandOverWatches moves the watch to an outer composite
// once the inner one has finished. ReevaluateConditionalTasks tests the watches again and, on a
// changed result, unwinds the stacks, drops and narrows other watches and rewinds the parents, in
// that order. Tasks are pre-order indexes, so ancestry is a range check: FindLCA climbs from b
// until the range holds a, at the root at the latest.
int TreeState::FindLCA(int a, int b) const {
    while (!IsWithin(a, b)) {
        b = m_nodes[b].Parent;
    }
    return b;
}

// The task must have a nearest composite, as the abort type is read from it. A conditional that
// finishes again overwrites its entry in place, so it has one watch at most and keeps its position
// among the others.
void TreeState::WatchConditional(int task, TreeStatus status) {
    const int composite = m_nodes[task].NearestComposite;
    const TreeAbortType type = Composite(composite).AbortType;
    // Under LowerPriority a conditional does not abort its own composite, so its entry rests until
    // HandOverWatches gives it one further up.
    const bool rests = type == TreeAbortType::LowerPriority;
    const auto found = std::ranges::find(m_watches, task, &ConditionalReevaluate::Index);
    ConditionalReevaluate& watch = found == m_watches.end() ? m_watches.emplace_back() : *found;
    watch = {task, status, rests ? NONE : composite};
    m_nodes[task].Task->NodeData.IsReevaluating = !rests;
}

/// The lower-priority conditionals of a finished composite go on to watch the branch of the composite above it.
void TreeState::HandOverWatches(int composite, int stack) {
    const TreeAbortType type = Composite(composite).AbortType;
    const int above = m_nodes[composite].NearestComposite;
    const bool watchesOnward = type == TreeAbortType::LowerPriority || type == TreeAbortType::Both;
    if (!watchesOnward || Top(stack) == NONE || (above != NONE && Composite(above).CanRunParallelChildren())) {
        RemoveChildConditionalReevaluate(composite);
        return;
    }
    for (ConditionalReevaluate& watch : m_watches) {
        const Node& conditional = m_nodes[watch.Index];
        // The first test finds watches aimed at this composite, including those handed up from
        // deeper ones; the second wakes its own resting conditionals. With no composite above, the
        // entries stay in the list but rest.
        if (watch.CompositeIndex == composite || (above != NONE && conditional.NearestComposite == composite)) {
            watch.CompositeIndex = above;
            conditional.Task->NodeData.IsReevaluating = above != NONE;
        }
    }
}

void TreeState::RemoveChildConditionalReevaluate(int composite) {
    // Backwards, because erasing an entry shifts those behind it.
    for (int i = static_cast<int>(m_watches.size()) - 1; i >= 0; --i) {
        if (m_watches[i].CompositeIndex == composite) {
            RemoveWatch(i);
        }
    }
}

void TreeState::RemoveWatch(int position) {
    m_nodes[m_watches[position].Index].Task->NodeData.IsReevaluating = false;
    m_watches.erase(m_watches.begin() + position);
}

void TreeState::ReevaluateConditionalTasks() {
    for (int i = 0; i < std::ssize(m_watches) && IsTickAlive(); ++i) {
        // A copy, since the unwinding below can change or erase the entry.
        const auto [conditional, lastStatus, composite] = m_watches[i];
        if (composite == NONE) {
            continue;
        }
        TreeTask& task = *m_nodes[conditional].Task;
        const TreeStatus status = task.OnUpdate();
        if (status == lastStatus) {
            continue;
        }
        if (m_instance.LogTaskChanges) {
            Log::Info("{}: {}: Conditional abort with task {} because of conditional task {} with status {}", LogTime(),
                      m_instance.ToString(), Describe(m_nodes[conditional].NearestComposite), Describe(conditional),
                      EnumName(status));
        }
        UnwindBranches(conditional, composite);
        // This includes the entry just tested: the conditional runs again after the rewind and can
        // then be watched afresh.
        for (int later = static_cast<int>(m_watches.size()) - 1; later >= i; --later) {
            if (IsWithin(m_watches[later].Index, composite)) {
                RemoveWatch(later);
            }
        }
        NarrowEarlierWatches(i, conditional, composite);
        RewindParents(conditional, composite);
        task.NodeData.InterruptTime = m_runner.Time.RealtimeSinceStartup;
    }
}

void TreeState::UnwindBranches(int conditional, int composite) {
    // From the last stack down, so that closing one leaves the positions still to be visited
    // unchanged.
    for (int stack = StackCount() - 1; stack >= 0; --stack) {
        int top = Top(stack);
        if (top == NONE) {
            continue;
        }
        const int fork = FindLCA(conditional, top);
        if (!IsWithin(fork, composite)) {
            continue;
        }
        // The fork itself stays active. A pop that opens or closes a stack ends the walk, because
        // this position may then mean another stack.
        for (const int stacks = StackCount(); top != fork && StackCount() == stacks; top = m_nodes[top].Parent) {
            m_nodes[top].Task->OnConditionalAbort();
            TreeStatus status = TreeStatus::Failure;
            PopTask(top, stack, status, {.PopChildren = false});
        }
    }
}

/// The conditional's earlier siblings are back inside a running branch, and watch no more than that.
void TreeState::NarrowEarlierWatches(int position, int conditional, int composite) {
    const int nearest = m_nodes[conditional].NearestComposite;
    // The unwinding may have shortened the list below the old position, hence the minimum.
    for (int i = std::min(position, static_cast<int>(m_watches.size())) - 1; i >= 0; --i) {
        ConditionalReevaluate& watch = m_watches[i];
        if (m_nodes[watch.Index].NearestComposite != nearest) {
            continue;
        }
        if (Composite(nearest).AbortType == TreeAbortType::LowerPriority) {
            watch.CompositeIndex = NONE;
            m_nodes[watch.Index].Task->NodeData.IsReevaluating = false;
        } else if (const int inner = FirstCompositeToward(composite, watch.Index); inner != NONE) {
            watch.CompositeIndex = inner;
        }
    }
}

int TreeState::FirstCompositeToward(int composite, int conditional) const {
    for (int task : Children(composite)) {
        if (task == conditional || !IsWithin(conditional, task)) {
            continue;
        }
        // Looks through decorators. With Selector 0 over Inverter 1 over Sequence 2 over
        // conditionals 3 and 4, an abort by 4 up to 0 narrows the watch of 3 from 0 to 2.
        while (!m_nodes[task].IsComposite && m_nodes[task].ChildCount > 0) {
            task = Children(task).front();
        }
        return m_nodes[task].IsComposite ? task : NONE;
    }
    return NONE;
}

/// Points every parent from the composite down at the branch that leads to the conditional.
void TreeState::RewindParents(int conditional, int composite) {
    m_abortPath.clear();
    for (int task = m_nodes[conditional].Parent; task != composite && task != NONE; task = m_nodes[task].Parent) {
        m_abortPath.push_back(task);
    }
    // A conditional directly under the composite has no parents in between, so the composite
    // itself becomes the path and the loop points it at the conditional.
    if (m_abortPath.empty()) {
        m_abortPath.push_back(composite);
    }
    m_nodes[composite].AsParent->RewindTo(m_nodes[m_abortPath.back()].PositionInParent);
    // The path was gathered from the bottom up, so walking it backwards goes from the outermost
    // parent to the one that holds the conditional.
    for (std::size_t i = m_abortPath.size(); i-- > 0;) {
        const int next = i == 0 ? conditional : m_abortPath[i - 1];
        m_nodes[m_abortPath[i]].AsParent->RewindTo(m_nodes[next].PositionInParent);
    }
}

} // namespace tussel
