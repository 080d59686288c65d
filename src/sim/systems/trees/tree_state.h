#pragma once

#include "base/log.h"
#include "sim/systems/trees/tree_runner.h"

namespace tussel {

enum class TreePhase { Unregistered, Running, Paused, Destroying };

/// The built-in parents that most trees are made of. For a task of exactly one of these classes the runner calls the
/// hooks directly, which spares it an indirect call at every step of the commonest branches.
enum class KnownParent : std::uint8_t { None, Sequence, Selector, Inverter, ReturnSuccess, Repeater };

/// How far one instance has got: its tasks flattened in pre-order, the stacks of active tasks, and the conditionals
/// that may abort them. Private to the runner.
///
/// Any hook of a task may open or close stacks, or end the tree, so stacks and watches are held by position and looked
/// up afresh after every call.
class TreeState {
public:
    TreePhase Phase = TreePhase::Unregistered;

    TreeState(TreeRunner& runner, TreeInstance& instance) : m_runner(runner), m_instance(instance) {}

    /// Flattens the instance's tree and binds its variables. Logs an error and gives false for a malformed tree.
    bool Initialize();
    void PushRoot() { PushTask(0, 0); }
    void Tick();
    void Interrupt(const TreeTask& task, TreeTask& interruptionTask);
    /// Ends every active task, deepest first, without completing the tree.
    void PopEverything(TreeStatus& status);
    void Restart();

    template <class Hook, class... Args> void ForEachTask(Hook hook, Args... args) {
        for (std::size_t i = 0; i < m_nodes.size(); ++i) {
            std::invoke(hook, m_nodes[i].Task, args...);
        }
    }
    std::vector<TreeTask*> ActiveActions() const;

    double LogTime() const;
    void LogTaskList() const;

private:
    static constexpr int NONE = -1;

    /// One task of the flattened tree: its place in it and what it is, found here rather than in the task object,
    /// which a step reads only for the task's flags, its inspection stamps and its hooks.
    struct Node {
        TreeTask* Task = nullptr;
        /// The same task, if it is a parent.
        TreeParentTask* AsParent = nullptr;
        int Parent = NONE;
        int PositionInParent = NONE;
        int NearestComposite = NONE;
        /// One past the last descendant.
        int End = 0;
        /// The children's indexes, from here on in m_childIndexes.
        int FirstChild = 0;
        int ChildCount = 0;
        KnownParent Kind = KnownParent::None;
        bool IsComposite = false;
        /// A conditional under a composite: once it has finished, its result is watched if that composite's abort
        /// type, as it stands then, asks for it.
        bool IsConditional = false;
    };

    /// The first is the main stack; each further one runs one child of a parallel parent.
    struct Stack {
        std::vector<int> Tasks;
        /// The result of a finished task that is not instant.
        TreeStatus PendingStatus = TreeStatus::Inactive;
        int InterruptionIndex = NONE;
    };

    /// A finished conditional that is tested again on every tick.
    struct ConditionalReevaluate {
        int Index = NONE;
        TreeStatus Status = TreeStatus::Inactive;
        /// The composite whose branch it may abort; NONE while it rests.
        int CompositeIndex = NONE;
    };

    struct PopOptions {
        bool PopChildren = true;
        bool NotifyOnEmptyStack = true;
    };

    // tree_state_setup.cpp
    bool AddToTaskList(TreeTask& task, int parent, int positionInParent);
    void ListChildren();
    void BindVariables(TreeTask& task);
    bool Reject(std::string_view problem) const;
    std::string Describe(int task) const;
    void LogChange(std::string_view verb, int task, int stack, std::string_view note = {},
                   std::string_view detail = {}) const;

