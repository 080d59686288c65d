/*
 * Grows gems on a rock and knocks them off when it is hit. A gem on the rock is not an entity yet:
 * CreateItem raises a count and sends an event, and a carryable item is made only when TakeDamage
 * leads to DropItem. The slots form a ring, with OldestItemIndex as its head and CarriedItemCount
 * as its length, so gems leave in the order they grew. Both steps ask PoseInSlot for the place, so
 * a gem takes off from where it was announced.
 */
#include "base/json_reader.h"
#include "sim/state/config/game_data.h"
#include "sim/state/frame.h"
#include "sim/state/items/spawner_spec.h"

namespace tussel {
namespace {

constexpr Fixed LAUNCH_SPEED = 4;
// Against the item gravity of -20, a lift of 3 carries a gem about 3 * 3 / (2 * 20) = 0.225 above
// its slot.
constexpr Fixed LAUNCH_LIFT = 3;

/// Where a gem sits, in the view's axes and in degrees.
struct GemPose {
    FixedVector3 Position;
    FixedVector3 Rotation;
};

/// Every rock but the first is its mirror image. Only a damaged snapshot holds counts that give a slot outside the
/// rock's positions, and then the tick is refused rather than read past them.
GemPose PoseInSlot(const Spawner& rock, int slot) {
    const SpawnerSpec& spec = *rock.Fields.SpawnerSpec;
    const int sign = rock.Fields.Id == 0 ? 1 : -1;
    GemPose pose{spec.ItemSpawnPositions.at(slot), spec.ItemSpawnRotations.at(slot)};
    pose.Position.X *= sign;
    // Added after the mirroring, or the rock's own X would be flipped along with the offset.
    pose.Position += rock.Transform2D.Position.XOY();
    pose.Rotation.Y *= sign;
    return pose;
}

void Launch(CarryableItem& gem, const GemPose& pose) {
    const Fixed yaw = pose.Rotation.Y;
    // Y is the height in the view's axes, so X and Z give the place on the floor, and Y goes to
    // ZAxis below.
    gem.Transform2D = {pose.Position.XZ(), yaw};
    gem.Fields.OriginalRotation = yaw;
    gem.DynamicBody.SetMaterial(GameData::Materials().ItemAirMaterial.Instance());
    gem.DynamicBody.Velocity =
        (FixedQuaternion::AngleAxis(yaw, FixedVector3::UP) * -FixedVector3::FORWARD).XZ() * LAUNCH_SPEED;
    gem.ZAxis.ObjectHeight = gem.DynamicBody.Shape.CircleRadius;
    gem.ZAxis.PositionZ = pose.Position.Y;
    gem.ZAxis.VelocityZ = LAUNCH_LIFT;
}

} // namespace

void Spawner::CreateItem(Frame& frame, bool isSpecialItem) {
    const SpawnerSpec& spec = *Fields.SpawnerSpec;
    // The free slot after the youngest gem: with MaxItemCount 5, head 3 and 3 gems, slots 3, 4 and
    // 0 are taken and (3 + 3) % 5 gives 1. The caller must see to it that there is room, as a full
    // rock would give the oldest gem's slot.
    const GemPose pose = PoseInSlot(*this, (Fields.CarriedItemCount + Fields.OldestItemIndex) % spec.MaxItemCount);
    ++Fields.CarriedItemCount;
    Fields.NewItemTimer = spec.ItemSpawnDelay;
    frame.Events().CreateItem(Fields.Id, pose.Position, pose.Rotation, isSpecialItem);
}

void Spawner::TakeDamage(Frame& frame) {
    frame.Events().HitSpawner(Fields.Id);
    if (Fields.CarriedItemCount >= 1) {
        DropItem(frame);
    }
}

void Spawner::DropItem(Frame& frame) {
    const SpawnerSpec& spec = *Fields.SpawnerSpec;
    // The gems on the rock are the latest ones made: with 12 created and 3 left, the oldest is
    // number 12 - 3 + 1 = 10.
    const int oldestGemNumber = Fields.TotalAmountCreated - Fields.CarriedItemCount + 1;
    CarryableItem* gem = (spec.IsSpecial(oldestGemNumber) ? spec.SpecialItem : spec.RegularItem)->CreateItem(frame);
    // The count and the head stay as they are, so the gem remains on the rock for a later hit.
    if (!gem) {
        return;
    }
    Launch(*gem, PoseInSlot(*this, Fields.OldestItemIndex));
    --Fields.CarriedItemCount;
    Fields.OldestItemIndex = (Fields.OldestItemIndex + 1) % spec.MaxItemCount;
}

void SpawnerSpec::Validate(const JsonReader& reader) const {
    // IsSpecial divides by this and the slot arithmetic by MaxItemCount, so neither may be 0.
    reader.Require(SpecialItemInterval > 0, "SpecialItemInterval", "must be above 0");
    reader.Require(MaxItemCount > 0, "MaxItemCount", "must be above 0");
    reader.Require(InitialItemCount <= MaxItemCount, "InitialItemCount", "is more than MaxItemCount");
    reader.Require(!RegularItem.IsEmpty(), "RegularItem", "is missing");
    reader.Require(!SpecialItem.IsEmpty(), "SpecialItem", "is missing");
    reader.Require(std::ssize(ItemSpawnPositions) >= MaxItemCount, "ItemSpawnPositions", "needs MaxItemCount entries");
    reader.Require(std::ssize(ItemSpawnRotations) >= MaxItemCount, "ItemSpawnRotations", "needs MaxItemCount entries");
}

} // namespace tussel
