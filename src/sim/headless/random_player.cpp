/*
 * Makes up the input of one player from the current frame and a seeded generator. NextInput first
 * sees to the goal, then steers towards it with a random deviation, then presses buttons at
 * random. The goal and two countdowns carry over from tick to tick, so skipped or repeated calls
 * change what follows.
 */
#include "sim/headless/random_player.h"

#include "lockstep/navigation/sim_map.h"
#include "sim/state/frame.h"
#include "sim/state/input/input_util.h"

namespace tussel {
namespace {

constexpr int MIN_TICKS_A_GOAL = 20;
constexpr int MAX_TICKS_A_GOAL = 150;
constexpr int MAX_TICKS_A_HOLD = 25;
constexpr int MAX_STICK_WOBBLE_DEGREES = 40;
constexpr Fixed TAP_RANGE = 3;

// In each tick.
constexpr float NEAR_TAP_CHANCE = 0.2f;
constexpr float FAR_TAP_CHANCE = 0.01f;
constexpr float HOLD_CHANCE = 0.01f;
constexpr float DODGE_CHANCE = 0.01f;
constexpr float SUPER_CHANCE = 0.05f;
constexpr float AIM_CHANCE = 0.05f;

const Character* FindCharacter(Frame& frame, int playerIndex) {
    for (const Character& character : frame.GetAllCharacters()) {
        if (character.Fields.Player == PlayerSlot::FromIndex(playerIndex)) {
            return &character;
        }
    }
    return nullptr;
}

// For a trigger, which is part of the map, Entity is None and the position is final.
struct Goal {
    EntityHandle Entity;
    FixedVector2 Position;
};

template <class Record> void AddGoals(std::vector<Goal>& goals, EntityRange<Record> entities, const Character& self) {
    for (const Record& entity : entities) {
        // A character's own position would be a goal that it has already reached.
        if (entity.EntityRef() != self.EntityRef()) {
            goals.push_back({entity.EntityRef(), entity.Transform2D.Position});
        }
    }
}

} // namespace

Input RandomPlayer::NextInput(Frame& frame) {
    const Character* self = FindCharacter(frame, m_playerIndex);
    // Without a character the input is empty, and the countdowns and the generator stand still.
    if (!self) {
        return {};
    }
    const bool hasJustGrabbed = self->ActionInfo.CurrentAction == CharacterActionType::GrabItem;
    // The countdown starts at 0, so the first call picks a goal. A grab ends the current goal
    // early, because what is worth heading for changes once something is carried.
    if (--m_ticksToNextGoal <= 0 || hasJustGrabbed) {
        PickGoal(frame, *self);
    }
    // Refreshes the target while the entity exists; after that the last known position stays the
    // goal until the next pick.
    if (Entity* followed = frame.GetEntity(m_goalEntity)) {
        m_goal = followed->GetTransform2D()->Position;
    }
    Input input;
    Steer(input, m_goal - self->Transform2D.Position);
    Mash(input, *self);
    return input;
}

void RandomPlayer::PickGoal(Frame& frame, const Character& self) {
    std::vector<Goal> goals;
    for (const StaticCollider2D& collider : frame.GetMap().StaticColliders) {
        if (collider.IsTrigger) {
            goals.push_back({EntityHandle::None, collider.Position});
        }
    }
    // A carrier is left with the triggers alone, which sends it to places on the map instead of
    // after more things.
    if (!self.IsCarryingItems()) {
        AddGoals(goals, frame.GetAllCharacters(), self);
        AddGoals(goals, frame.GetAllCarryableItems(), self);
        AddGoals(goals, frame.GetAllTriggerItems(), self);
        AddGoals(goals, frame.GetAllSpawners(), self);
    }
    const Goal goal = goals.empty() ? Goal{} : m_random.Pick(goals);
    m_goalEntity = goal.Entity;
    m_goal = goal.Position;
    m_ticksToNextGoal = m_random.Range(MIN_TICKS_A_GOAL, MAX_TICKS_A_GOAL);
}

void RandomPlayer::Steer(Input& input, FixedVector2 direction) {
    // Besides making each tick hard to predict, this gets a character off whatever it has run into.
    const int wobble = m_random.Range(-MAX_STICK_WOBBLE_DEGREES, MAX_STICK_WOBBLE_DEGREES + 1);
    const FixedVector2 stick = direction.Normalized().Rotated(wobble * Fixed::DEG_TO_RAD);
    input.MovementX = InputUtil::CompressMovement(stick.X);
    input.MovementY = InputUtil::CompressMovement(stick.Y);
    // Steer runs before Mash, so it sees the hold count of the previous tick. A hold of 3 drawn in
    // tick 10 is on in ticks 10 to 12, and the angle is set in ticks 11 to 13: the tick that lets
    // go of the button still has an aim.
    if (m_ticksToHold > 0 || m_random.Chance(AIM_CHANCE)) {
        input.ForceRotationAngle = InputUtil::CompressAngle(FixedMath::Atan2(stick.Y, stick.X));
    }
}

void RandomPlayer::Mash(Input& input, const Character& self) {
    if (m_ticksToHold > 0) {
        --m_ticksToHold;
    } else if (m_random.Chance(HOLD_CHANCE)) {
        m_ticksToHold = m_random.Range(1, MAX_TICKS_A_HOLD);
    }
    // Near its goal the player taps in one tick out of five on average, elsewhere in one out of a
    // hundred. The buttons are drawn independently, so several may go down together.
    const bool isNear = FixedVector2::Distance(m_goal, self.Transform2D.Position) < TAP_RANGE;
    input.TapAction = SimButton::FromState(m_random.Chance(isNear ? NEAR_TAP_CHANCE : FAR_TAP_CHANCE));
    input.HoldActionOn = SimButton::FromState(m_ticksToHold > 0);
    input.DodgeAction = SimButton::FromState(m_random.Chance(DODGE_CHANCE));
    input.SuperAbilityAction = SimButton::FromState(m_random.Chance(SUPER_CHANCE));
}

} // namespace tussel
