/*
 * Runs the rounds of the ball mode as a cycle driven by two timers. A ball or carrier over a goal
 * is dropped and opens it; when the ball reaches the death barrier the score is added and
 * StopRound pauses the match. Update then counts down ResetTimer to Reset, which lays out ball and
 * players, and RoundStartDelayTimer to StartRound, which gives input and clock back. The timers
 * and their flags are in the mode's fields, and at most one of them counts down in a tick.
 */
#include "sim/state/modes/zezove_doru_game_mode_spec.h"

#include "sim/state/config/game_data.h"
#include "sim/state/config/simulation_config.h"
#include "sim/state/items/carryable_item_spec.h"
#include "sim/state/modes/mode_rules.h"
#include "sim/state/signals/collision_info.h"

namespace tussel {
namespace {

// Holds only for team ids 0 and 1, which it swaps.
int OtherTeam(int team) {
    return 1 - team;
}

CarryableItem* CreateBall(Frame& frame) {
    const CarryableItemSpec& spec = *GameData::GenericItemCollection().ZezoveDoru;
    CarryableItem* ball = spec.CreateItem(frame);
    if (ball) {
        // The height is the ball's diameter: a radius of 0.5 gives 1.
        ball->ZAxis.ObjectHeight = 2 * spec.Shape.CircleRadius;
    }
    return ball;
}

/// Lays the ball on the centre spot, untouched.
void SetupZezoveDoru(Frame& frame, ZezoveDoruGameMode& mode) {
    // The ball already named in the mode's record is used again, and a new one is made only when
    // that handle finds none. With no ball to be had, the rest is skipped.
    CarryableItem* ball = frame.GetCarryableItem(mode.Fields.ZezoveDoru);
    ball = ball ? ball : CreateBall(frame);
    if (!ball) {
        return;
    }
    ball->Transform2D.Position = {};
    ball->DynamicBody.SetMaterial(frame.SimulationConfig().Physics.DefaultPhysicsMaterial.Instance());
    ball->DynamicBody.Layer = frame.Layers().Item;
    ball->DynamicBody.Velocity = {};
    ball->ZAxis.PositionZ = 0;
    ball->ZAxis.VelocityZ = 0;
    ball->ZAxis.FreeFall = false;
    ball->Fields.Carrier = EntityHandle::None;
    ball->Fields.HasHitDeathBarrier = false;
    // Emptied so that a goal in the new round is not credited to somebody who touched the ball in
    // the last one.
    ball->Fields.LastTouchedPlayers = {};
    mode.Fields.ZezoveDoru = ball->EntityRef();
}

// The flag, not the event, is what later lets a character without the ball fall in.
void OpenHatch(Frame& frame, ZezoveDoruGameMode& mode, int goal) {
    mode.Fields.TeamGoalIsOpen[goal] = true;
    frame.Events().OpenHatch(goal);
}

void CloseHatch(Frame& frame, ZezoveDoruGameMode& mode, int goal) {
    mode.Fields.TeamGoalIsOpen[goal] = false;
    frame.Events().CloseHatch(goal);
}

} // namespace

int ZezoveDoruGameModeSpec::GetTeamIdForGoal(IBotFrame&, std::string_view tag) {
    return FindHatch(GOAL_TAGS, tag).value_or(-1);
}

Entity* ZezoveDoruGameModeSpec::CreateModeEntity(Frame& frame) const {
    return frame.CreateZezoveDoruGameMode();
}

MatchResults ZezoveDoruGameModeSpec::GetResults(Frame& frame, EntityHandle modeEntity) const {
    const auto& scores = ModeRecord<ZezoveDoruGameMode>(frame, modeEntity).Fields.TeamScores;
    return RankPlayers(frame, TeamCount, [&](const Character& player) { return scores[player.Fields.TeamId]; });
}

// Both timers are loaded but neither is active, so Update does nothing until the first goal.
void ZezoveDoruGameModeSpec::Init(Frame& frame, EntityHandle modeEntity) const {
    auto& mode = ModeRecord<ZezoveDoruGameMode>(frame, modeEntity);
    mode.Fields.RoundStartDelayTimer = RoundStartInputDelay;
    mode.Fields.RoundStartDelayActivated = false;
    mode.Fields.ResetTimer = ResetDelay;
    mode.Fields.ResetTimerActivated = false;
    SetupZezoveDoru(frame, mode);
}

void ZezoveDoruGameModeSpec::Update(Frame& frame, EntityHandle modeEntity) const {
    auto& mode = ModeRecord<ZezoveDoruGameMode>(frame, modeEntity);
    ZezoveDoruGameModeFields& fields = mode.Fields;
    // The reset comes first. Reset turns on the second countdown, which the else leaves for the
    // next tick. With a ResetDelay of 2 and ticks of 0.5, Reset runs in the fourth Update.
    if (fields.ResetTimerActivated) {
        fields.ResetTimer -= frame.DeltaTime();
        if (fields.ResetTimer <= 0) {
            Reset(frame, mode);
        }
    } else if (fields.RoundStartDelayActivated) {
        fields.RoundStartDelayTimer -= frame.DeltaTime();
        if (fields.RoundStartDelayTimer <= 0) {
            StartRound(frame, mode);
        }
    }
}

void ZezoveDoruGameModeSpec::OnStaticTrigger(Frame& frame, EntityHandle modeEntity,
                                             const StaticCollisionInfo& info) const {
    auto& mode = ModeRecord<ZezoveDoruGameMode>(frame, modeEntity);
    const std::optional<int> goal = FindHatch(GOAL_TAGS, info.StaticData.Tag);
    // During the wait after a goal, contacts with either goal are ignored.
    if (!goal || mode.Fields.ResetTimerActivated) {
        return;
    }
    Character* character = Entity::CastToCharacter(info.Entity);
    if (CarryableItem* ball = Entity::CastToCarryableItem(info.Entity)) {
        // The drop is booked for the attackers: a ball in goal 0 counts for team 1.
        DropItem(frame, *ball, OtherTeam(*goal));
        OpenHatch(frame, mode, *goal);
    } else if (character && !character->ZAxis.FreeFall &&
               (character->IsCarryingItems() || mode.Fields.TeamGoalIsOpen[*goal])) {
        DropCharacter(frame, *character, OtherTeam(*goal));
        OpenHatch(frame, mode, *goal);
    }
}

void ZezoveDoruGameModeSpec::CarryableItemHitDeathBarrier(Frame& frame, CarryableItem& item) const {
    auto& mode = ModeRecord<ZezoveDoruGameMode>(frame);
    const int team = item.Fields.OwnerTeamId;
    const int points = item.Fields.ItemSpec->ScoreValue;
    StopRound(frame, mode);
    mode.Fields.TeamScores[team] += points;
    frame.Events().AddScore(points, team);
    // Credit goes to the last toucher from the scoring team, so a defender's own touch earns
    // nothing. Without a stats record the team's points still stand.
    if (StatsTrackerFields* scorer = FindStats(frame, item.Fields.LastTouchedPlayers[team])) {
        scorer->Goals += points;
    }
    // The goal that was scored in belongs to the other side: points for team 1 close goal 0.
    CloseHatch(frame, mode, OtherTeam(team));
}

void ZezoveDoruGameModeSpec::StopRound(Frame& frame, ZezoveDoruGameMode& mode) const {
    frame.Signals().OnEnableCharacterInput(false);
    mode.Fields.ResetTimerActivated = true;
    mode.Fields.ResetTimer = ResetDelay;
    mode.GameModeBase.MatchPaused = true;
    // Shots from the finished round are cleared so that none flies on into the next.
    for (Projectile& projectile : frame.GetAllProjectiles()) {
        frame.DestroyProjectile(&projectile);
    }
}

// Input stays off and the match paused here; only StartRound ends both, once the second delay has
// run out.
void ZezoveDoruGameModeSpec::Reset(Frame& frame, ZezoveDoruGameMode& mode) const {
    mode.Fields.ResetTimerActivated = false;
    mode.Fields.RoundStartDelayActivated = true;
    SetupZezoveDoru(frame, mode);
    ResetPlayers(frame);
    frame.Events().RoundReset();
}

void ZezoveDoruGameModeSpec::StartRound(Frame& frame, ZezoveDoruGameMode& mode) const {
    mode.Fields.RoundStartDelayActivated = false;
    // Reloaded for the next goal, as Update has counted it down to 0 or less.
    mode.Fields.RoundStartDelayTimer = RoundStartInputDelay;
    frame.Signals().OnEnableCharacterInput(true);
    mode.GameModeBase.MatchPaused = false;
}

} // namespace tussel
