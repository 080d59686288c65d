#pragma once

/// The nodes of a behaviour tree. Leaves act or test; parents choose which child runs next. A task object belongs to
/// one instance, so it may keep run state in its own members.

#include "sim/systems/trees/tree_variable.h"

#include <array>
#include <limits>

namespace tussel {

class TreeInstance;

enum class TreeStatus : std::int32_t { Inactive, Failure, Success, Running };
TUSSEL_ENUM_NAMES(TreeStatus, Inactive, Failure, Success, Running)

constexpr TreeStatus SuccessIf(bool condition) {
    return condition ? TreeStatus::Success : TreeStatus::Failure;
}

/// The built-in tasks, whose names are too common for the outer namespace.
namespace tree_tasks {
using enum TreeStatus;
}

/// Which running branch a composite's conditionals may abort when their result changes.
enum class TreeAbortType : std::int32_t { None, Self, LowerPriority, Both };
TUSSEL_ENUM_NAMES(TreeAbortType, None, Self, LowerPriority, Both)
template <> inline constexpr TreeTypeNames TREE_TYPE<TreeAbortType>{"TreeAbortType"};

/// For inspection only: what the runner last did with the task, and how the task was laid out. The runner writes the
/// first members at every push and pop, so they come first, beside what it reads of the task.
struct TreeNodeData {
    float PushTime = -1;
    float PopTime = -1;
    float InterruptTime = -1;
    TreeStatus ExecutionStatus = TreeStatus::Inactive;
    bool IsReevaluating = false;
    bool IsBreakpoint = false;
    bool Collapsed = false;
    std::int32_t ColorIndex = 0;
    std::array<float, 2> Offset{};
    std::string Comment;
    std::vector<std::string> WatchedFieldNames;
};

class TreeTask {
public:
    // What the runner reads and writes at every step comes first, so that a step touches few of the object's lines.
    /// When false, a result is only handed to the parent on the next tick.
    bool IsInstant = true;
    bool Disabled = false;
    /// The position in the enabled tree's task list.
    std::int32_t ReferenceID = -1;
    TreeNodeData NodeData;
    TreeInstance* Owner = nullptr;
    /// The name under which the task's class is registered.
    std::string_view TypeName;
    std::string FriendlyName;
    /// As stored in the tree data.
    std::int32_t ID = -1;

    TreeTask() = default;
    TreeTask(const TreeTask&) = delete;
    TreeTask& operator=(const TreeTask&) = delete;
    virtual ~TreeTask() = default;

    /// What an author may set. Never run state.
    virtual TreeFields Fields() { return {}; }

    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual TreeStatus OnUpdate() { return TreeStatus::Success; }
    virtual void OnEnd() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnConditionalAbort() {}
    virtual float GetPriority() const { return 0; }
    virtual float GetUtility() const { return 0; }
    virtual void OnBehaviorRestart() {}
    virtual void OnBehaviorComplete() {}
    /// Restores the authoring defaults. The runner never calls it.
    virtual void OnReset() {}
};

class TreeAction : public TreeTask {};

/// Under a composite with an abort type, the runner keeps testing it after it has finished.
class TreeConditional : public TreeTask {};

class TreeParentTask : public TreeTask {
public:
    /// Owned by the tree's source.
    std::vector<TreeTask*> Children;

    int ChildCount() const { return static_cast<int>(Children.size()); }
    void AddChild(TreeTask* child, int index);
    void ReplaceAddChild(TreeTask* child, int index);

    float GetUtility() const override;

    virtual int MaxChildren() const { return std::numeric_limits<int>::max(); }
    virtual int CurrentChildIndex() const { return 0; }
    virtual bool CanExecute() { return true; }
    virtual void OnChildStarted() {}
    virtual void OnChildExecuted(TreeStatus /*status*/) {}
    virtual TreeStatus Decorate(TreeStatus status) const { return status; }
    virtual TreeStatus OverrideStatus(TreeStatus status) const { return status; }
    virtual TreeStatus StatusWhenInterrupted() const { return TreeStatus::Running; }
    /// After a conditional abort: the given child leads to the conditional.
    virtual void RewindTo(int /*childIndex*/) {}

    /// A parallel parent runs each child on a stack of its own, and hears of them through the two hooks below.
    virtual bool CanRunParallelChildren() const { return false; }
    virtual void OnParallelChildStarted(int /*childIndex*/) {}
    virtual void OnParallelChildExecuted(int /*childIndex*/, TreeStatus /*status*/) {}

    /// Whether to be run again on every tick while active.
    virtual bool CanReevaluate() const { return false; }
    virtual bool OnReevaluationStarted() { return false; }
    virtual void OnReevaluationEnded(TreeStatus /*status*/) {}
};

class TreeComposite : public TreeParentTask {
public:
    TreeAbortType AbortType = TreeAbortType::None;

    TreeFields Fields() override { return {{"abortType", AbortType}}; }
};

class TreeDecorator : public TreeParentTask {
public:
    int MaxChildren() const override { return 1; }
};

/// Where an authoring tool hangs the root. It never runs.
class TreeEntryTask final : public TreeParentTask {
public:
    int MaxChildren() const override { return 1; }
};

} // namespace tussel
