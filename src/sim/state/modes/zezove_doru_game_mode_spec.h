#pragma once

#include "sim/state/modes/hatch_game_mode_spec.h"

namespace tussel {

class IBotFrame;
struct ZezoveDoruGameMode;

/// The ball mode. Two teams try to get one ball into the other's goal, a hole that opens for the ball or its carrier.
/// After a goal the clock and all input stop until ball and players are back where they started.
struct ZezoveDoruGameModeSpec : HatchGameModeSpec {
    static constexpr std::string_view GOAL_1 = "Goal_1";
    static constexpr std::string_view GOAL_2 = "Goal_2";
    static constexpr HatchTags GOAL_TAGS{GOAL_1, GOAL_2};

    /// From a goal to the reset.
    Fixed ResetDelay;
    /// From the reset to the next round.
    Fixed RoundStartInputDelay;

    /// The team that defends the goal; -1 for a tag that is no goal's.
    static int GetTeamIdForGoal(IBotFrame& frame, std::string_view tag);

    Entity* CreateModeEntity(Frame& frame) const override;
    MatchResults GetResults(Frame& frame, EntityHandle modeEntity) const override;
    void Init(Frame& frame, EntityHandle modeEntity) const override;
    void Update(Frame& frame, EntityHandle modeEntity) const override;
    void OnStaticTrigger(Frame& frame, EntityHandle modeEntity, const StaticCollisionInfo& info) const override;
    void CarryableItemHitDeathBarrier(Frame& frame, CarryableItem& item) const override;

private:
    void StopRound(Frame& frame, ZezoveDoruGameMode& mode) const;
    void Reset(Frame& frame, ZezoveDoruGameMode& mode) const;
    void StartRound(Frame& frame, ZezoveDoruGameMode& mode) const;
};
TUSSEL_DERIVED_FIELDS(ZezoveDoruGameModeSpec, HatchGameModeSpec, ResetDelay, RoundStartInputDelay)

} // namespace tussel
