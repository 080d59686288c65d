/*
 * Holds the loading steps that do not depend on how a tree is stored. A form adds its tasks and
 * finishes their headers here, queues links as it meets them, and resolves them once the tasks
 * exist. An unregistered task type becomes a placeholder, while a mismatched variable, a missing
 * link target or too much nesting throws TreeError.
 */
#include "sim/systems/trees/formats/tree_load.h"

#include "base/log.h"
#include "base/text.h"
#include "sim/systems/trees/tree_error.h"

#include <algorithm>

namespace tussel {
namespace {

constexpr std::string_view PLACEHOLDER_TYPE = "TreeUnknownTask";
constexpr std::string_view PARENT_PLACEHOLDER_TYPE = "TreeUnknownParentTask";

TreeTask& MakePlaceholder(bool hasChildren, TreeTaskArena& arena) {
    TreeTask& task = hasChildren ? static_cast<TreeTask&>(arena.Make<TreeUnknownParentTask>())
                                 : static_cast<TreeTask&>(arena.Make<TreeUnknownTask>());
    // FinishHeader recognises a placeholder by this name.
    task.TypeName = hasChildren ? PARENT_PLACEHOLDER_TYPE : PLACEHOLDER_TYPE;
    return task;
}

} // namespace

TreeVersion ParseTreeVersion(std::string_view text, const TreeVersion& oldest) {
    TreeVersion version;
    for (std::string_view piece : Split(text, '.')) {
        // A piece that is no number becomes -1, so "1.x" fails the test below.
        version.push_back(ParseNumber<int>(piece).value_or(-1));
    }
    // The size is tested first, because the minimum of an empty range is undefined.
    if (version.size() < 2 || std::ranges::min(version) < 0) {
        throw TreeError("The tree's version is not dotted numbers.");
    }
    if (version < oldest) {
        throw TreeError(fmt::format("Tree data of version {} is too old to read.", text));
    }
    return version;
}

TreeTask& TreeLoad::AddTask(std::string_view type, bool hasChildren) {
    if (TreeTask* task = m_types.CreateTask(type, m_source.Tasks)) {
        return *task;
    }
    Log::Info("Type {} does not exist.", type);
    return MakePlaceholder(hasChildren, m_source.Tasks);
}

void TreeLoad::FinishHeader(TreeTask& task) {
    const TreeFields fields = task.Fields();
    std::erase_if(task.NodeData.WatchedFieldNames, [&](const std::string& name) {
        return std::ranges::find(fields, name, &TreeField::Name) == fields.end();
    });
    if (task.TypeName == PLACEHOLDER_TYPE || task.TypeName == PARENT_PLACEHOLDER_TYPE) {
        // The stored name may already carry the mark: "Patrol" becomes "Unknown Patrol", which a
        // further load leaves as it is.
        if (!Contains(task.FriendlyName, "Unknown ")) {
            task.FriendlyName = fmt::format("Unknown {}", task.FriendlyName);
        }
        task.NodeData.Comment = "Task type not found.";
        Log::Error("{}", task.FriendlyName);
    }
}

std::unique_ptr<TreeConditional> TreeLoad::CreateConditional(std::string_view type) const {
    auto task = m_types.CreateTask(type);
    // A null task passes through as null. The type has to be tested before the release below,
    // since static_cast checks nothing.
    if (task && !dynamic_cast<TreeConditional*>(task.get())) {
        throw TreeError(fmt::format("{} is not a conditional.", type));
    }
    return std::unique_ptr<TreeConditional>(static_cast<TreeConditional*>(task.release()));
}

// Sees only what is already loaded, so the tree's variables must be set before task fields are
// read.
std::shared_ptr<TreeVariable> TreeLoad::FindVariable(std::string_view name, bool isGlobal) const {
    return (isGlobal ? TreeGlobalVariables() : m_source.Variables).ShareVariable(name);
}

void TreeLoad::Bind(TreeVariableSlot& slot, const std::shared_ptr<TreeVariable>& variable) {
    if (variable && !slot.Bind(variable)) {
        throw TreeError(fmt::format("A {} field cannot hold a {}.", slot.Kind(), variable->Kind()));
    }
}

void TreeLoad::DeferLinks(const TreeLinksField& field, std::vector<std::int32_t> numbers) {
    // The field is used again in ResolveLinks, so what it refers to must still exist then.
    m_links.emplace_back(field, std::move(numbers));
}

void TreeLoad::ResolveLinks(const std::map<std::int32_t, TreeTask*>& tasks) {
    for (const auto& [field, numbers] : m_links) {
        // Collects the tasks in the order of their numbers. A missing one throws before this field
        // is assigned.
        std::vector<TreeTask*> linked;
        for (std::int32_t number : numbers) {
            if (!tasks.contains(number)) {
                throw TreeError(fmt::format("A task refers to task {}, which does not exist.", number));
            }
            linked.push_back(tasks.at(number));
        }
        field.Assign(linked);
    }
}

void TreeLoad::CheckDepth(int depth) {
    if (depth > MAX_TREE_DEPTH) {
        throw TreeError("The tree is nested too deeply, or in a cycle.");
    }
}

} // namespace tussel
