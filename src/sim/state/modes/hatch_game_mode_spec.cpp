/*
 * Handles falls through a hatch, in two stages. DropItem and DropCharacter start the fall and note
 * the scoring team on the items; nothing is scored yet. At the death barrier,
 * CharacterHitDeathBarrier passes each carried item to ReportFallenItem, which lets the mode score
 * it.
 */
#include "sim/state/modes/hatch_game_mode_spec.h"

#include "sim/state/config/game_data.h"
#include "sim/state/frame.h"

namespace tussel {

void HatchGameModeSpec::CharacterHitDeathBarrier(Frame& frame, Character& character) const {
    // A copy, because an item that scores leaves the list.
    const auto carried = character.Fields.CarriedItems;
    // The count is read once, before the loop, because ReportFallenItem lowers it as items leave.
    for (const EntityHandle handle : carried.First(character.Fields.CarriedItemCount)) {
        if (CarryableItem* item = frame.GetCarryableItem(handle)) {
            ReportFallenItem(frame, *item);
        }
    }
    // Clears what the loop left behind, such as handles whose item is gone.
    character.Fields.CarriedItemCount = 0;
    character.Damageable.Health = 0;
    character.DynamicBody.Layer = frame.Layers().Default;
}

std::optional<int> HatchGameModeSpec::FindHatch(const HatchTags& tags, std::string_view tag) {
    const auto found = std::ranges::find(tags, tag);
    return found == tags.end() ? std::nullopt : std::optional<int>(found - tags.begin());
}

void HatchGameModeSpec::DropItem(Frame& frame, CarryableItem& item, int scoringTeamId) {
    item.Fields.OwnerTeamId = scoringTeamId;
    item.ZAxis.FreeFall = true;
    item.DynamicBody.SetMaterial(GameData::Materials().ItemAirMaterial.Instance());
    item.DynamicBody.Layer = frame.Layers().OnlyEnvironmentCollision;
}

void HatchGameModeSpec::DropCharacter(Frame& frame, Character& character, int scoringTeamId) {
    character.ZAxis.FreeFall = true;
    // Drops any upward speed, or the character would finish its jump before falling.
    character.ZAxis.VelocityZ = 0;
    character.DynamicBody.Layer = frame.Layers().OnlyEnvironmentCollision;
    // Carried items are not set falling themselves: they go down with the carrier and are reported
    // when it reaches the barrier.
    for (const EntityHandle handle : character.Fields.CarriedItems.First(character.Fields.CarriedItemCount)) {
        if (CarryableItem* item = frame.GetCarryableItem(handle)) {
            item->Fields.OwnerTeamId = scoringTeamId;
        }
    }
}

} // namespace tussel
