#pragma once

#include "sim/systems/trees/formats/tree_serialization_data.h"
#include "sim/systems/trees/tree_task_arena.h"

namespace tussel {

/// The live objects of one tree, as a reader made them.
struct TreeSource {
    TreeTask* EntryTask = nullptr;
    TreeTask* RootTask = nullptr;
    std::vector<TreeTask*> DetachedTasks;
    TreeVariableSet Variables;
    /// Every task, in the order read.
    TreeTaskArena Tasks;

    bool HasUnknownTasks() const;
};

/// Stands in for a leaf whose class is not registered. It succeeds, and keeps what was stored for it.
class TreeUnknownTask final : public TreeTask {
public:
    std::string JSONSerialization;
    TreeFieldData FieldData;
};

class TreeUnknownParentTask final : public TreeParentTask {};

} // namespace tussel