    // tree_state.cpp
    void TickStack(int stack);
    TreeStatus UnwindInterruption(int stack);
    void ReevaluateParentTasks();
    TreeStatus RunTask(int task, int stack, TreeStatus status);
    /// The same, for a child of a parent whose hooks are ParentHooks: the result reaches the parent without a second
    /// look at its class. With ParentHooks void the class is looked up.
    template <class ParentHooks> [[gnu::always_inline]] TreeStatus RunTask(int task, int stack, TreeStatus status);
    /// The same again, for a task whose own hooks are known as well.
    template <class ParentHooks, class OwnHooks>
    [[gnu::always_inline]] TreeStatus RunTask(int task, int stack, TreeStatus status);
    /// The same for a parent: out of line, so that each class of parent has one copy of its step, not one for each
    /// class of its own parent.
    template <class OwnHooks> [[gnu::noinline]] TreeStatus RunParentStep(int task, int stack, TreeStatus status);
    void SkipDisabledTask(int task, int stack);
    TreeStatus RunParentTask(int task, int stack, TreeStatus status);
    template <class Hooks> TreeStatus RunChildren(int task, int stack, TreeStatus status);
    /// Asked before each child runs, so kept inline; the warning is not.
    bool MustYield(bool repeatsChild, bool madeProgress) const {
        if (m_runner.ExecutionsPerTick == TreeRunner::ExecutionsPerTickType::NoDuplicates) {
            return repeatsChild;
        }
        if (m_executionCount >= m_runner.MaxTaskExecutionsPerTick) {
            WarnOfExecutionLimit();
            return true;
        }
        // Repeating a child that pushes nothing, such as a disabled one, would never reach the limit.
        return repeatsChild && !madeProgress;
    }
    void WarnOfExecutionLimit() const;
    void PushTask(int task, int stack);
    template <class OwnHooks> [[gnu::always_inline]] void PushTask(int task, int stack);
    /// For inspection tools and the log, which are seldom watching.
    void ReportPush(int task, int stack);
    void PopTask(int task, int stack, TreeStatus& status, PopOptions options);
    template <class ParentHooks, class OwnHooks>
    [[gnu::always_inline]] void PopTask(int task, int stack, TreeStatus& status, PopOptions options);
    // The steps' inline helpers below are defined in tree_state.cpp, the only file that takes a step.
    [[gnu::always_inline]] void TellParent(int task, TreeStatus& status);
    template <class ParentHooks> [[gnu::always_inline]] void TellParent(int task, TreeStatus& status);
    template <class ParentHooks> [[gnu::always_inline]] TreeStatus TellKnownParent(int task, TreeStatus status);
    void PopStack(int stack, TreeStatus& status, PopOptions options);
    void OnStackEmptied(int stack, TreeStatus& status, bool notify);
    int OpenStack();
    void RemoveStack(int stack);

    // tree_state_aborts.cpp
    /// For a conditional under a composite with an abort type.
    void WatchConditional(int task, TreeStatus status);
    void HandOverWatches(int composite, int stack);
    void RemoveChildConditionalReevaluate(int composite);
    void RemoveWatch(int position);
    void ReevaluateConditionalTasks();
    void UnwindBranches(int conditional, int composite);
    void NarrowEarlierWatches(int position, int conditional, int composite);
    int FirstCompositeToward(int composite, int conditional) const;
    void RewindParents(int conditional, int composite);

    std::span<const int> Children(int task) const {
        return std::span(m_childIndexes).subspan(m_nodes[task].FirstChild, m_nodes[task].ChildCount);
    }
    TreeComposite& Composite(int task) const { return static_cast<TreeComposite&>(*m_nodes[task].AsParent); }

    bool IsEnabled() const { return m_instance.ExecutionStatus() == TreeStatus::Running; }
    /// False once a task has ended the run that this tick began with, even if it has started another.
    bool IsTickAlive() const { return IsEnabled() && m_tickedRun == m_run; }
    int StackCount() const { return static_cast<int>(m_stacks.size()); }
    /// NONE for a stack that is empty or gone.
    int Top(int stack) const {
        return stack < StackCount() && !m_stacks[stack].Tasks.empty() ? m_stacks[stack].Tasks.back() : NONE;
    }
    /// Whether `task` is `ancestor` or lies below it.
    bool IsWithin(int task, int ancestor) const { return task >= ancestor && task < m_nodes[ancestor].End; }
    int FindLCA(int a, int b) const;

    TreeRunner& m_runner;
    TreeInstance& m_instance;
    std::vector<Node> m_nodes;
    /// Every parent's children, one parent after the other.
    std::vector<int> m_childIndexes;
    std::vector<Stack> m_stacks;
    std::vector<std::vector<int>> m_spareStacks;
    std::vector<ConditionalReevaluate> m_watches;
    std::vector<int> m_reevaluatedParents;
    std::vector<int> m_abortPath;
    int m_executionCount = 0;
    unsigned m_run = 0;
    unsigned m_tickedRun = 0;
    /// Since the last tick began.
    bool m_restartedInTick = false;
};

} // namespace tussel
