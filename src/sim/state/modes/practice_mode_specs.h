#pragma once

/// The two modes that nobody wins. Their results are empty.

#include "sim/state/modes/game_mode_spec.h"

namespace tussel {

/// Free practice, with no rules of its own.
struct TrainingRoomGameModeSpec : GameModeSpec {
    Entity* CreateModeEntity(Frame& frame) const override;
    MatchResults GetResults(Frame&, EntityHandle) const override { return {}; }
};
TUSSEL_DERIVED_FIELDS(TrainingRoomGameModeSpec, GameModeSpec)

/// A row of lessons. Walking into a lesson's trigger wakes its bots, and finishing it removes the wall to the next.
/// Each step raises EventTutorialStateChanged; it is the client that ends the match after the last.
struct TutorialGameModeSpec : GameModeSpec {
    Entity* CreateModeEntity(Frame& frame) const override;
    MatchResults GetResults(Frame&, EntityHandle) const override { return {}; }
    void Init(Frame& frame, EntityHandle modeEntity) const override;
    void OnMatchStart(Frame& frame, EntityHandle modeEntity) const override;
    void Update(Frame& frame, EntityHandle modeEntity) const override;
    void OnCharacterDeath(Frame& frame, EntityHandle modeEntity, Character& character) const override;
    void OnStaticTrigger(Frame& frame, EntityHandle modeEntity, const StaticCollisionInfo& info) const override;
    bool AllowAction(Frame& frame, Character& character, CharacterActionType action) const override;
};
TUSSEL_DERIVED_FIELDS(TutorialGameModeSpec, GameModeSpec)

} // namespace tussel
