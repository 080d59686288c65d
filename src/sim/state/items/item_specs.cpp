/// The specs of what lies or stands in an arena, but for the gem rock's.

#include "base/json_reader.h"
#include "sim/state/characters/character_creation_util.h"
#include "sim/state/characters/character_spec.h"
#include "sim/state/frame.h"
#include "sim/state/items/carryable_item_spec.h"
#include "sim/state/items/level_object_spec.h"
#include "sim/state/items/trigger_item_spec.h"

namespace tussel {
namespace {

constexpr Fixed ITEM_GRAVITY = -20;
constexpr Fixed WALL_HEIGHT = 1;
// Hatches belong to teams 0 and 1, so a bot on team 2 is on neither side.
constexpr int PRACTICE_BOT_TEAM = 2;
constexpr int PRACTICE_BOT_LEVEL = 1;

} // namespace

// Gives null when the frame has no item to hand out, so a caller must check. Place, speed and
// material are left to the caller, as Launch does for a gem.
CarryableItem* CarryableItemSpec::CreateItem(Frame& frame) const {
    CarryableItem* item = frame.CreateCarryableItem();
    if (item) {
        item->Fields.ItemSpec = this;
        item->DynamicBody = PhysicsBody2D::CreateDynamic(Shape, Mass);
        item->DynamicBody.Layer = frame.Layers().Item;
        item->ZAxis.Gravity = ITEM_GRAVITY;
        item->ViewRef = EntityViewRef::FromGuid(View);
        item->Damageable.DamageableSpec = DamageableSpec.Instance();
    }
    return item;
}

void CarryableItemSpec::Validate(const JsonReader& reader) const {
    reader.Require(Mass > 0, "Mass", "must be above 0");
}

void TriggerItemSpec::OnItemTriggered(Frame& frame, TriggerItem& item, Character& character) const {
    if (item.Fields.Triggered) {
        return;
    }
    // The hook runs while the item still exists, because it may read it: a coin places its effect
    // where the item lies.
    OnTriggered(frame, item, character);
    // Set only after the hook returns, so OnTriggered must not lead back here for the same item.
    item.Fields.Triggered = true;
    frame.DestroyTriggerItem(&item);
}

void LevelObjectWallSpec::CreateObject(Frame& frame, int id, FixedVector3 position, Fixed rotation) const {
    Wall* wall = frame.CreateWall();
    if (!wall) {
        return;
    }
    wall->Fields.ID = id;
    wall->ZAxis.ObjectHeight = WALL_HEIGHT;
    wall->DynamicBody = PhysicsBody2D::CreateKinematic(Shape);
    wall->DynamicBody.Layer = frame.Layers().Environment;
    wall->ViewRef = EntityViewRef::FromGuid(View);
    // Only X and Y count here; the Z of the object's position is dropped.
    wall->Transform2D = {position.XY(), rotation};
}

void LevelObjectBotSpec::CreateObject(Frame& frame, int id, FixedVector3 position, Fixed rotation) const {
    Character* bot =
        CharacterCreationUtil::CreateCharacter(frame, PlayerSlot{}, id, PRACTICE_BOT_TEAM, *BotCharacterSpec,
                                               PRACTICE_BOT_LEVEL, *BotWeaponSpec, PRACTICE_BOT_LEVEL, nullptr, 0);
    if (!bot) {
        return;
    }
    bot->Transform2D = {position.XY(), rotation};
    // Replaces the health that the bot was created with. Both values are written, so that it
    // starts with full health.
    bot->Damageable.Health = MaxHealth;
    bot->Damageable.MaxHealth = MaxHealth;
    bot->Fields.DisableAI = StartDisabledAI;
    bot->Fields.StaticDamageMultiplier = 0;
    bot->Fields.BotBehavior = BotBehavior;
    bot->Fields.SpawnPosition = position.XY();
}

// CreateObject follows both links without a check, so content that lacks one has to be refused
// here. A MaxHealth of 0 would place a bot with no health.
void LevelObjectBotSpec::Validate(const JsonReader& reader) const {
    reader.Require(!BotCharacterSpec.IsEmpty(), "BotCharacterSpec", "is missing");
    reader.Require(!BotWeaponSpec.IsEmpty(), "BotWeaponSpec", "is missing");
    reader.Require(MaxHealth > 0, "MaxHealth", "must be above 0");
}

} // namespace tussel
