/// A character's values, actions and movement. Its hits are in sim/state/combat/character_hits.cpp.

#include "sim/state/records/character.h"

#include "base/json_reader.h"
#include "lockstep/physics/physics_world.h"
#include "lockstep/sim_log.h"
#include "sim/state/characters/character_spec.h"
#include "sim/state/config/game_data.h"
#include "sim/state/frame.h"
#include "sim/state/geometry/fp_util.h"
#include "sim/state/input/input_util.h"
#include "sim/state/items/carryable_item_spec.h"

namespace tussel {
namespace {

// This replaces only a missing character row. A missing hat or weapon row adds nothing.
constexpr int DEFAULT_BASE_VALUE = 10;
constexpr Fixed CHARACTER_GRAVITY = -30;
constexpr Fixed AUTO_AIM_RADIUS = Fixed(27) / 10;
constexpr Fixed AUTO_AIM_DEGREES = 90;
constexpr Fixed DROPPED_ITEM_SPEED = 4;

/// One column of the level tables, summed over the character, its hat and its weapon.
int SumOfLevelRows(const Character& character, int AttackDefenseConfig::*column, std::string_view meaning) {
    const CharacterFields& fields = character.Fields;
    const AttackDefenseConfig* base = RowForLevel(character.Spec().AttackDefense, fields.CharacterLevel);
    // A level without a row is logged but not fatal, so play goes on with the default.
    if (!base) {
        SimLog::Warning("Using default character base {} as there was no config available!", meaning);
    }
    // With no character row, a hat row of 3 and a weapon row of 5, the sum is 10 + 3 + 5 = 18.
    int sum = base ? base->*column : DEFAULT_BASE_VALUE;
    for (const AttackDefenseConfig* row : {RowForLevel(character.Hat().AttackDefense, fields.HatLevel),
                                           RowForLevel(character.Weapon().AttackDefense, fields.WeaponLevel)}) {
        sum += row ? row->*column : 0;
    }
    return sum;
}

FixedVector2 ReadStick(Frame& frame, Character& character) {
    return InputUtil::GetMovementInput(frame, character, InputUtil::CallOrigin::Sim);
}

// The carrier's own list is not touched here: DropItems has already taken the item off it.
void Scatter(Frame& frame, CarryableItem& item, const Character& carrier) {
    item.DynamicBody.SetMaterial(GameData::Materials().ItemAirMaterial.Instance());
    item.DynamicBody.Layer = frame.Layers().Item;
    item.ZAxis.VelocityZ = 0;
    item.Fields.Thrower = carrier.EntityRef();
    // The draw picks a fraction of a full turn, so 0.25 means a quarter turn. It comes from the
    // frame's own random numbers, so the order in which items are scattered decides where each one
    // flies.
    item.DynamicBody.Velocity = FPUtil::ForwardDirection(Fixed::TWO_PI * frame.GetNextRandomFP()) * DROPPED_ITEM_SPEED;
    item.Fields.NoPickupTimer = item.Fields.ItemSpec->NoPickupsCooldown;
    item.Fields.Carrier = EntityHandle::None;
}

} // namespace

// Hats are not checked, because a character may have none: GetHat then returns null, and PutOnHat
// gives it the empty super ability.
void CharacterSpec::Validate(const JsonReader& reader) const {
    reader.Require(!Shape.IsEmpty(), "Shape", "a character needs a body");
    reader.Require(!DamageableSpec.IsEmpty(), "DamageableSpec", "a character must be able to take hits");
    // An unknown weapon falls back to the first, and the weapon brings the basic attack.
    reader.Require(!Weapons.empty(), "Weapons", "a character needs at least one weapon");
}

const CharacterSpec& Character::Spec() const {
    return *Fields.CharacterSpec;
}

const BasicAttackSpec& Character::BasicWeapon() const {
    return *Fields.BasicAttackSpec;
}

const SpecialAttackSpec& Character::Weapon() const {
    return *Fields.SpecialAttackSpec;
}

const SuperAbilitySpec& Character::Hat() const {
    return *Fields.SuperAbilitySpec;
}

// The combo steps count too, so a hit that lands during any of the three can cancel the pending
// blow.
bool Character::IsInBasicAttack() const {
    const CharacterActionType action = ActionInfo.CurrentAction;
    return action == CharacterActionType::BasicAttack || action == CharacterActionType::ComboAttack1 ||
           action == CharacterActionType::ComboAttack2;
}

FixedVector2 Character::ForwardDirection() const {
    return FPUtil::ForwardDirection(Transform2D.Rotation);
}

// The offset is in the character's own axes. It is turned first and moved second, so a hit placed
// in front of the character stays in front whichever way it faces.
FixedVector2 Character::ToWorld(FixedVector2 offset) const {
    return Transform2D.Position + offset.Rotated(Transform2D.Rotation);
}

// A character without a player has its deeds counted for its owner. The search climbs from owner
// to owner until it reaches one with a player, and gives null when an owner no longer exists. A
// chain of owners must therefore never lead back to itself.
StatsTracker* Character::GetStatsTracker(Frame& frame) const {
    if (HasPlayer()) {
        return frame.GetStatsTracker(Fields.StatsTracker);
    }
    const Character* owner = frame.GetCharacter(Fields.Owner);
    return owner ? owner->GetStatsTracker(frame) : nullptr;
}

int Character::GetMaxHealth() const {
    return SumOfLevelRows(*this, &AttackDefenseConfig::Defense, "health");
}

Fixed Character::GetAttackDamage(Fixed multiplier) const {
    return SumOfLevelRows(*this, &AttackDefenseConfig::Attack, "damage") * multiplier;
}

Fixed Character::GetBasicAttackDamage(int attackNumber) const {
    const AttackMultipliersConfig* row = RowForLevel(Spec().AttackMultipliers, Fields.CharacterLevel);
    // Without a row the number is replaced by 0, which leads to the default case, so the cases
    // that read the row never see a null. Numbers outside 1 to 4 also give plain damage.
    switch (row ? attackNumber : 0) {
    case 1: return GetAttackDamage(row->Multiplier1);
    case 2: return GetAttackDamage(row->Multiplier2);
    case 3: return GetAttackDamage(row->Multiplier3);
    case 4: return GetAttackDamage(row->Multiplier4);
    default: return GetAttackDamage(1);
    }
}

// The limit grows with the attack value, as the damage that fills it does. With an attack of 18
// and a limit of 5, the super needs 90 points of charge.
Fixed Character::GetMaxSuperAbilityCharge() const {
    return GetAttackDamage(GameData::Constants().SuperBaseActivationLimit);
}

// The spec and the body must be in place before this call, since it reads the height from one and
// writes layer and velocity to the other. A body assigned later would lose both. The position is
// left as it is.
void Character::InitialSetup(Frame& frame) {
    DynamicBody.Layer = frame.Layers().Character;
    DynamicBody.Velocity = {};
    Transform2D.Rotation = Fixed::PI;
    ZAxis.PositionZ = 0;
    ZAxis.VelocityZ = 0;
    ZAxis.ObjectHeight = Spec().Height;
    ZAxis.Gravity = CHARACTER_GRAVITY;
    Fields.CarriedItemCount = 0;
    Damageable.RespawnTimer = -1;
}

bool Character::IsNonSkippableAction(CharacterActionType action) {
    return action == CharacterActionType::HoldComplete || action == CharacterActionType::ActivateSuper;
}

// Asking for None gives true whenever one of the three places is empty.
bool Character::IsActionQueued(CharacterActionType action) const {
    return action == ActionInfo.CurrentAction || action == ActionInfo.BufferedAction ||
           action == ActionInfo.BufferedAction2;
}

// PreviousAction gets the new action as well, so it still tells what ran last after CurrentAction
// has been cleared. Both timers start at the same length, and any lock that was left is
// overwritten.
void Character::StartAction(CharacterActionType action, Fixed length) {
    ActionInfo.CurrentAction = action;
    ActionInfo.PreviousAction = action;
    ActionInfo.ActionTimer = length;
    ActionInfo.PreventActionTimer = length;
}

// A new action normally replaces the waiting one. If the waiting one may not be skipped, it keeps
// its place and the new one goes behind it: HoldComplete, then BasicAttack, then Dodge leaves
// HoldComplete followed by Dodge.
void Character::BufferAction(const Frame& frame, CharacterActionType action) {
    if (IsNonSkippableAction(ActionInfo.BufferedAction)) {
        ActionInfo.BufferedAction2 = action;
        ActionInfo.BufferedInputTime2 = frame.Time();
    } else {
        ActionInfo.BufferedAction = action;
        ActionInfo.BufferedInputTime = frame.Time();
    }
}

// The second place moves up together with its time, so an action keeps the moment at which it was
// asked for. An empty buffer gives None.
Character::BufferedInput Character::DequeueActionBuffer() {
    const BufferedInput first{ActionInfo.BufferedAction, ActionInfo.BufferedInputTime};
    ActionInfo.BufferedAction = std::exchange(ActionInfo.BufferedAction2, CharacterActionType::None);
    ActionInfo.BufferedInputTime = std::exchange(ActionInfo.BufferedInputTime2, 0);
    return first;
}

bool Character::CanDodge(const Frame&) const {
    if (ActionInfo.CurrentAction == CharacterActionType::Dodge || ActionInfo.LoadingSpecialAttack ||
        IsCarryingItems()) {
        return false;
    }
    return Hat().AllowAction(SuperAbility, CharacterActionType::Dodge);
}

// The start is the position at this moment, and a movement already under way is replaced. The
// curve is kept as a pointer, so it must outlive the movement, as a loaded asset does.
void Character::SetForcedMovement(FixedVector2 targetPosition, Fixed duration, const CurveSpec* curve) {
    ActionInfo.ForceMoveStartPosition = Transform2D.Position;
    ActionInfo.ForceMoveTargetPosition = targetPosition;
    ActionInfo.ForceMoveDuration = duration;
    ActionInfo.ForceMoveCurve = curve;
    ActionInfo.ForceMoveTimer = 0;
}

// A character that is not being moved keeps its velocity even when `stopVelocity` is set.
void Character::StopForcedMovement(bool stopVelocity) {
    if (!IsForcingMovement()) {
        return;
    }
    ActionInfo.ForceMoveDuration = 0;
    if (stopVelocity) {
        DynamicBody.Velocity = {};
    }
}

// Besides finding the target, this turns the character toward it. Without a target the rotation
// stays as it was.
Character* Character::AutoAim(Frame& frame) {
    const FixedVector2 stick = ReadStick(frame, *this);
    const FixedVector2 aim = stick.SqrMagnitude() > 0 ? stick : ForwardDirection();
    const FixedVector2 position = Transform2D.Position;

    Character* best = nullptr;
    // The best angle starts at the limit and the comparison is strict, so an enemy at exactly 90
    // degrees is not taken. The angle decides, not the distance: of enemies at 30 and 50 degrees
    // the first wins, even if it is farther away. On a tie the one that the overlap lists first
    // stays.
    Fixed bestDegrees = AUTO_AIM_DEGREES;
    const LayerMask living = CollisionLayers::MaskOf(frame.Layers().Character);
    for (const PhysicsHit& hit : frame.Scene().OverlapCircle(position, AUTO_AIM_RADIUS, living)) {
        Character* other = CastToCharacter(hit.Entity);
        // The circle also finds the character itself, and the team check rules it out along with
        // its teammates.
        if (!other || other->Fields.TeamId == Fields.TeamId || other->Fields.Invisible) {
            continue;
        }
        const Fixed degrees = FixedVector2::Angle(aim, other->Transform2D.Position - position);
        if (degrees < bestDegrees) {
            best = other;
            bestDegrees = degrees;
        }
    }
    if (best) {
        Transform2D.Rotation = FPUtil::ForwardRotation(Util::GetDirection(*this, *best));
    }
    return best;
}

// AutoAim runs first and may turn the character, so this is not a mere query.
FixedVector2 Character::GetBasicAttackTargetPosition(Frame& frame, Fixed maxMoveDistance) {
    Character* target = AutoAim(frame);
    const FixedVector2 stick = ReadStick(frame, *this);
    if (!target) {
        // With nobody to aim at, the stick alone decides, and a stick at rest gives a lunge that
        // goes nowhere.
        return Transform2D.Position + stick * maxMoveDistance;
    }
    const FixedVector2 direction = Util::GetDirection(*this, *target);
    // Only the part of the stick that points at the target counts. Pushed halfway, straight at it,
    // with a maximum of 2, it gives a lunge of 1. Pulled away, it gives 0 rather than a lunge
    // backward.
    const Fixed lean = FixedMath::Max(FixedVector2::Dot(direction, stick), 0);
    return Transform2D.Position + direction * (lean * maxMoveDistance);
}

void Character::Heal(int amount) {
    Damageable.Health = std::min(Damageable.Health + amount, Damageable.MaxHealth);
}

// Each hit that lands comes here through LandingHit, so the wait for regeneration starts over
// every time.
void Character::ResetHealthRegenerationTimer() {
    Fields.HealthRegenerationTimer = GameData::Constants().HealthRegenStartingDelay;
}

void Character::DropItems(Frame& frame, int count) {
    // A count below 1 drops everything. Of 3 items, a count of 1 keeps 2, and a count of 5 keeps 0
    // rather than a negative number.
    const int kept = count < 1 ? 0 : std::max(Fields.CarriedItemCount - count, 0);
    while (Fields.CarriedItemCount > kept) {
        // Items leave from the end of the list. The count goes down before the lookup, so an item
        // that no longer exists still gives up its place and the loop always ends.
        if (CarryableItem* item = frame.GetCarryableItem(Fields.CarriedItems[--Fields.CarriedItemCount])) {
            Scatter(frame, *item, *this);
        }
    }
}

} // namespace tussel
