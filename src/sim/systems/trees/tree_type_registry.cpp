/*
 * Maps the qualified names found in tree data to the functions that create tasks and variables.
 * The constructor fills one map with the built-in rows and then the additions, and later calls
 * only read it. A Create function looks the name up, checks that the row belongs to its family,
 * and calls the row's factory. A new task gets its registered name before it is handed out.
 */
#include "sim/systems/trees/tree_type_registry.h"

#include "sim/systems/trees/tasks/actions.h"
#include "sim/systems/trees/tasks/composites.h"
#include "sim/systems/trees/tasks/decorators.h"
#include "sim/systems/trees/tasks/other_trees.h"
#include "sim/systems/trees/tasks/parallels.h"
#include "sim/systems/trees/tasks/reflection.h"
#include "sim/systems/trees/tree_error.h"

namespace tussel {
namespace {

std::vector<TreeType> BuiltInTypes() {
    using namespace tree_tasks;
    // The strings are what tree data spells, which need not be the class name: LogText goes by
    // Log, and one template serves both GetFieldValue and GetPropertyValue. If a string changes,
    // trees that use the old one no longer resolve. Variable rows take their names from TREE_TYPE.
    return {
        TreeType::Task<TreeEntryTask>("TreeEntryTask"),

        TreeType::Task<Sequence>("Sequence"),
        TreeType::Task<Selector>("Selector"),
        TreeType::Task<PrioritySelector>("PrioritySelector"),
        TreeType::Task<RandomSelector>("RandomSelector"),
        TreeType::Task<RandomSequence>("RandomSequence"),
        TreeType::Task<TemporalRandomSelector>("TemporalRandomSelector"),
        TreeType::Task<Parallel>("Parallel"),
        TreeType::Task<ParallelSelector>("ParallelSelector"),
        TreeType::Task<ParallelComplete>("ParallelComplete"),
        TreeType::Task<UtilitySelector>("UtilitySelector"),
        TreeType::Task<SelectorEvaluator>("SelectorEvaluator"),

        TreeType::Task<Inverter>("Inverter"),
        TreeType::Task<ReturnSuccess>("ReturnSuccess"),
        TreeType::Task<ReturnFailure>("ReturnFailure"),
        TreeType::Task<UntilSuccess>("UntilSuccess"),
        TreeType::Task<UntilFailure>("UntilFailure"),
        TreeType::Task<Repeater>("Repeater"),
        TreeType::Task<Interrupt>("Interrupt"),
        TreeType::Task<TaskGuard>("TaskGuard"),
        TreeType::Task<ConditionalEvaluator>("ConditionalEvaluator"),

        TreeType::Task<Wait>("Wait"),
        TreeType::Task<Idle>("Idle"),
        TreeType::Task<LogText>("Log"),
        TreeType::Task<PerformInterruption>("PerformInterruption"),

        TreeType::Task<StartBehaviorTree>("StartBehaviorTree"),
        TreeType::Task<StopBehaviorTree>("StopBehaviorTree"),
        TreeType::Task<RestartBehaviorTree>("RestartBehaviorTree"),
        TreeType::Task<HasReceivedEvent>("HasReceivedEvent"),

        TreeType::Task<GetMemberValue<FIELD>>("GetFieldValue"),
        TreeType::Task<SetMemberValue<FIELD>>("SetFieldValue"),
        TreeType::Task<CompareMemberValue<FIELD>>("CompareFieldValue"),
        TreeType::Task<GetMemberValue<PROPERTY>>("GetPropertyValue"),
        TreeType::Task<SetMemberValue<PROPERTY>>("SetPropertyValue"),
        TreeType::Task<CompareMemberValue<PROPERTY>>("ComparePropertyValue"),
        TreeType::Task<InvokeMethod>("InvokeMethod"),

        TreeType::Variable<bool>(),
        TreeType::Variable<std::int32_t>(),
        TreeType::Variable<float>(),
        TreeType::Variable<std::string>(),
        TreeType::Variable<Fixed>(),
        TreeType::Variable<FixedVector2>(),
    };
}

} // namespace

TreeTypeRegistry::TreeTypeRegistry(const std::vector<TreeType>& additions) {
    Add(BuiltInTypes());
    // Added last, so an addition with the family and name of a built-in row replaces it.
    Add(additions);
}

const TreeTypeRegistry& TreeTypeRegistry::BuiltIn() {
    // Built on first use; the language runs this initialisation once even when several threads
    // arrive together.
    static const TreeTypeRegistry registry;
    return registry;
}

void TreeTypeRegistry::Add(const std::vector<TreeType>& types) {
    for (const TreeType& type : types) {
        // The family picks the prefix, so Wait is stored as BotTree.Runtime.Tasks.Wait. The row
        // itself holds only a view of its short name, so the text behind an addition's name must
        // outlive the registry.
        m_types[fmt::format("{}{}", type.CreateTask ? TASK_NAMESPACE : VARIABLE_NAMESPACE, type.Name)] = type;
    }
}

const TreeType* TreeTypeRegistry::Resolve(std::string_view name) const {
    const auto found = m_types.find(name);
    // Map entries do not move and none are added after construction, so the pointer stays good as
    // long as the registry.
    return found == m_types.end() ? nullptr : &found->second;
}

const TreeType* TreeTypeRegistry::ResolveTask(std::string_view name) const {
    const TreeType* type = Resolve(name);
    if (type && !type->CreateTask) {
        throw TreeError(fmt::format("{} is not a task.", name));
    }
    return type;
}

std::unique_ptr<TreeTask> TreeTypeRegistry::CreateTask(std::string_view name) const {
    const TreeType* type = ResolveTask(name);
    if (!type) {
        return nullptr;
    }
    auto task = type->CreateTask();
    task->TypeName = type->Name;
    return task;
}

TreeTask* TreeTypeRegistry::CreateTask(std::string_view name, TreeTaskArena& arena) const {
    const TreeType* type = ResolveTask(name);
    if (!type) {
        return nullptr;
    }
    // The arena owns this task, so the caller gets a plain pointer and must not delete it.
    TreeTask& task = type->MakeTask(arena);
    task.TypeName = type->Name;
    return &task;
}

std::shared_ptr<TreeVariable> TreeTypeRegistry::CreateVariable(std::string_view name) const {
    const TreeType* type = Resolve(name);
    // A task row has no CreateVariable and throws here, while an unknown name passes this test and
    // yields null below.
    if (type && !type->CreateVariable) {
        throw TreeError(fmt::format("{} is not a variable kind.", name));
    }
    return type ? type->CreateVariable() : nullptr;
}

} // namespace tussel
