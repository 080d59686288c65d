/*
 * Steps a tree through stacks of task indexes into m_nodes, where stack 0 carries the root and
 * every child of a parallel parent gets a stack of its own. Tick re-evaluates parents and
 * conditionals, then runs the top task of each stack. RunTask pushes a task, updates it or runs
 * its children, and pops it with the result, from which the parent's hooks choose the next child.
 * Hooks may remove stacks, stop the tree or restart it, so stack counts are checked again after
 * calls and m_run is compared with m_tickedRun. The template arguments carry hooks already looked
 * up.
 */
#include "sim/systems/trees/tree_state.h"

#include "sim/systems/trees/tasks/composites.h"
#include "sim/systems/trees/tasks/decorators.h"
#include "sim/systems/trees/tree_error.h"

#include <algorithm>

namespace tussel {

using enum TreeStatus;

namespace {

/// A parent's hooks: called directly on a task whose class is exactly T, or through the vtable for T = TreeParentTask.
template <class T> struct ParentHooks {
    // A qualified call such as T::OnStart() bypasses the vtable and would miss the overrides of a
    // class derived from T, so a node's Kind may name a class only for objects of exactly that
    // class.
    static constexpr bool EXACT = !std::is_same_v<T, TreeParentTask>;

    static void OnStart(TreeParentTask& parent) {
        if constexpr (EXACT) {
            static_cast<T&>(parent).T::OnStart();
        } else {
            parent.OnStart();
        }
    }
    static void OnEnd(TreeParentTask& parent) {
        if constexpr (EXACT) {
            static_cast<T&>(parent).T::OnEnd();
        } else {
            parent.OnEnd();
        }
    }
    static bool CanExecute(TreeParentTask& parent) {
        if constexpr (EXACT) {
            return static_cast<T&>(parent).T::CanExecute();
        } else {
            return parent.CanExecute();
        }
    }
    static int CurrentChildIndex(const TreeParentTask& parent) {
        if constexpr (EXACT) {
            return static_cast<const T&>(parent).T::CurrentChildIndex();
        } else {
            return parent.CurrentChildIndex();
        }
    }
    static void OnChildStarted(TreeParentTask& parent) {
        if constexpr (EXACT) {
            static_cast<T&>(parent).T::OnChildStarted();
        } else {
            parent.OnChildStarted();
        }
    }
    static void OnChildExecuted(TreeParentTask& parent, TreeStatus status) {
        if constexpr (EXACT) {
            static_cast<T&>(parent).T::OnChildExecuted(status);
        } else {
            parent.OnChildExecuted(status);
        }
    }
    static TreeStatus Decorate(const TreeParentTask& parent, TreeStatus status) {
        if constexpr (EXACT) {
            return static_cast<const T&>(parent).T::Decorate(status);
        } else {
            return parent.Decorate(status);
        }
    }
    static TreeStatus OverrideStatus(const TreeParentTask& parent, TreeStatus status) {
        if constexpr (EXACT) {
            return static_cast<const T&>(parent).T::OverrideStatus(status);
        } else {
            return parent.OverrideStatus(status);
        }
    }
    static bool CanRunParallelChildren(const TreeParentTask& parent) {
        if constexpr (EXACT) {
            return static_cast<const T&>(parent).T::CanRunParallelChildren();
        } else {
            return parent.CanRunParallelChildren();
        }
    }
    static bool CanReevaluate(const TreeParentTask& parent) {
        if constexpr (EXACT) {
            return static_cast<const T&>(parent).T::CanReevaluate();
        } else {
            return parent.CanReevaluate();
        }
    }
};

/// The hooks of a task that is no parent.
struct LeafHooks {};

/// Calls `visit` with the hooks of the kind and the arguments, which are passed by value so that nothing has to be kept
/// in memory for the call.
template <class Visit, class... Args>
[[gnu::always_inline]] inline decltype(auto) WithHooks(KnownParent kind, Visit&& visit, Args... args) {
    using namespace tree_tasks;
    switch (kind) {
    case KnownParent::Sequence: return visit(ParentHooks<Sequence>{}, args...);
    case KnownParent::Selector: return visit(ParentHooks<Selector>{}, args...);
    case KnownParent::Inverter: return visit(ParentHooks<Inverter>{}, args...);
    case KnownParent::ReturnSuccess: return visit(ParentHooks<ReturnSuccess>{}, args...);
    case KnownParent::Repeater: return visit(ParentHooks<Repeater>{}, args...);
    case KnownParent::None: break;
    }
    return visit(ParentHooks<TreeParentTask>{}, args...);
}

/// A task's own hooks, looked up once for a push, a run or a pop.
template <class Visit> decltype(auto) WithOwnHooks(bool isParent, KnownParent kind, Visit&& visit) {
    if (!isParent) {
        return visit(LeafHooks{});
    }
    return WithHooks(kind, visit);
}

} // namespace

void TreeState::Tick() {
    m_tickedRun = m_run;
    m_executionCount = 0;
    m_restartedInTick = false;
    // Parents come before the stacks because an interruption they cause is only marked on a stack
    // here, and is carried out by TickStack later in this same tick.
    ReevaluateParentTasks();
    ReevaluateConditionalTasks();
    // From the last stack down: removing the current stack shifts only those after it, which have
    // had their turn.
    for (int stack = StackCount() - 1; stack >= 0 && IsTickAlive(); --stack) {
        TickStack(stack);
    }
}

// Take a Sequence of instant children A and B, and the stack [Sequence, A]. A succeeds and is
// popped, the Sequence is now on top and runs B, and if B succeeds too the Sequence itself is
// popped. If B returns Running instead, it stays on top and the loop ends.
void TreeState::TickStack(int stack) {
    TreeStatus status = UnwindInterruption(stack);
    // A task that is on top again without having pushed a child waits for the next tick.
    int last = NONE;
    while (status != Running && Top(stack) != NONE && Top(stack) != last && IsTickAlive()) {
        last = Top(stack);
        status = RunTask(last, stack, status);
    }
}

TreeStatus TreeState::UnwindInterruption(int stack) {
    TreeStatus status = Inactive;
    if (stack >= StackCount() || m_stacks[stack].InterruptionIndex == NONE) {
        return status;
    }
    // Cleared before the unwinding, so that the request is carried out once. With the stack [0, 1,
    // 3, 5] and target 1, tasks 5 and 3 are popped first, then 1 with its StatusWhenInterrupted if
    // it is a parent, and 0 is left on top.
    const int target = std::exchange(m_stacks[stack].InterruptionIndex, NONE);
    for (auto left = m_stacks[stack].Tasks.size(); left > 0 && Top(stack) != target; --left) {
        PopTask(Top(stack), stack, status, {});
    }
    // The target is missing from a stack on which one of its parallel children runs. Such a stack
    // has been unwound completely by now, and there is no target on it to pop.
    if (Top(stack) == target) {
        if (const TreeParentTask* parent = m_nodes[target].AsParent) {
            status = parent->StatusWhenInterrupted();
        }
        PopTask(target, stack, status, {});
    }
    return status;
}

void TreeState::ReevaluateParentTasks() {
    for (auto i = std::ssize(m_reevaluatedParents) - 1; i >= 0 && IsTickAlive(); --i) {
        if (i >= std::ssize(m_reevaluatedParents)) {
            continue;
        }
        const int index = m_reevaluatedParents[i];
        TreeParentTask& parent = *m_nodes[index].AsParent;
        if (!m_nodes[index].IsComposite) {
            if (parent.OnUpdate() == Failure) {
                Interrupt(parent, parent);
            }
        } else if (parent.OnReevaluationStarted()) {
            parent.OnReevaluationEnded(RunParentTask(index, 0, Inactive));
        }
    }
}

TreeStatus TreeState::RunTask(int task, int stack, TreeStatus status) {
    // void means that the parent's class is not known here, so TellParent looks its hooks up from
    // the node when the task is popped.
    return RunTask<void>(task, stack, status);
}

// The step of a leaf is most of what a tree does, so it is written out in the loop of its parent; a parent's step is
// a call of its own.
template <class ParentHooks> inline TreeStatus TreeState::RunTask(int task, int stack, TreeStatus status) {
    if (!m_nodes[task].AsParent) {
        return RunTask<ParentHooks, LeafHooks>(task, stack, status);
    }
    return WithHooks(
        m_nodes[task].Kind,
        [this](auto hooks, int parent, int onStack, TreeStatus previous) {
            return this->RunParentStep<decltype(hooks)>(parent, onStack, previous);
        },
        task, stack, status);
}

/// The parent's own parent is looked up when it hears of the result, which keeps one copy of this step for each class
/// rather than one for each pair of classes.
template <class OwnHooks> TreeStatus TreeState::RunParentStep(int task, int stack, TreeStatus status) {
    return RunTask<void, OwnHooks>(task, stack, status);
}

template <class ParentHooks, class OwnHooks>
inline TreeStatus TreeState::RunTask(int task, int stack, TreeStatus status) {
    TreeTask& running = *m_nodes[task].Task;
    if (running.Disabled) [[unlikely]] {
        SkipDisabledTask(task, stack);
        return status;
    }
    if (!running.IsInstant && stack < StackCount()) {
        // A task that is not instant finished earlier but stayed on top of its stack; it is popped
        // now with the stored result, without another OnUpdate.
        if (const TreeStatus pending = m_stacks[stack].PendingStatus; pending == Failure || pending == Success) {
            status = pending;
            PopTask<ParentHooks, OwnHooks>(task, stack, status, {});
            return status;
        }
    }

    // Does nothing for a task already on top, so OnStart runs once while OnUpdate runs again each
    // time the task is stepped.
    PushTask<OwnHooks>(task, stack);
    // An OnStart that ended the run, or a breakpoint, stops the step before OnUpdate; Running
    // keeps the callers' loops from acting on a result that does not exist yet.
    if (m_runner.BreakpointTree || m_run != m_tickedRun) [[unlikely]] {
        return Running;
    }
    if constexpr (std::is_same_v<OwnHooks, LeafHooks>) {
        status = running.OnUpdate();
    } else {
        const TreeParentTask& parent = *m_nodes[task].AsParent;
        status = OwnHooks::OverrideStatus(parent, RunChildren<OwnHooks>(task, stack, status));
    }
    // Once the run has ended through a restart, the stacks belong to the new run, so the old
    // result must neither pop nor mark anything on them.
    if (status == Running || m_run != m_tickedRun) {
        return Running;
    }

    if (running.IsInstant) [[likely]] {
        PopTask<ParentHooks, OwnHooks>(task, stack, status, {});
    } else if (stack < StackCount()) {
        m_stacks[stack].PendingStatus = status;
    }
    return status;
}

[[gnu::noinline]] void TreeState::SkipDisabledTask(int task, int stack) {
    if (m_instance.LogTaskChanges) {
        LogChange("Skip", task, stack, " (task disabled)");
    }
    const Node& node = m_nodes[task];
    if (node.Parent == NONE) {
        return;
    }
    TreeParentTask& parent = *m_nodes[node.Parent].AsParent;
    if (parent.CanRunParallelChildren()) {
        parent.OnParallelChildExecuted(node.PositionInParent, Inactive);
        // RunChildren opened this stack for the child; as nothing was pushed onto it, no pop would
        // ever empty and remove it.
        RemoveStack(stack);
    } else {
        parent.OnChildExecuted(Inactive);
    }
}

TreeStatus TreeState::RunParentTask(int task, int stack, TreeStatus status) {
    return WithHooks(m_nodes[task].Kind, [&](auto hooks) { return RunChildren<decltype(hooks)>(task, stack, status); });
}

template <class Hooks> TreeStatus TreeState::RunChildren(int task, int stack, TreeStatus status) {
    TreeParentTask& parent = *m_nodes[task].AsParent;
    const bool isParallel = Hooks::CanRunParallelChildren(parent);
    if (isParallel && Hooks::OverrideStatus(parent, Running) == Running) {
        return status;
    }

    int previousChild = NONE;
    int countBeforeChild = NONE;
    TreeStatus childStatus = Inactive;
    // A sequential parent stops at the first child that is still Running, while a parallel one
    // goes on to start the rest. If child 0 of a Selector fails and child 1 returns Running, the
    // loop makes two rounds and returns Running.
    while (Hooks::CanExecute(parent) && (childStatus != Running || isParallel) && IsTickAlive()) {
        const int child = Hooks::CurrentChildIndex(parent);
        // The index comes from the parent's own hook and is used to read m_childIndexes below, so
        // a value outside 0 to ChildCount - 1 must stop here.
        if (child < 0 || child >= m_nodes[task].ChildCount) {
            throw TreeError(fmt::format("Task {} chose a child that it does not have.", Describe(task)));
        }
        if (MustYield(child == previousChild, m_executionCount != countBeforeChild)) {
            return Running;
        }
        if (isParallel) {
            stack = OpenStack();
            parent.OnParallelChildStarted(child);
        } else {
            Hooks::OnChildStarted(parent);
        }
        countBeforeChild = m_executionCount;
        // The child is a position within the parent, not a task index: with FirstChild at 4, child
        // 1 is the task stored in entry 5.
        status = RunTask<Hooks>(m_childIndexes[m_nodes[task].FirstChild + child], stack, status);
        childStatus = status;
        previousChild = child;
    }
    return status;
}

void TreeState::WarnOfExecutionLimit() const {
    Log::Warning(
        "{}: {}: More than the specified number of task executions per tick ({}) have executed, returning early.",
        LogTime(), m_instance.ToString(), m_runner.MaxTaskExecutionsPerTick);
}

void TreeState::PushTask(int task, int stack) {
    WithOwnHooks(m_nodes[task].AsParent, m_nodes[task].Kind,
                 [&](auto hooks) { PushTask<decltype(hooks)>(task, stack); });
}

template <class OwnHooks> inline void TreeState::PushTask(int task, int stack) {
    if (!IsEnabled() || stack >= StackCount()) {
        return;
    }
    Stack& onto = m_stacks[stack];
    if (!onto.Tasks.empty() && onto.Tasks.back() == task) {
        return;
    }
    onto.Tasks.push_back(task);
    onto.PendingStatus = Running;
    ++m_executionCount;

    TreeTask& pushed = *m_nodes[task].Task;
    pushed.NodeData.PushTime = m_runner.Time.RealtimeSinceStartup;
    pushed.NodeData.ExecutionStatus = Running;
    if (pushed.NodeData.IsBreakpoint || m_instance.LogTaskChanges) [[unlikely]] {
        ReportPush(task, stack);
    }
    if constexpr (std::is_same_v<OwnHooks, LeafHooks>) {
        pushed.OnStart();
    } else {
        TreeParentTask& parent = *m_nodes[task].AsParent;
        OwnHooks::OnStart(parent);
        if (OwnHooks::CanReevaluate(parent)) {
            m_reevaluatedParents.push_back(task);
        }
    }
}

[[gnu::noinline]] void TreeState::ReportPush(int task, int stack) {
    if (m_nodes[task].Task->NodeData.IsBreakpoint && m_runner.OnTaskBreakpoint) {
        // Set before the callback. RunTask tests it right after the push and holds back OnUpdate,
        // so the task has started but not yet updated while the breakpoint lasts.
        m_runner.BreakpointTree = &m_instance;
        m_runner.OnTaskBreakpoint();
    }
    if (m_instance.LogTaskChanges) {
        LogChange("Push", task, stack);
    }
}

void TreeState::PopTask(int task, int stack, TreeStatus& status, PopOptions options) {
    if (task != NONE) {
        WithOwnHooks(m_nodes[task].AsParent, m_nodes[task].Kind,
                     [&](auto hooks) { PopTask<void, decltype(hooks)>(task, stack, status, options); });
    }
}

template <class ParentHooks, class OwnHooks>
inline void TreeState::PopTask(int task, int stack, TreeStatus& status, PopOptions options) {
    if (!IsEnabled() || task == NONE || stack >= StackCount()) {
        return;
    }
    // Taken off the stack before any hook runs, so that a hook that stops the tree cannot end the
    // same task twice. A task that is not on top is left alone.
    if (Stack& from = m_stacks[stack]; !from.Tasks.empty() && from.Tasks.back() == task) {
        from.Tasks.pop_back();
        from.PendingStatus = Inactive;
    } else {
        return;
    }

    constexpr bool IS_LEAF = std::is_same_v<OwnHooks, LeafHooks>;
    TreeTask& popped = *m_nodes[task].Task;
    if constexpr (IS_LEAF) {
        popped.OnEnd();
    } else {
        OwnHooks::OnEnd(*m_nodes[task].AsParent);
    }
    popped.NodeData.PushTime = -1;
    popped.NodeData.PopTime = m_runner.Time.RealtimeSinceStartup;
    popped.NodeData.ExecutionStatus = status;
    if (m_instance.LogTaskChanges) [[unlikely]] {
        LogChange("Pop", task, stack, " with status ", EnumName(status));
    }

    TellParent<ParentHooks>(task, status);
    if constexpr (!IS_LEAF) {
        // Most trees have neither parents that run again every tick nor conditionals that abort.
        if (!m_reevaluatedParents.empty()) {
            std::erase(m_reevaluatedParents, task);
        }
        if (m_nodes[task].IsComposite && !m_watches.empty()) {
            HandOverWatches(task, stack);
        }
        // A leaf has nothing below it on other stacks.
        for (int other = StackCount() - 1; options.PopChildren && other > stack; --other) {
            // Children of a parallel parent that ends may still hold stacks after this one; each
            // is popped as Failure. PopChildren is off because this loop reaches those stacks
            // itself.
            if (Top(other) != task && IsWithin(Top(other), task)) {
                TreeStatus childStatus = Failure;
                PopStack(other, childStatus, {.PopChildren = false, .NotifyOnEmptyStack = options.NotifyOnEmptyStack});
            }
        }
    }
    if (stack < StackCount() && m_stacks[stack].Tasks.empty()) [[unlikely]] {
        OnStackEmptied(stack, status, options.NotifyOnEmptyStack);
    }
}

inline void TreeState::TellParent(int task, TreeStatus& status) {
    const int parent = m_nodes[task].Parent;
    if (parent != NONE) {
        status = WithHooks(
            m_nodes[parent].Kind,
            [this](auto hooks, int child, TreeStatus result) {
                return TellKnownParent<decltype(hooks)>(child, result);
            },
            task, status);
    }
}

template <class ParentHooks> inline void TreeState::TellParent(int task, TreeStatus& status) {
    if constexpr (!std::is_void_v<ParentHooks>) {
        // Unless a hook has set the tree up afresh: the parent at this place may then be of another class.
        if (m_run == m_tickedRun) [[likely]] {
            status = TellKnownParent<ParentHooks>(task, status);
            return;
        }
    }
    TellParent(task, status);
}

template <class ParentHooks> inline TreeStatus TreeState::TellKnownParent(int task, TreeStatus status) {
    const Node& node = m_nodes[task];
    if (node.IsConditional && Composite(node.NearestComposite).AbortType != TreeAbortType::None) [[unlikely]] {
        WatchConditional(task, status);
    }
    TreeParentTask& parent = *m_nodes[node.Parent].AsParent;
    if (ParentHooks::CanRunParallelChildren(parent)) {
        // Parallel children can end in any order, so the parent is told the child's position, and
        // the status goes back undecorated.
        parent.OnParallelChildExecuted(node.PositionInParent, status);
    } else {
        ParentHooks::OnChildExecuted(parent, status);
        return ParentHooks::Decorate(parent, status);
    }
    return status;
}

void TreeState::PopStack(int stack, TreeStatus& status, PopOptions options) {
    // The count is fixed at the start: emptying a stack above 0 removes it, and the index then
    // names the stack that moved into its place.
    for (auto left = stack < StackCount() ? m_stacks[stack].Tasks.size() : 0; left > 0; --left) {
        PopTask(Top(stack), stack, status, options);
    }
}

[[gnu::noinline]] void TreeState::OnStackEmptied(int stack, TreeStatus& status, bool notify) {
    if (stack > 0) {
        // A stack above 0 belonged to a parallel child. Running goes back instead of the result,
        // which the parent has already been told, so that TickStack ends its loop for this stack.
        RemoveStack(stack);
        status = Running;
        return;
    }
    // Stack 0 is empty, so the tree has completed. The result must reach DisableBehavior before
    // status is set to Inactive, or the instance would not record it.
    if (notify && m_instance.RestartWhenComplete) {
        Restart();
    } else if (notify) {
        m_runner.DisableBehavior(m_instance, false, status);
    }
    status = Inactive;
}

void TreeState::PopEverything(TreeStatus& status) {
    for (int stack = StackCount() - 1; stack >= 0; --stack) {
        // With NotifyOnEmptyStack on, emptying stack 0 would restart the tree or disable it again.
        // Popping the last task of stack 0 leaves status at Inactive; a stack already empty leaves
        // it alone.
        PopStack(stack, status, {.NotifyOnEmptyStack = false});
    }
    RemoveChildConditionalReevaluate(NONE);
}

void TreeState::Restart() {
    if (m_instance.LogTaskChanges) {
        Log::Info("{}: Restarting {}", LogTime(), m_instance.ToString());
    }
    RemoveChildConditionalReevaluate(NONE);
    if (m_instance.ResetValuesOnRestart) {
        m_instance.SaveResetValues();
    }
    ForEachTask(&TreeTask::OnBehaviorRestart);
    m_instance.OnBehaviorRestart.Invoke(m_instance);
    // The parents' loops of a tick go on after a restart, so a task that restarts its tree each time it runs would
    // keep its tick from ever ending: a second restart within one tick ends the tick's run.
    if (std::exchange(m_restartedInTick, true)) {
        // With m_tickedRun at 3, the first restart in a tick leaves m_run at 3. The second makes
        // it 4, and the comparisons in RunTask then return Running without touching the stacks.
        ++m_run;
    }
    PushRoot();
}

void TreeState::Interrupt(const TreeTask& task, TreeTask& interruptionTask) {
    const int target = task.ReferenceID;
    if (target < 0 || target >= std::ssize(m_nodes)) {
        return;
    }
    // Nothing is popped here: each stack whose top lies within the task is only marked, and
    // unwinds when it is next ticked. A task with parallel children can mark several stacks this
    // way.
    for (int stack = 0; stack < StackCount(); ++stack) {
        if (!IsWithin(Top(stack), target)) {
            continue;
        }
        m_stacks[stack].InterruptionIndex = target;
        if (m_instance.LogTaskChanges) {
            Log::Info("{}: {}: Interrupt task {} ({}) with index {} at stack index {}", LogTime(),
                      m_instance.ToString(), task.FriendlyName, task.TypeName, target, stack);
        }
        interruptionTask.NodeData.InterruptTime = m_runner.Time.RealtimeSinceStartup;
    }
}

int TreeState::OpenStack() {
    Stack& opened = m_stacks.emplace_back();
    // Takes over a used list with its capacity, so that a tree that has run for a while can open
    // stacks without allocating for their tasks.
    if (!m_spareStacks.empty()) {
        opened.Tasks = std::move(m_spareStacks.back());
        m_spareStacks.pop_back();
    }
    return StackCount() - 1;
}

void TreeState::RemoveStack(int stack) {
    // The list goes to OpenStack for reuse, and clear() keeps its capacity. Later stacks move down
    // by one: of stacks 0 to 3, removing 1 makes the old 2 the new 1, so an index held across this
    // call may name another stack.
    m_spareStacks.push_back(std::move(m_stacks[stack].Tasks));
    m_spareStacks.back().clear();
    m_stacks.erase(m_stacks.begin() + stack);
}

std::vector<TreeTask*> TreeState::ActiveActions() const {
    std::vector<TreeTask*> actions;
    for (int stack = 0; stack < StackCount(); ++stack) {
        if (Top(stack) != NONE && dynamic_cast<TreeAction*>(m_nodes[Top(stack)].Task)) {
            actions.push_back(m_nodes[Top(stack)].Task);
        }
    }
    return actions;
}

} // namespace tussel
