/*
 * Places the level objects, lets carryable items bounce, settle, fall and hit, and hands trigger
 * items to the characters that touch them. The Thrower field links the two halves of the carryable
 * item system: the collision handler acts only while it names a character, and Update clears it
 * when the item touches the floor.
 */
#include "sim/systems/items/item_systems.h"

#include "sim/state/config/game_data.h"
#include "sim/state/config/simulation_config.h"
#include "sim/state/frame.h"
#include "sim/state/geometry/fp_util.h"
#include "sim/state/items/carryable_item_spec.h"
#include "sim/state/items/trigger_item_spec.h"
#include "sim/state/modes/game_mode_spec.h"

namespace tussel {
namespace {

/// An item that lands any faster bounces.
constexpr Fixed BOUNCE_THRESHOLD = -2;
constexpr Fixed VERTICAL_SHARE_KEPT = Fixed::HALF;
constexpr Fixed HORIZONTAL_SHARE_KEPT = Fixed::HALF * Fixed::HALF;

// Clearing the thrower ends the throw: from then on the collision handler returns early, so a
// rolling item hurts nobody and no longer passes through the one who threw it.
void TouchFloor(CarryableItem& item, const PhysicsMaterial* restingMaterial) {
    item.Fields.Thrower = EntityHandle::None;
    if (item.ZAxis.VelocityZ < BOUNCE_THRESHOLD) {
        // With a multiplier of 1, a landing at -6 leaves at 3. A landing at exactly -2 does not
        // bounce.
        item.ZAxis.VelocityZ =
            -item.ZAxis.VelocityZ * VERTICAL_SHARE_KEPT * item.Fields.ItemSpec->GroundBounceMultiplier;
        item.DynamicBody.Velocity *= HORIZONTAL_SHARE_KEPT;
    } else {
        item.ZAxis.VelocityZ = 0;
        item.DynamicBody.SetMaterial(restingMaterial);
    }
}

void Strike(Frame& frame, CarryableItem& item, Character& thrower, Character& victim) {
    const CarryableItemSpec::HitImpact& impact = item.Fields.ItemSpec->Impact;
    // Uses the speed at the moment of impact, so this has to run before GlanceOff changes the
    // velocity. A speed of 10 and an ImpulsePower of 0.5 give a push of 5.
    const Fixed push = item.DynamicBody.Velocity.Magnitude() * impact.ImpulsePower;
    victim.Damageable.DamageableSpec->DealDamageByObject(frame, {.Target = &victim,
                                                                 .DamageDealer = &thrower,
                                                                 .Damage = impact.HitDamage,
                                                                 .Impulse = Util::GetDirection(item, victim) * push});
}

/// Sideways, to the side that the item was already heading for, and a little way back.
void GlanceOff(Frame& frame, CarryableItem& item, const Character& victim) {
    const Fixed away = FPUtil::ForwardRotation(item.Transform2D.Position - victim.Transform2D.Position);
    // The spread turns both candidates from a right angle toward straight away from the victim. A
    // random value of 0.5 gives 22.5 degrees, which puts them 67.5 degrees to either side of that
    // line.
    const Fixed spread = Fixed::PI_OVER_4 * frame.GetNextRandomFP();
    const FixedVector2 oneSide = FPUtil::ForwardDirection(away - Fixed::PI_OVER_2 + spread).Normalized();
    const FixedVector2 otherSide = FPUtil::ForwardDirection(away + Fixed::PI_OVER_2 - spread).Normalized();

    FixedVector2& velocity = item.DynamicBody.Velocity;
    // Read before the assignment below, since velocity refers to the item's own field.
    const Fixed speed = velocity.Magnitude() * item.Fields.ItemSpec->HitBounceMultiplier;
    velocity = (FixedVector2::Dot(oneSide, velocity) >= 0 ? oneSide : otherSide) * speed;
}

} // namespace

void CreateLevelObjectsSystem::OnInit(Frame& frame) {
    if (const GameModeSpec* mode = frame.Mode()) {
        for (const GameModeSpec::LevelObject& object : mode->LevelObjects) {
            object.ObjectSpec->CreateObject(frame, object.ID, object.Position, object.Rotation);
        }
    }
    // Reached without a game mode too, so the system is switched off even when it had nothing to
    // place.
    frame.SystemDisable<CreateLevelObjectsSystem>();
}

void CarryableItemSystem::Update(Frame& frame) {
    const PhysicsMaterial* restingMaterial = frame.SimulationConfig().Physics.DefaultPhysicsMaterial.Instance();
    for (CarryableItem& item : frame.GetAllCarryableItems()) {
        item.Fields.NoPickupTimer -= frame.DeltaTime();
        if (!item.ZAxis.FreeFall) {
            // Also true for an item at rest at height 0, which therefore goes through TouchFloor
            // again in each tick. That is harmless to it: its vertical velocity is simply set to 0
            // again.
            if (item.ZAxis.PositionZ <= 0) {
                TouchFloor(item, restingMaterial);
            }
        } else if (frame.Mode() && item.ZAxis.PositionZ <= GameData::Constants().DeathBarrierZPosition) {
            frame.Mode()->ReportFallenItem(frame, item);
        }
    }
}

void CarryableItemSystem::OnCollisionDynamicCarryableItemCharacter(Frame& frame, CarryableItem& item,
                                                                   Character& character, DynamicCollisionInfo info) {
    // Null when the item was not thrown, has touched the floor since, or its thrower is no longer
    // there.
    Character* thrower = frame.GetCharacter(item.Fields.Thrower);
    if (info.IgnoreCollision() || !thrower) {
        return;
    }
    // The item passes through its thrower. A teammate takes no damage, but the collision is not
    // ignored, and an enemy is struck if the item's spec has a hit impact.
    if (thrower == &character) {
        info.SetIgnoreCollision(true);
    } else if (item.Fields.ItemSpec->Impact.HasHitImpact && thrower->Fields.TeamId != character.Fields.TeamId) {
        Strike(frame, item, *thrower, character);
        GlanceOff(frame, item, character);
    }
}

void TriggerItemsSystem::Update(Frame& frame) {
    for (TriggerItem& item : frame.GetAllTriggerItems()) {
        item.Fields.ActivationTimer -= frame.DeltaTime();
    }
}

void TriggerItemsSystem::OnCollisionDynamicCharacterTriggerItem(Frame& frame, Character& character, TriggerItem& item,
                                                                DynamicCollisionInfo info) {
    if (info.IgnoreCollision() || !character.Damageable.Alive) {
        return;
    }
    if (item.Fields.ActivationTimer <= 0) {
        item.Fields.ItemSpec->OnItemTriggered(frame, item, character);
    }
    // Set during the activation delay as well, so an item that cannot be collected yet does not
    // block the character either.
    info.SetIgnoreCollision(true);
}

} // namespace tussel
