/*
 * Lets one tree start, stop or restart another, and lets a tree wait for a named event. The tree
 * tasks share FindTree, which picks a target by object name and group and may return null, in
 * which case they fail. StartBehaviorTree can stay Running until the target reports its end.
 * HasReceivedEvent works through handlers that set a flag and store the event's values, which
 * OnUpdate then reports.
 */
#pragma once

/// Tasks that start and stop other trees, or hear from them.

#include "sim/systems/trees/tree_host.h"
#include "sim/systems/trees/tree_runner.h"

#include <algorithm>

namespace tussel::tree_tasks {

/// The tree is looked up at each use, because it may be gone by the next tick.
class OtherTreeTask : public TreeAction {
public:
    /// Empty for the task's own object.
    TreeSlot<std::string> TargetObject;
    // A preference and not a filter: if no tree on the object has this group, the first one found
    // is used.
    TreeSlot<std::int32_t> Group;

    TreeFields Fields() override { return {{"targetObject", TargetObject}, {"group", Group}}; }

protected:
    TreeInstance* FindTree() const {
        const std::string& object = *TargetObject;
        TreeHost* host = Owner->Runner()->Host;
        if (!host) {
            // Without a host no other object can be searched, so only an empty name finds a tree,
            // the task's own.
            return object.empty() ? Owner : nullptr;
        }
        const auto trees = host->TreesOn(object.empty() ? Owner->ObjectName : object);
        if (const auto inGroup = std::ranges::find(trees, *Group, &TreeInstance::Group); inGroup != trees.end()) {
            return *inGroup;
        }
        return trees.empty() ? nullptr : trees.front();
    }
};

class StartBehaviorTree final : public OtherTreeTask {
public:
    TreeSlot<bool> WaitForCompletion;
    TreeSlot<bool> SynchronizeVariables;

    TreeFields Fields() override {
        return JoinFields({{"waitForCompletion", WaitForCompletion}, {"synchronizeVariables", SynchronizeVariables}},
                          OtherTreeTask::Fields());
    }
    void OnStart() override {
        TreeInstance* tree = FindTree();
        m_status = SuccessIf(tree != nullptr);
        if (!tree) {
            return;
        }
        if (*SynchronizeVariables) {
            for (const auto& variable : Owner->GetAllVariables()) {
                // The variables are handed over before the tree is enabled, so that its first
                // tasks already see them.
                tree->SetVariableValue(variable->Name, *variable);
            }
        }
        tree->EnableBehavior();
        if (*WaitForCompletion) {
            m_status = Running;
            // The handler only records the end. OnUpdate passes the result on, and it is Success
            // however the other tree ended.
            m_treeEnded = tree->OnBehaviorEnd.Add([this](TreeInstance&) { m_status = Success; });
        }
    }
    TreeStatus OnUpdate() override { return m_status; }
    // The handler captures this task, so its subscription is given up as soon as the task stops
    // waiting.
    void OnEnd() override { m_treeEnded.Reset(); }

private:
    TreeStatus m_status = Failure;
    Subscription m_treeEnded;
};

class StopBehaviorTree final : public OtherTreeTask {
public:
    TreeSlot<bool> PauseBehavior;

    TreeFields Fields() override { return JoinFields({{"pauseBehavior", PauseBehavior}}, OtherTreeTask::Fields()); }
    TreeStatus OnUpdate() override {
        TreeInstance* tree = FindTree();
        if (tree) {
            tree->DisableBehavior(*PauseBehavior);
        }
        return SuccessIf(tree != nullptr);
    }
};

class RestartBehaviorTree final : public OtherTreeTask {
public:
    TreeStatus OnUpdate() override {
        TreeInstance* tree = FindTree();
        if (tree) {
            // The tree is disabled without the pause option before it is enabled, so that it
            // starts over and does not resume. The target may be the tree that this task runs in.
            tree->DisableBehavior(false);
            tree->EnableBehavior();
        }
        return SuccessIf(tree != nullptr);
    }
};

class HasReceivedEvent final : public TreeConditional {
public:
    static constexpr std::size_t MAX_ARGUMENTS = 3;

    TreeSlot<std::string> EventName;
    std::array<TreeVariableSlot, MAX_ARGUMENTS> StoredValues;

    TreeFields Fields() override {
        return {{"eventName", EventName},
                {"storedValue1", StoredValues[0]},
                {"storedValue2", StoredValues[1]},
                {"storedValue3", StoredValues[2]}};
    }
    void OnStart() override {
        // One handler is registered for each argument count from 0 to 3, four in all. Starting
        // from the current size keeps a restart from registering them again while they are still
        // held.
        for (std::size_t count = m_handlers.size(); count <= MAX_ARGUMENTS; ++count) {
            m_handlers.push_back(Owner->RegisterEvent(*EventName, count, [this](auto values) { Receive(values); }));
        }
    }
    TreeStatus OnUpdate() override { return SuccessIf(m_eventReceived); }
    void OnEnd() override {
        // The handlers are dropped only once an event has arrived. If the task ends without one,
        // they stay registered, so an event that comes between two runs is still seen by the next.
        if (std::exchange(m_eventReceived, false)) {
            m_handlers.clear();
        }
    }

private:
    void Receive(std::span<const std::any> values) {
        m_eventReceived = true;
        // No handler is registered for more than MAX_ARGUMENTS values, which keeps the index
        // inside StoredValues. Values whose slot is unset are skipped.
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (StoredValues[i].IsSet()) {
                StoredValues[i].Variable()->SetValue(values[i]);
            }
        }
    }

    std::vector<Subscription> m_handlers;
    bool m_eventReceived = false;
};

} // namespace tussel::tree_tasks
