// Flattening a tree, and what a tree says about itself in the log.

#include "sim/systems/trees/tasks/composites.h"
#include "sim/systems/trees/tasks/decorators.h"
#include "sim/systems/trees/tree_state.h"

#include <cmath>
#include <typeinfo>

namespace tussel {
namespace {

// Turns a tree of task objects into the index-based arrays that the runner steps through, and
// formats the log lines about it. Initialize clears the previous run, lets AddToTaskList walk the
// tree and bind each task's variables, has ListChildren build the child ranges from the finished
// list, and opens the main stack last. A malformed tree is logged by Reject, whose false travels
// back up the recursion, leaving a partial list and no stack to push on.
std::string_view DisplayName(const TreeTask& task) {
    return task.FriendlyName.empty() ? task.TypeName : task.FriendlyName;
}

/// Only the exact class counts: a subclass may override any hook.
KnownParent KindOf(const TreeTask& task) {
    using namespace tree_tasks;
    const std::type_info& type = typeid(task);
    if (type == typeid(Sequence)) {
        return KnownParent::Sequence;
    }
    if (type == typeid(Selector)) {
        return KnownParent::Selector;
    }
    if (type == typeid(Inverter)) {
        return KnownParent::Inverter;
    }
    if (type == typeid(ReturnSuccess)) {
        return KnownParent::ReturnSuccess;
    }
    return type == typeid(Repeater) ? KnownParent::Repeater : KnownParent::None;
}

} // namespace

bool TreeState::Initialize() {
    // A new run number makes IsTickAlive false for a tick that began under the old one, so its
    // loops stop instead of using the rebuilt lists.
    ++m_run;
    m_nodes.clear();
    m_childIndexes.clear();
    m_watches.clear();
    m_reevaluatedParents.clear();
    while (StackCount() > 0) {
        RemoveStack(StackCount() - 1);
    }

    TreeTask* root = m_instance.Source().RootTask;
    if (!root) {
        return Reject("no root task");
    }
    if (root->Disabled) {
        return Reject("a root task which is disabled");
    }
    if (!AddToTaskList(*root, NONE, NONE)) {
        return false;
    }
    ListChildren();
    // There is at most one watch for each conditional, so this capacity is enough and the list
    // need not reallocate during a tick.
    m_watches.reserve(m_nodes.size());
    m_reevaluatedParents.reserve(m_nodes.size());
    m_abortPath.reserve(m_nodes.size());
    OpenStack();
    return true;
}

// A task takes its index before its children and its End after them. For Selector 0 over Sequence
// 1 (leaves 2 and 3) and leaf 4, End is 4 for task 1 and 5 for task 0, so 3 lies within 1 and 4
// does not.
bool TreeState::AddToTaskList(TreeTask& task, int parent, int positionInParent) {
    const int index = static_cast<int>(m_nodes.size());
    auto* asParent = dynamic_cast<TreeParentTask*>(&task);
    m_nodes.push_back({.Task = &task,
                       .AsParent = asParent,
                       .Parent = parent,
                       .PositionInParent = positionInParent,
                       .Kind = KindOf(task),
                       .IsComposite = dynamic_cast<TreeComposite*>(&task) != nullptr});
    if (parent != NONE) {
        // The parent is already listed, so one look at it settles the nearest composite at any
        // depth.
        const int composite = m_nodes[parent].IsComposite ? parent : m_nodes[parent].NearestComposite;
        m_nodes[index].NearestComposite = composite;
        m_nodes[index].IsConditional = dynamic_cast<TreeConditional*>(&task) && composite != NONE;
    }
    task.Owner = &m_instance;
    task.ReferenceID = index;
    BindVariables(task);

    if (asParent && asParent->Children.empty()) {
        return Reject(fmt::format("a parent task ({}, index {}) with no children", DisplayName(task), index));
    }
    for (int i = 0; asParent && i < asParent->ChildCount(); ++i) {
        if (!asParent->Children[i]) {
            return Reject(
                fmt::format("a null task referenced from a parent task ({}, index {})", DisplayName(task), index));
        }
        if (!AddToTaskList(*asParent->Children[i], index, i)) {
            return false;
        }
    }
    // Looked up by index, since the recursion grows m_nodes and may have moved its elements.
    m_nodes[index].End = static_cast<int>(m_nodes.size());
    return true;
}

/// The children of a parent follow one another, in child order, so that a parent's step reads one range.
void TreeState::ListChildren() {
    // A running total gives each parent its range. For Selector 0 over Sequence 1 (leaves 2 and 3)
    // and leaf 4, the ranges start at 0 and 2, and m_childIndexes becomes 1, 4, 2, 3.
    int first = 0;
    for (Node& node : m_nodes) {
        node.FirstChild = first;
        node.ChildCount = node.AsParent ? node.AsParent->ChildCount() : 0;
        first += node.ChildCount;
    }
    m_childIndexes.assign(first, NONE);
    // Starts at 1 because the root has no parent to be listed under.
    for (int task = 1; task < std::ssize(m_nodes); ++task) {
        const Node& node = m_nodes[task];
        m_childIndexes[m_nodes[node.Parent].FirstChild + node.PositionInParent] = task;
    }
}

void TreeState::BindVariables(TreeTask& task) {
    for (const TreeField& field : task.Fields()) {
        if (const auto* slot = std::get_if<TreeVariableSlot*>(&field.Target)) {
            const TreeVariable* held = (*slot)->Variable();
            // Only a named variable is shared through the tree; a slot with an unnamed one keeps
            // its own.
            if (held && !held->Name.empty()) {
                (*slot)->Bind(m_instance.Source().Variables.ShareVariable(held->Name));
            }
        } else if (const auto* inner = std::get_if<std::unique_ptr<TreeConditional>*>(&field.Target);
                   inner && **inner) {
            // A conditional held in a field is not among the Children that AddToTaskList follows,
            // so its slots are bound from here.
            BindVariables(***inner);
        }
    }
}

bool TreeState::Reject(std::string_view problem) const {
    Log::Error("The tree \"{}\" on \"{}\" contains {} and will be disabled.", m_instance.BehaviorName,
               m_instance.ObjectName, problem);
    return false;
}

double TreeState::LogTime() const {
    constexpr double FIVE_DECIMALS = 1e5;
    // For example, 12.3456789 becomes 1234568 after rounding and is logged as 12.34568.
    return std::round(m_runner.Time.Time * FIVE_DECIMALS) / FIVE_DECIMALS;
}

std::string TreeState::Describe(int task) const {
    return fmt::format("{} ({}, index {})", m_nodes[task].Task->FriendlyName, m_nodes[task].Task->TypeName, task);
}

void TreeState::LogTaskList() const {
    for (int i = 0; m_instance.LogTaskChanges && i < std::ssize(m_nodes); ++i) {
        Log::Info("{}: Task {} {}", LogTime(), Describe(i), m_nodes[i].Task->ID);
    }
}

// Does not look at LogTaskChanges, so that choice is the caller's. The note and detail follow the
// stack index with no separator and must bring their own.
void TreeState::LogChange(std::string_view verb, int task, int stack, std::string_view note,
                          std::string_view detail) const {
    Log::Info("{}: {}: {} task {} at stack index {}{}{}", LogTime(), m_instance.ToString(), verb, Describe(task), stack,
              note, detail);
}

} // namespace tussel
