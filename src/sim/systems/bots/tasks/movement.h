#pragma once

/// The tasks that work a bot's stick.

#include "sim/systems/bots/pathfinder.h"
#include "sim/systems/bots/tasks/bot_task.h"

namespace tussel::bot_tasks {

inline constexpr Fixed SPAWNER_HIT_DISTANCE_SQUARED = 30;

/// With a MaxRunningCount of 0, which is what data that omits it gives, a navigation steers for one tick and ends.
class AbstractPathfindingTask : public Action {
protected:
    TreeFields Fields() override {
        return {{"MaxRunningCount", m_maxRunningCount}, {"OutOfRunningCountIsSuccess", m_outOfRunningCountIsSuccess}};
    }
    TreeStatus NavigateTo(const Bot& bot, FixedVector2 target, Fixed reachDistanceSquared) {
        m_pathFinder.MaxRunningCount = *m_maxRunningCount;
        m_pathFinder.OutOfRunningCountIsSuccess = *m_outOfRunningCountIsSuccess;
        return m_pathFinder.NavigateTo(bot.Frame, bot.Self, target, reachDistanceSquared);
    }

private:
    TreeSlot<int> m_maxRunningCount;
    TreeSlot<bool> m_outOfRunningCountIsSuccess;
    Pathfinder m_pathFinder;
};

/// Closes in to the reach of the bot's basic attack.
class FollowCharacter final : public AbstractPathfindingTask {
    TreeSlot<int> m_characterId;

    TreeFields Fields() override {
        return JoinFields({{"CharacterId", m_characterId}}, AbstractPathfindingTask::Fields());
    }
    TreeStatus Run(const Bot& bot) override {
        const Character* target = AIHelpers::FindCharacter(bot.Frame, *m_characterId);
        if (!target || !target->Damageable.Alive) {
            return Pathfinder::Failure(bot.Frame, bot.Id());
        }
        return NavigateTo(bot, target->Transform2D.Position, AIHelpers::GetBasicAttackHitDistanceSquared(bot.Self));
    }
};

template <const Fixed& REACH_SQUARED> class NavigateToPosition final : public AbstractPathfindingTask {
    TreeSlot<FixedVector2> m_position;

    TreeFields Fields() override { return JoinFields({{"Position", m_position}}, AbstractPathfindingTask::Fields()); }
    TreeStatus Run(const Bot& bot) override { return NavigateTo(bot, *m_position, REACH_SQUARED); }
};

using NavigateToPoint = NavigateToPosition<Pathfinder::DEFAULT_REACH_SQUARED>;
using NavigateToSpawner = NavigateToPosition<SPAWNER_HIT_DISTANCE_SQUARED>;

/// Flees along the one of twelve directions that has the fewest enemies and then the most room. It keeps to it for two
/// seconds at least and eight at most, and in between until something is close ahead.
class RunAway final : public Action {
    TreeStatus Run(const Bot& bot) override;
    void OnReset() override { m_counter = 0; }

    bool KeepsDirection(const Bot& bot) const;
    void ChooseDirection(const Bot& bot);

    FixedVector2 m_runAwayDirection;
    /// Updates left until a new choice is forced.
    int m_counter = 0;
};

} // namespace tussel::bot_tasks
