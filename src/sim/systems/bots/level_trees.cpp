#include "sim/systems/bots/level_trees.h"

#include "base/json.h"
#include "sim/systems/bots/tasks/conditions.h"
#include "sim/systems/trees/tree_type_registry.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>

namespace tussel {
namespace {

/// What a task does when it runs, as far as the level alone decides it.
enum class Outcome { Open, SucceedsAtOnce, FailsAtOnce };

struct Decided {
    /// Plays as the task that it was decided from. For a task that ends at once, it is still a whole task, for a
    /// parent that cannot drop it.
    Json Task;
    Outcome Result = Outcome::Open;
};

const std::string& TaskName(const Json& task) {
    return (task.IsString() ? task : task.At("Task")).AsString();
}

/// Only its type, its children and a comment: nothing that a link, an abort or the runner's flags could depend on.
bool IsPlain(const Json& task) {
    if (task.IsString()) {
        return true;
    }
    return std::ranges::all_of(task.AsObject(), [](const JsonMember& member) {
        return member.Name == "Task" || member.Name == "Children" || member.Name == "Comment";
    });
}

/// Whether `test` holds for the task or any task under it.
bool AnyTask(const Json& task, bool (*test)(const Json&)) {
    if (test(task)) {
        return true;
    }
    const Json* children = task.IsObject() ? task.Find("Children") : nullptr;
    return children &&
           std::ranges::any_of(children->AsArray(), [&](const Json& child) { return AnyTask(child, test); });
}

bool IsNamed(const Json& task) {
    return task.IsObject() && task.Find("Name");
}

bool Aborts(const Json& task) {
    const Json* type = task.IsObject() ? task.Find("abortType") : nullptr;
    return type && !(type->IsString() && type->AsString() == "None");
}

class LevelDecider {
public:
    LevelDecider(BotDifficulty level, const TreeTypeRegistry& types) : m_level(level), m_types(types) {}

    Decided Decide(const Json& task) {
        const Json* children = task.IsObject() ? task.Find("Children") : nullptr;
        if (!children) {
            return {task, LeafOutcome(task)};
        }
        const std::string& name = TaskName(task);
        if (IsPlain(task) && (name == "Sequence" || name == "Selector")) {
            // A Sequence goes on past what succeeds, and ends on what fails; a Selector the other way round.
            const bool isSequence = name == "Sequence";
            return DecideChain(task, children->AsArray(), isSequence ? Outcome::SucceedsAtOnce : Outcome::FailsAtOnce,
                               isSequence ? Outcome::FailsAtOnce : Outcome::SucceedsAtOnce);
        }
        Json decided = task;
        Json::Array kept;
        for (const Json& child : children->AsArray()) {
            kept.push_back(Decide(child).Task);
        }
        decided["Children"] = std::move(kept);
        return {std::move(decided)};
    }

private:
    Outcome LeafOutcome(const Json& task) const {
        if (!IsPlain(task)) {
            return Outcome::Open;
        }
        const auto made = m_types.CreateTask(fmt::format("{}{}", TreeTypeRegistry::TASK_NAMESPACE, TaskName(task)));
        const auto* test = dynamic_cast<const bot_tasks::LevelTest*>(made.get());
        if (!test) {
            return Outcome::Open;
        }
        return test->Admits(m_level) ? Outcome::SucceedsAtOnce : Outcome::FailsAtOnce;
    }

    Decided DecideChain(const Json& task, const Json::Array& children, Outcome passes, Outcome ends) {
        if (children.empty()) {
            return {task};
        }
        Json::Array kept;
        Decided last;
        for (const Json& child : children) {
            last = Decide(child);
            if (last.Result == passes) {
                continue;
            }
            if (last.Result == ends && kept.empty()) {
                // Nothing after it is reached, and nothing before it did anything: it plays the whole chain.
                return last;
            }
            if (IsPlain(last.Task) && last.Task.IsObject() && TaskName(last.Task) == TaskName(task)) {
                // A chain inside a chain of its kind runs its children as if they were the outer one's.
                std::ranges::copy(last.Task.At("Children").AsArray(), std::back_inserter(kept));
            } else {
                kept.push_back(std::move(last.Task));
            }
        }
        if (kept.empty()) {
            // Every child goes on at once, and so does the chain: the last one alone plays the same.
            return last;
        }
        if (kept.size() == 1) {
            return {std::move(kept.front())};
        }
        Json decided = task;
        decided["Children"] = std::move(kept);
        return {std::move(decided)};
    }

    BotDifficulty m_level;
    const TreeTypeRegistry& m_types;
};

} // namespace

Json DecideLevelTests(const Json& outline, BotDifficulty level, const TreeTypeRegistry& types) {
    const Json& root = outline.At("Root");
    // Links name tasks that a decided tree might leave out. And a finished aborting parent hands its conditionals on
    // to the nearest parent above it, which a dropped or merged chain would change.
    if (AnyTask(root, [](const Json& task) { return IsNamed(task) || Aborts(task); })) {
        return outline;
    }
    Json decided = outline;
    decided["Root"] = LevelDecider(level, types).Decide(root).Task;
    return decided;
}

} // namespace tussel
