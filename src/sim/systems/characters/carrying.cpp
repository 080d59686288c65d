/*
 * Moves items between the ground, a stack on a character and the air. A grab appends a handle to
 * the character's list and takes the item off the Item layer, the one layer the grab search looks
 * at, so a carried item is not found again. A throw removes the last handle and puts the item back
 * on that layer with a forward velocity. UpdateCarriedItems should run after both, as it places
 * whatever is still listed.
 */
#include "sim/systems/characters/carrying.h"

#include "lockstep/physics/physics_world.h"
#include "sim/state/combat/super_ability_spec.h"
#include "sim/state/config/game_data.h"
#include "sim/state/frame.h"
#include "sim/state/items/carryable_item_spec.h"
#include "sim/systems/characters/character_system.h"

namespace tussel {
namespace {

constexpr Fixed GRAB_RADIUS = 0.75_fx;
constexpr Fixed GRAB_ACTION_TIME = 0.25_fx;
constexpr Fixed GRAB_LOCK_TIME = 0.5_fx;
constexpr Fixed THROW_ACTION_TIME = Fixed::ONE / 3;

Fixed TopOf(const ZAxis& height) {
    return height.PositionZ + height.ObjectHeight;
}

// The two height ranges must at least touch: an item at height 1.5 is out of reach for a character
// at 0 that is 1 high. While the thrower still exists, only its own team may take the item.
bool MayGrab(Frame& frame, const Character& character, const CarryableItem& item) {
    const Character* thrower = frame.GetCharacter(item.Fields.Thrower);
    return item.Fields.NoPickupTimer <= 0 && character.ZAxis.PositionZ <= TopOf(item.ZAxis) &&
           item.ZAxis.PositionZ <= TopOf(character.ZAxis) &&
           (!thrower || thrower->Fields.TeamId == character.Fields.TeamId);
}

void Grab(Frame& frame, Character& character, CarryableItem& item) {
    // Relies on AutoGrab having checked for a free slot; without that the write would go past the
    // array.
    character.Fields.CarriedItems[character.Fields.CarriedItemCount++] = item.EntityRef();
    character.StartAction(CharacterActionType::GrabItem, GRAB_ACTION_TIME);
    ActionInfo& action = character.ActionInfo;
    action.PreventActionTimer = GRAB_LOCK_TIME;
    action.PreventMovementTimer = GRAB_LOCK_TIME;
    action.PickupTimer = 0;
    // Saved now because UpdateCarriedItems overwrites the item's position, and the place it was
    // taken from would be lost.
    action.PickupStartPosition = item.Transform2D.Position;
    action.PickupStartZ = item.ZAxis.PositionZ;
    item.DynamicBody.Layer = frame.Layers().OnlyEnvironmentCollision;
    item.Fields.Carrier = character.EntityRef();
    frame.Events().CharacterAction(character.EntityRef(), frame.Number, CharacterActionType::GrabItem);
    item.Fields.LastTouchedPlayers[character.Fields.TeamId] = character.EntityRef();
}

void Launch(const Frame& frame, CarryableItem& item, const Character& thrower) {
    item.DynamicBody.SetMaterial(GameData::Materials().ItemAirMaterial.Instance());
    item.DynamicBody.Layer = frame.Layers().Item;
    item.DynamicBody.Velocity = thrower.ForwardDirection() * item.Fields.ItemSpec->ThrowingVelocity;
    item.ZAxis.PositionZ = TopOf(thrower.ZAxis);
    item.ZAxis.VelocityZ = 0;
    // MayGrab reads this handle to keep other teams from taking the item.
    item.Fields.Thrower = thrower.EntityRef();
    item.Fields.Carrier = EntityHandle::None;
}

} // namespace

bool AutoGrab(Frame& frame, Character& character) {
    if (character.Fields.CarriedItemCount >= character.Fields.CarriedItems.SIZE ||
        !CharacterSystem::CharacterCanPickUp(character)) {
        return false;
    }
    const LayerMask items = CollisionLayers::MaskOf(frame.Layers().Item);
    for (const PhysicsHit& hit : frame.Scene().OverlapCircle(character.Transform2D.Position, GRAB_RADIUS, items)) {
        CarryableItem* item = Entity::CastToCarryableItem(hit.Entity);
        if (item && MayGrab(frame, character, *item)) {
            Grab(frame, character, *item);
            return true;
        }
    }
    return false;
}

void UpdateCarriedItems(Frame& frame, const Character& character) {
    if (!character.IsCarryingItems()) {
        return;
    }
    Fixed height = character.ZAxis.PositionZ + character.Hat().CarryItemHeight;
    // For a carrier at 0 with a carry height of 1.5, two items 0.5 high sit at 1.5 and 2. A handle
    // whose item is gone adds no height, so the stack has no gap.
    for (const EntityHandle handle : character.Fields.CarriedItems.First(character.Fields.CarriedItemCount)) {
        if (CarryableItem* item = frame.GetCarryableItem(handle)) {
            item->Transform2D = {character.Transform2D.Position,
                                 item->Fields.OriginalRotation + character.Transform2D.Rotation};
            item->ZAxis.PositionZ = height;
            height += item->ZAxis.ObjectHeight;
        }
    }
}

void ThrowTopItem(Frame& frame, Character& character) {
    if (!character.IsCarryingItems()) {
        return;
    }
    // The count drops even if the item no longer exists, so the throw still plays and the stale
    // handle leaves the stack. It stays in its slot, but beyond the count.
    const EntityHandle top = character.Fields.CarriedItems[--character.Fields.CarriedItemCount];
    character.StartAction(CharacterActionType::Throw, THROW_ACTION_TIME);
    character.ResetHealthRegenerationTimer();
    if (CarryableItem* item = frame.GetCarryableItem(top)) {
        Launch(frame, *item, character);
    }
    frame.Events().CharacterAction(character.EntityRef(), frame.Number, CharacterActionType::Throw);
}

} // namespace tussel
