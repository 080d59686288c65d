/*
 * Moves each tree through its phases: enabling starts it or resumes a paused one, pausing keeps
 * its stacks but takes it off the tick list, and destroying pops everything and leaves it ready to
 * be enabled again. Update decides when to tick, and Tick hands the listed trees to their
 * TreeState. Hooks and handlers may call back into the runner, so several steps set the phase
 * before calling them or check it again afterwards.
 */
#include "sim/systems/trees/tree_runner.h"

#include "sim/systems/trees/tree_state.h"

namespace tussel {

TreeRunner::~TreeRunner() {
    for (std::size_t i = m_behaviorTrees.size(); i-- > 0;) {
        // Disabling a tree erases it from the list, and its handlers may take out others too, so
        // the position is checked again.
        if (i < m_behaviorTrees.size()) {
            Log::Guarded("Destroying a tree runner", [&] { DisableBehavior(*m_behaviorTrees[i]); });
        }
    }
    for (TreeInstance* instance : m_instances) {
        instance->m_runner = nullptr;
    }
}

bool TreeRunner::IsBehaviorEnabled(const TreeInstance& instance) const {
    return instance.m_runner == this && instance.m_executionStatus == TreeStatus::Running;
}

void TreeRunner::EnableBehavior(TreeInstance& instance) {
    if (instance.m_runner != this || IsBehaviorEnabled(instance)) {
        return;
    }
    TreeState& state = *instance.m_state;
    if (state.Phase == TreePhase::Paused) {
        Resume(instance);
        return;
    }
    if (state.Phase != TreePhase::Unregistered || !state.Initialize()) {
        return;
    }
    Dirty = true;
    if (instance.ResetValuesOnRestart) {
        instance.SaveResetValues();
    }
    state.LogTaskList();
    state.ForEachTask(&TreeTask::OnAwake);
    state.Phase = TreePhase::Running;
    m_behaviorTrees.push_back(&instance);
    if (OnEnableBehavior) {
        OnEnableBehavior();
    }
    instance.OnBehaviorStart.Invoke(instance);
    // A handler above may have destroyed the tree, which sets the phase to Unregistered; the root
    // is then not pushed.
    if (state.Phase == TreePhase::Running) {
        instance.m_executionStatus = TreeStatus::Running;
        state.PushRoot();
    }
}

void TreeRunner::Resume(TreeInstance& instance) {
    m_behaviorTrees.push_back(&instance);
    instance.m_state->Phase = TreePhase::Running;
    instance.m_executionStatus = TreeStatus::Running;
    instance.m_state->ForEachTask(&TreeTask::OnPause, false);
}

void TreeRunner::Pause(TreeInstance& instance) {
    instance.m_state->Phase = TreePhase::Paused;
    instance.m_executionStatus = TreeStatus::Inactive;
    instance.m_state->ForEachTask(&TreeTask::OnPause, true);
    std::erase(m_behaviorTrees, &instance);
}

void TreeRunner::DisableBehavior(TreeInstance& instance, bool paused, TreeStatus status) {
    TreeState& state = *instance.m_state;
    // A paused tree is resumed first, since the test below lets only a running one through; it is
    // then ended like any other.
    if (state.Phase == TreePhase::Paused && !paused) {
        EnableBehavior(instance);
    }
    if (!IsBehaviorEnabled(instance) || state.Phase != TreePhase::Running) {
        return;
    }
    if (instance.LogTaskChanges) {
        Log::Info("{}: {} {}", state.LogTime(), paused ? "Pausing" : "Disabling", instance.ToString());
    }
    if (paused) {
        Pause(instance);
    } else {
        DestroyBehavior(instance, status);
    }
}

void TreeRunner::DestroyBehavior(TreeInstance& instance, TreeStatus status) {
    TreeState& state = *instance.m_state;
    if (instance.m_runner != this || state.Phase == TreePhase::Unregistered || state.Phase == TreePhase::Destroying) {
        return;
    }
    // Destroying makes a nested call from a hook return at the test above. A tree destroyed while
    // paused is woken first, so its tasks hear OnPause(false) before they end.
    if (std::exchange(state.Phase, TreePhase::Destroying) == TreePhase::Paused) {
        state.ForEachTask(&TreeTask::OnPause, false);
        instance.m_executionStatus = TreeStatus::Running;
    }
    {
        // Even if a task throws, the instance must be free to take another tree.
        const ScopeExit unregister([&] {
            std::erase(m_behaviorTrees, &instance);
            state.Phase = TreePhase::Unregistered;
            // The status is captured by reference, so this sees it as PopEverything leaves it:
            // still Success for a tree that completed with Success, whose stack 0 is already
            // empty, but Inactive for one stopped midway.
            instance.m_executionStatus = status == TreeStatus::Running ? TreeStatus::Inactive : status;
        });
        state.PopEverything(status);
        state.ForEachTask(&TreeTask::OnBehaviorComplete);
    }
    // Invoked after the tree is unregistered, so a handler may enable it again.
    instance.OnBehaviorEnd.Invoke(instance);
}

void TreeRunner::RestartBehavior(TreeInstance& instance) {
    if (IsBehaviorEnabled(instance)) {
        TreeStatus status = TreeStatus::Success;
        instance.m_state->PopEverything(status);
        instance.m_state->Restart();
    }
}

void TreeRunner::Update(float elapsedSeconds) {
    if (UpdateInterval == TreeUpdateInterval::SpecifySeconds) {
        // With UpdateIntervalSeconds at 0.5 and frames of 0.2, the first frame ticks and sets the
        // countdown to 0.5; it then falls to 0.3 and 0.1, and ticks again at about -0.1. The
        // overshoot is dropped, and one call ticks at most once.
        m_secondsUntilTick -= elapsedSeconds;
        if (m_secondsUntilTick > 0) {
            return;
        }
        m_secondsUntilTick = UpdateIntervalSeconds;
    }
    if (UpdateInterval != TreeUpdateInterval::Manual) {
        Tick();
    }
}

void TreeRunner::Tick() {
    // By position: a tick may enable or disable trees.
    for (std::size_t i = 0; i < m_behaviorTrees.size(); ++i) {
        Tick(*m_behaviorTrees[i]);
    }
}

void TreeRunner::Tick(TreeInstance& instance) {
    if (IsBehaviorEnabled(instance)) {
        instance.m_state->Tick();
    }
}

void TreeRunner::Interrupt(TreeInstance& instance, const TreeTask& task, TreeTask& interruptionTask) {
    if (IsBehaviorEnabled(instance)) {
        instance.m_state->Interrupt(task, interruptionTask);
    }
}

std::vector<TreeTask*> TreeRunner::GetTaskList(const TreeInstance& instance) const {
    std::vector<TreeTask*> tasks;
    if (IsBehaviorEnabled(instance)) {
        instance.m_state->ForEachTask([&](TreeTask* task) { tasks.push_back(task); });
    }
    return tasks;
}

std::vector<TreeTask*> TreeRunner::GetActiveTasks(const TreeInstance& instance) const {
    return IsBehaviorEnabled(instance) ? instance.m_state->ActiveActions() : std::vector<TreeTask*>();
}

} // namespace tussel
