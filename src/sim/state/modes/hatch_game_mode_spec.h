#pragma once

#include "sim/state/modes/game_mode_spec.h"

#include <array>

namespace tussel {

/// What the two team modes have in common: each team has a hole in the floor, and an item scores for its OwnerTeamId
/// once it has fallen through one to the death barrier, alone or in its carrier's arms.
struct HatchGameModeSpec : GameModeSpec {
    static constexpr int HATCH_COUNT = 2;
    using HatchTags = std::array<std::string_view, HATCH_COUNT>;

    /// Scores what the character carries, and kills it.
    void CharacterHitDeathBarrier(Frame& frame, Character& character) const override;

protected:
    /// Hatch n is that of team n.
    static std::optional<int> FindHatch(const HatchTags& tags, std::string_view tag);

    // Both take the floor away from under the entity.
    static void DropItem(Frame& frame, CarryableItem& item, int scoringTeamId);
    static void DropCharacter(Frame& frame, Character& character, int scoringTeamId);
};
TUSSEL_DERIVED_FIELDS(HatchGameModeSpec, GameModeSpec)

} // namespace tussel
