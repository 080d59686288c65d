#pragma once

/// Turns choices of character, weapon and hat into a Character.

#include "sim/state/records/character.h"

#include <string_view>

namespace tussel::CharacterCreationUtil {

// Specs are found by their Guid. An unknown name gives the first of the list.
const CharacterSpec& GetCharacter(std::string_view specName);
const SpecialAttackSpec& GetWeapon(const CharacterSpec& character, std::string_view specName);
/// Null for a character that has no hats.
const SuperAbilitySpec* GetHat(const CharacterSpec& character, std::string_view specName);

/// At the origin, set up and announced. `player` is empty for a character without one, and `hat` may be null.
/// Null when every slot is taken.
Character* CreateCharacter(Frame& frame, PlayerSlot player, int characterId, int teamId, const CharacterSpec& spec,
                           int characterLevel, const SpecialAttackSpec& weapon, int weaponLevel,
                           const SuperAbilitySpec* hat, int hatLevel);

/// From the player's record, on the first free spawn point of its team. Null without a record or a slot.
Character* CreateCharacterForPlayer(Frame& frame, PlayerSlot player);

} // namespace tussel::CharacterCreationUtil
