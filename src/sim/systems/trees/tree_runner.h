#pragma once

#include "sim/systems/trees/formats/tree_readers.h"
#include "sim/systems/trees/tree_instance.h"

namespace tussel {

class TreeHost;

enum class TreeUpdateInterval { EveryFrame, SpecifySeconds, Manual };

/// Runs behaviour trees. Runners share nothing: each has its own clock, which only its owner moves, and its own seeded
/// random source, so the same calls always give the same run. Once warm, a tick allocates nothing. An exception in a
/// task reaches the caller.
class TreeRunner {
public:
    enum class ExecutionsPerTickType { NoDuplicates, Count };

    struct Clock {
        /// What tasks measure with.
        float Time = 0;
        /// What inspection data is stamped with.
        float RealtimeSinceStartup = 0;

        void Advance(float seconds) {
            Time += seconds;
            RealtimeSinceStartup += seconds;
        }
    };

    /// Knuth's subtractive generator. Replays depend on its exact sequence.
    class SeededRandom {
    public:
        SeededRandom();

        /// From `min` up to, but not including, `max`.
        int Range(int min, int max);
        float Range(float min, float max);

    private:
        static constexpr int TABLE_SIZE = 55;
        /// The published routine has 31; recorded matches rely on 21.
        static constexpr int LAG = 21;

        double Sample();

        std::array<std::int32_t, TABLE_SIZE> m_table{};
        int m_next = 0;
    };

    TreeReaders Readers;
    Clock Time;
    SeededRandom Random;
    /// Without one, tasks reach nothing outside their own tree.
    TreeHost* Host = nullptr;

    TreeUpdateInterval UpdateInterval = TreeUpdateInterval::EveryFrame;
    float UpdateIntervalSeconds = 0;
    ExecutionsPerTickType ExecutionsPerTick = ExecutionsPerTickType::NoDuplicates;
    int MaxTaskExecutionsPerTick = 100;

    // For inspection tools. No task runs while BreakpointTree is set.
    std::function<void()> OnEnableBehavior;
    std::function<void()> OnTaskBreakpoint;
    const TreeInstance* BreakpointTree = nullptr;
    bool Dirty = false;

    /// `types` must outlive the runner.
    explicit TreeRunner(const TreeTypeRegistry& types = TreeTypeRegistry::BuiltIn()) : Readers(types) {}
    TreeRunner(const TreeRunner&) = delete;
    TreeRunner& operator=(const TreeRunner&) = delete;
    ~TreeRunner();

    /// The enabled trees that are not paused, in tick order.
    const std::vector<TreeInstance*>& BehaviorTrees() const { return m_behaviorTrees; }
    bool IsBehaviorEnabled(const TreeInstance& instance) const;

    /// Starts a tree, or resumes a paused one. A malformed tree logs an error and stays off.
    void EnableBehavior(TreeInstance& instance);
    void DisableBehavior(TreeInstance& instance, bool paused = false, TreeStatus status = TreeStatus::Success);
    void DestroyBehavior(TreeInstance& instance, TreeStatus status = TreeStatus::Success);
    void RestartBehavior(TreeInstance& instance);

    /// One frame of the owner: ticks every tree if UpdateInterval says so.
    void Update(float elapsedSeconds);
    void Tick();
    void Tick(TreeInstance& instance);

    /// Unwinds to `task`, and pops it, at the next tick.
    void Interrupt(TreeInstance& instance, TreeTask& task) { Interrupt(instance, task, task); }
    void Interrupt(TreeInstance& instance, const TreeTask& task, TreeTask& interruptionTask);

    /// All tasks in pre-order, and the actions on top of the stacks. Both are empty for a tree that is not enabled.
    std::vector<TreeTask*> GetTaskList(const TreeInstance& instance) const;
    std::vector<TreeTask*> GetActiveTasks(const TreeInstance& instance) const;

private:
    friend class TreeInstance;

    void Resume(TreeInstance& instance);
    void Pause(TreeInstance& instance);

    std::vector<TreeInstance*> m_instances;
    std::vector<TreeInstance*> m_behaviorTrees;
    float m_secondsUntilTick = 0;
};

} // namespace tussel
