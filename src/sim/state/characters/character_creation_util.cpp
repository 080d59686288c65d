/*
 * Resolves the names in a player's record to specs, takes a Character from the frame and fills it
 * in a fixed order: fields and body, common setup, weapon, hat, then the announcements. A spawn
 * point is claimed only after that, so the creation signal and events are raised while the
 * character is still at the origin. Claimed points are marked in the frame's globals, which all
 * characters share. Creation stops with null if the record or the slot is missing, and nothing is
 * announced then.
 */
#include "sim/state/characters/character_creation_util.h"

#include "lockstep/sim_log.h"
#include "sim/state/characters/character_spec.h"
#include "sim/state/config/game_data.h"
#include "sim/state/config/runtime_player.h"
#include "sim/state/frame.h"
#include "sim/state/modes/game_mode_spec.h"

namespace tussel {
namespace {

constexpr Fixed CHARACTER_MASS = 1;

// When a Guid appears twice, the first link wins. An empty list makes `at(0)` throw, so callers
// must rule it out: CharacterSpec::Validate demands a weapon, and GetHat checks for hats
// beforehand.
template <class Spec> const Spec& FindOrFirst(const std::vector<AssetLink<Spec>>& links, std::string_view guid) {
    for (const AssetLink<Spec>& link : links) {
        if (link.Guid == guid) {
            return *link;
        }
    }
    return *links.at(0);
}

// Each spec is stored twice, in the character's Fields and in the attack's own state, and the two
// must change together. Character::Weapon and Character::BasicWeapon read the one in Fields. The
// basic attack can't be chosen separately, as it comes with the weapon.
void Arm(Character& character, const SpecialAttackSpec& weapon) {
    character.Fields.SpecialAttackSpec = &weapon;
    character.SpecialAttack.SpecialAttackSpec = &weapon;
    character.SpecialAttack.Character = character.EntityRef();
    character.Fields.BasicAttackSpec = weapon.BasicAttackSpec.Instance();
    character.BasicAttack.BasicAttackSpec = weapon.BasicAttackSpec.Instance();
    character.BasicAttack.Character = character.EntityRef();
}

void PutOnHat(Character& character, const SuperAbilitySpec* hat) {
    if (!hat) {
        // Character::Hat dereferences this field without a check, so even a bare head needs a
        // spec. The SuperAbility state is left as the frame created it.
        character.Fields.SuperAbilitySpec = GameData::GenericItemCollection().EmptySuperAbility.Instance();
        return;
    }
    character.Fields.SuperAbilitySpec = hat;
    character.SuperAbility.SuperAbilitySpec = hat;
    character.SuperAbility.Character = character.EntityRef();
    // At 1, damage dealt counts toward the super in full.
    character.SuperAbility.ChargeMultiplier = 1;
}

// The index into the used marks is the index into the mode's positions, so the marks must cover
// the whole list. With points for teams 0, 1 and 0, the second character of team 0 gets index 2.
// If no point is free, the character stays where it is and its SpawnPosition is not set.
void PlaceOnFreeSpawnPoint(Frame& frame, Character& character, const GameModeSpec& mode) {
    auto& used = frame.Global().UsedSpawnPoints;
    for (int index = 0; index < std::ssize(mode.SpawnPositions); ++index) {
        const GameModeSpec::SpawnData& spawn = mode.SpawnPositions[index];
        if (spawn.Team == character.Fields.TeamId && !used[index]) {
            used[index] = true;
            character.Transform2D.Position = spawn.Position;
            character.Fields.SpawnPosition = spawn.Position;
            return;
        }
    }
}

} // namespace

const CharacterSpec& CharacterCreationUtil::GetCharacter(std::string_view specName) {
    return FindOrFirst(GameData::CharacterCollection().Characters, specName);
}

const SpecialAttackSpec& CharacterCreationUtil::GetWeapon(const CharacterSpec& character, std::string_view specName) {
    return FindOrFirst(character.Weapons, specName);
}

const SuperAbilitySpec* CharacterCreationUtil::GetHat(const CharacterSpec& character, std::string_view specName) {
    return character.Hats.empty() ? nullptr : &FindOrFirst(character.Hats, specName);
}

Character* CharacterCreationUtil::CreateCharacter(Frame& frame, PlayerSlot player, int characterId, int teamId,
                                                  const CharacterSpec& spec, int characterLevel,
                                                  const SpecialAttackSpec& weapon, int weaponLevel,
                                                  const SuperAbilitySpec* hat, int hatLevel) {
    Character* character = frame.CreateCharacter();
    if (!character) {
        return nullptr;
    }
    CharacterFields& fields = character->Fields;
    fields.Player = player;
    fields.CharacterId = characterId;
    fields.TeamId = teamId;
    fields.CharacterLevel = characterLevel;
    fields.WeaponLevel = weaponLevel;
    fields.HatLevel = hatLevel;
    fields.CharacterSpec = &spec;
    // Every area hit is multiplied by this, so at 0 the character could do no damage.
    fields.StaticDamageMultiplier = 1;
    fields.BotBehavior = spec.BotBehavior;
    character->ViewRef = EntityViewRef::FromGuid(spec.View);
    character->Damageable.DamageableSpec = spec.DamageableSpec.Instance();
    character->DynamicBody = PhysicsBody2D::CreateDynamic(spec.Shape, CHARACTER_MASS);
    // This reads the height through the character's spec and writes to the body, so both
    // assignments have to come before it.
    character->InitialSetup(frame);
    Arm(*character, weapon);
    PutOnHat(*character, hat);

    // Listeners are told last, so they find the weapon and hat in place.
    frame.Signals().OnCharacterSetupDone(*character);
    frame.Events().CharacterCreated(character->EntityRef());
    frame.Events().CharacterSpawned(character->EntityRef());
    return character;
}

Character* CharacterCreationUtil::CreateCharacterForPlayer(Frame& frame, PlayerSlot player) {
    const RuntimePlayer* data = frame.GetPlayerData(player);
    if (!data) {
        return nullptr;
    }
    if (!data->SessionKey.value_or("").empty()) {
        SimLog::Error("!!! SECURITY ALERT !!!\nRuntimePlayer.SessionKey is not empty. Did you forget to use customized "
                      "relay server?\n!!! ENSURE THAT THIS DOES NOT HAPPEN IN A PUBLIC BUILD !!!\n");
    }
    const CharacterSpec& spec = GetCharacter(data->CharacterSpecName.value_or(""));
    const SpecialAttackSpec& weapon = GetWeapon(spec, data->WeaponSpecName.value_or(""));
    const SuperAbilitySpec* hat = GetHat(spec, data->HatSpecName.value_or(""));
    // The player's numeric id becomes the character id. Levels below 1 are raised to 1, so a
    // record with level 0 plays at level 1.
    Character* character =
        CreateCharacter(frame, player, data->PlayerNumericId, data->TeamId, spec, std::max(data->CharacterLevel, 1),
                        weapon, std::max(data->WeaponLevel, 1), hat, std::max(data->HatLevel, 1));
    // In a match without a mode there are no spawn points, and the character stays at the origin.
    if (character && frame.Mode()) {
        PlaceOnFreeSpawnPoint(frame, *character, *frame.Mode());
    }
    return character;
}

} // namespace tussel
