#pragma once

#include "sim/systems/trees/tree_task_arena.h"

#include <map>

namespace tussel {

/// One row of a registry: a task class or a variable kind.
struct TreeType {
    std::string_view Name;
    std::unique_ptr<TreeTask> (*CreateTask)() = nullptr;
    std::shared_ptr<TreeVariable> (*CreateVariable)() = nullptr;
    /// The same task, made in a tree's arena.
    TreeTask& (*MakeTask)(TreeTaskArena& arena) = nullptr;

    template <class T> static TreeType Task(std::string_view name) {
        return {name, []() -> std::unique_ptr<TreeTask> { return std::make_unique<T>(); }, nullptr,
                [](TreeTaskArena& arena) -> TreeTask& { return arena.Make<T>(); }};
    }
    template <class Value> static TreeType Variable() {
        return {TreeVariableOf<Value>::KIND, nullptr,
                []() -> std::shared_ptr<TreeVariable> { return std::make_shared<TreeVariableOf<Value>>(); }};
    }
};

/// The closed list of classes that tree data may name. Trees arrive in downloaded replays, so nothing else can be
/// created. It never changes once built, and any thread may use it.
class TreeTypeRegistry {
public:
    static constexpr std::string_view TASK_NAMESPACE = "BotTree.Runtime.Tasks.";
    static constexpr std::string_view VARIABLE_NAMESPACE = "BotTree.Runtime.";

    /// The built-in tasks and variable kinds, and the given ones.
    explicit TreeTypeRegistry(const std::vector<TreeType>& additions = {});

    static const TreeTypeRegistry& BuiltIn();

    /// These take qualified names. Null for an unknown name; TreeError for a class of the other family.
    std::unique_ptr<TreeTask> CreateTask(std::string_view name) const;
    TreeTask* CreateTask(std::string_view name, TreeTaskArena& arena) const;
    std::shared_ptr<TreeVariable> CreateVariable(std::string_view name) const;

private:
    void Add(const std::vector<TreeType>& types);
    const TreeType* Resolve(std::string_view name) const;
    /// Null for an unknown name; TreeError for a variable kind.
    const TreeType* ResolveTask(std::string_view name) const;

    std::map<std::string, TreeType, std::less<>> m_types;
};

} // namespace tussel
