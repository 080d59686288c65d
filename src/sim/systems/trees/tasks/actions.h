/*
 * Provides leaf actions that wait, idle, write to the log or end marked branches elsewhere in the
 * tree. Wait fixes its duration and start time in OnStart and compares them with the runner's
 * clock in each OnUpdate. The others hold no state between updates beyond their configured fields.
 */
#pragma once

/// The leaves that need nothing beyond their own tree.

#include "base/log.h"
#include "sim/systems/trees/tasks/decorators.h"

namespace tussel::tree_tasks {

class Wait final : public TreeAction {
public:
    TreeSlot<float> WaitTime{1};
    TreeSlot<bool> RandomWait;
    TreeSlot<float> RandomWaitMin{1};
    TreeSlot<float> RandomWaitMax{1};

    TreeFields Fields() override {
        return {{"waitTime", WaitTime},
                {"randomWait", RandomWait},
                {"randomWaitMin", RandomWaitMin},
                {"randomWaitMax", RandomWaitMax}};
    }
    void OnStart() override {
        m_startTime = Now();
        // The duration is drawn once per start, so later changes to the slots do not affect a wait
        // under way. The fixed wait takes no number from the runner's random stream.
        m_duration = *RandomWait ? Owner->Runner()->Random.Range(*RandomWaitMin, *RandomWaitMax) : *WaitTime;
    }
    // The comparison is strict: a wait of 1 begun at 10 is still Running at 11 and succeeds at the
    // first later time.
    TreeStatus OnUpdate() override { return m_startTime + m_duration < Now() ? Success : Running; }
    void OnPause(bool paused) override {
        if (paused) {
            m_pauseTime = Now();
        } else {
            // Moving the start forward by the length of the pause leaves the remaining wait
            // unchanged. Started at 10, paused at 12 and resumed at 15, it counts from 13.
            m_startTime += Now() - m_pauseTime;
        }
    }
    void OnReset() override {
        WaitTime = TreeSlot(1.0f);
        RandomWait = {};
        RandomWaitMin = TreeSlot(1.0f);
        RandomWaitMax = TreeSlot(1.0f);
    }

private:
    float Now() const { return Owner->Runner()->Time.Time; }

    float m_duration = 0;
    float m_startTime = 0;
    float m_pauseTime = 0;
};

// It never finishes by itself, so something else has to end its branch.
class Idle final : public TreeAction {
public:
    TreeStatus OnUpdate() override { return Running; }
};

class LogText final : public TreeAction {
public:
    TreeSlot<std::string> Text;
    TreeSlot<bool> LogError;

    TreeFields Fields() override { return {{"text", Text}, {"logError", LogError}}; }
    TreeStatus OnUpdate() override {
        Log::Write(*LogError ? LogLevel::Error : LogLevel::Info, *Text);
        return Success;
    }
    void OnReset() override {
        Text = {};
        LogError = {};
    }
};

class PerformInterruption final : public TreeAction {
public:
    std::vector<Interrupt*> InterruptTasks;
    TreeSlot<bool> InterruptSuccess;

    TreeFields Fields() override {
        return {{"interruptTasks", InterruptTasks}, {"interruptSuccess", InterruptSuccess}};
    }
    TreeStatus OnUpdate() override {
        for (Interrupt* task : InterruptTasks) {
            // The flag chooses the result that each interrupted branch reports. This task succeeds
            // in either case, even with an empty list.
            task->DoInterrupt(SuccessIf(*InterruptSuccess));
        }
        return Success;
    }
    void OnReset() override {
        InterruptTasks.clear();
        InterruptSuccess = {};
    }
};

} // namespace tussel::tree_tasks
