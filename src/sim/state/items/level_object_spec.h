#pragma once

#include "sim/state/content/spec.h"

namespace tussel {

/// Something that a game mode places on its map at the start of a match.
struct LevelObjectSpec : SimAsset {
    virtual void CreateObject(Frame& frame, int id, FixedVector3 position, Fixed rotation) const = 0;
};

/// A wall that a rule can find by its id, and remove.
struct LevelObjectWallSpec : LevelObjectSpec {
    ShapeConfig Shape;
    std::string View;

    void CreateObject(Frame& frame, int id, FixedVector3 position, Fixed rotation) const override;
};
TUSSEL_FIELDS(LevelObjectWallSpec, Shape, View)

/// A character to practise on. It has no player, its id is the object's, and its blows take no health.
struct LevelObjectBotSpec : LevelObjectSpec {
    AssetLink<CharacterSpec> BotCharacterSpec;
    /// Projectiles keep their damage, so this should be a melee weapon.
    AssetLink<SpecialAttackSpec> BotWeaponSpec;
    bool StartDisabledAI = false;
    int MaxHealth = 0;
    tussel::BotBehavior BotBehavior{};

    void CreateObject(Frame& frame, int id, FixedVector3 position, Fixed rotation) const override;

    void Validate(const JsonReader& reader) const;
};
TUSSEL_FIELDS(LevelObjectBotSpec, BotCharacterSpec, BotWeaponSpec, StartDisabledAI, MaxHealth, BotBehavior)

} // namespace tussel
