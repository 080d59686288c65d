#pragma once

/// What the client knows about each character, weapon, hat and currency, and the rules that form the names by which
/// the backend knows them. Models, effects and view templates are given by name.

#include "engine/ui/art/sprite.h"
#include "match/specs/spec_asset.h"

#include <array>

namespace tussel {

struct DataObject {
    enum class ObjectType { Character, Currency, Item };

    virtual ~DataObject() = default;

    virtual ObjectType Type() const = 0;
    /// All three throw std::invalid_argument for a weapon or hat whose id is malformed.
    virtual std::string GetServerId() const = 0;
    /// The item that counts this entry's power points.
    virtual std::string GetServerPointId() const = 0;
    /// The item that counts its level.
    virtual std::string GetInventoryId() const = 0;

    /// The backend has no such item: it is shown as coming soon.
    bool ClientOnlyObject = false;
    std::string UniqueId;
    /// Replaced by the backend's name at each login.
    std::string VisualName;
    Sprite Icon;
};

struct CurrencyData final : DataObject {
    ObjectType Type() const override { return ObjectType::Currency; }
    std::string GetServerId() const override { return UniqueId; }
    std::string GetServerPointId() const override { return UniqueId; }
    std::string GetInventoryId() const override { return UniqueId; }
};

/// What weapons and hats have in common.
struct ItemData : DataObject {
    enum class ItemType { Weapon, Hat };

    virtual ItemType Kind() const = 0;
    ObjectType Type() const override { return ObjectType::Item; }
    std::string GetServerId() const override;
    std::string GetServerPointId() const override;
    std::string GetInventoryId() const override;

    std::string Model;
    /// Shown in place of the model when the item is previewed alone.
    std::string OverridingStandaloneModel;
    Vector3 PreviewScale{1};
    Vector3 PreviewPosition;
    Vector3 PreviewOrientation;
    std::string Description;
};

struct WeaponData final : ItemData {
    ItemType Kind() const override { return ItemType::Weapon; }

    SpecialAttackSpecAsset WeaponSpec;
    std::string BasicAttackVisuals;
    std::string SpecialAttackVisuals;
    /// One for each step of the basic attack.
    std::array<std::string, 3> AttackHitEffects;
    std::array<std::string, 3> AttackSlashEffects;
    std::array<std::string, 3> AttackSounds;
    std::string SpecialAttackEffect;
    bool SpecialAttackEffectWorldSpace = false;
    Vector3 SpecialAttackEffectPosition;
    std::string SpecialAttackSound;
    int SpecialAttackAnimationID = 0;
};

struct HatData final : ItemData {
    ItemType Kind() const override { return ItemType::Hat; }

    SuperAbilitySpecAsset HatSpec;
    std::string SuperAbilityEffects;
    /// Bones that are scaled to nothing while the hat is worn, and while it is previewed alone.
    std::vector<std::string> ZeroScaleBones;
    std::vector<std::string> ItemPreviewZeroScaleBones;
};

struct CharacterVisualData final : DataObject {
    ObjectType Type() const override { return ObjectType::Character; }
    std::string GetServerId() const override { return UniqueId; }
    std::string GetServerPointId() const override { return "CharacterPoint_" + UniqueId; }
    std::string GetInventoryId() const override { return "Character_" + UniqueId; }
    std::string GetTrophyId() const { return "Trophy_" + UniqueId; }

    CharacterSpecAsset CharacterSpec;
    Sprite RoundIcon;
    /// The animator trigger that a preview plays; empty for idle.
    std::string PreviewAnimation;
    /// The first of each is the default.
    std::vector<WeaponData> Weapons;
    std::vector<HatData> Hats;
    std::string SoundWelcome;
    std::string SoundCheer;
    std::string SoundAttack;
    std::string SoundDamage;
    std::string SoundDeath;
    std::string SoundRespawn;
    std::string SoundSpecial;
    std::string Description;
};

} // namespace tussel
