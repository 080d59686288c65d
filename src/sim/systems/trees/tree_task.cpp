/*
 * Builds the field records through which a task's settings are reached by name, and edits and
 * scores the ordered child lists of parent tasks.
 */
#include "sim/systems/trees/tree_task.h"

#include <algorithm>

namespace tussel {

TreeField::TreeField(std::string_view name, TreeVariableSlot& slot)
    : Name(name), TypeName(slot.Kind()), Target(&slot) {}

TreeField::TreeField(std::string_view name, std::unique_ptr<TreeConditional>& task)
    : Name(name), TypeName("TreeConditional"), Target(&task) {}

TreeFields JoinFields(TreeFields own, const TreeFields& inherited) {
    own.insert(own.end(), inherited.begin(), inherited.end());
    return own;
}

// The index is clamped: with three children, 7 appends at 3 and -2 inserts at 0.
void TreeParentTask::AddChild(TreeTask* child, int index) {
    Children.insert(Children.begin() + std::clamp(index, 0, ChildCount()), child);
}

void TreeParentTask::ReplaceAddChild(TreeTask* child, int index) {
    if (index < ChildCount()) {
        // A negative index also lands here and makes at() throw, where AddChild would clamp it.
        Children.at(index) = child;
    } else {
        AddChild(child, index);
    }
}

float TreeParentTask::GetUtility() const {
    float sum = 0;
    for (const TreeTask* child : Children) {
        if (child && !child->Disabled) {
            sum += child->GetUtility();
        }
    }
    return sum;
}

} // namespace tussel
