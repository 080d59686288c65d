#pragma once

#include "sim/state/characters/character_spec.h"
#include "sim/state/items/carryable_item_spec.h"
#include "sim/support/test_match.h"

namespace tussel::test {

/// Hits for the attack value, one ahead, 0.1 s into a step of 0.5 s.
struct Jab : BasicAttackSpec {
    DamageStyle Style{};
    int HitStopFrames = 0;

    void Update(Frame& frame, BasicAttack& attack) const override { UpdateAttack(frame, attack); }
    void Attack(Frame&, Character& character) const override {
        character.StartAction(CharacterActionType::BasicAttack, 0.5_fx);
        StartAttack(character, 0.1_fx, {0, 1}, 0.5_fx, character.GetBasicAttackDamage(1), 2, Style, HitStopFrames);
    }
};

/// Only shows whether it runs.
struct Windmill : SpecialAttackSpec {
    void StartAttack(Frame&, SpecialAttack& weapon) const override { weapon.AttackActive = true; }
    void CancelAttack(Frame&, SpecialAttack& weapon) const override { weapon.AttackActive = false; }
};

/// Two dummies with the plainest of weapons, face to face and within reach: for the rules that hold for every weapon.
struct Sparring : TestMatch {
    test::Jab& Jab = Assets().Add<test::Jab>("Jab");

    explicit Sparring(std::string map = TEST_FLOOR) : TestMatch(std::move(map)) {
        Assets().Add<Windmill>("Windmill").BasicAttackSpec = {"Jab"};
        auto& crate = Assets().Add<CarryableItemSpec>("Crate");
        crate.Shape = ShapeConfig::Circle(0.25_fx);
        crate.MovementSpeedMultiplier = 0.5_fx;
        crate.ThrowingVelocity = 8;
        crate.NoPickupsCooldown = 5;
    }

    void Begin(const std::string& redHat = "", int blueTeam = 1) {
        Play({{.Weapon = "Windmill", .Hat = redHat, .Position = {{0, 0}}, .Facing = FixedVector2::UP},
              {.Weapon = "Windmill", .Team = blueTeam, .Position = {{0, 1.25_fx}}, .Facing = FixedVector2::DOWN}});
    }

    Character& Red() { return Player(0); }
    Character& Blue() { return Player(1); }

    CarryableItem& AddCrate(FixedVector2 position) {
        CarryableItem& item = *Frame().CreateCarryableItem();
        item.Fields.ItemSpec = Assets().Find<CarryableItemSpec>("Crate");
        item.DynamicBody = PhysicsBody2D::CreateDynamic(item.Fields.ItemSpec->Shape, 2);
        item.DynamicBody.Layer = Frame().Layers().Item;
        item.Damageable.DamageableSpec = AssetRef<DamageableSpec>::FromGuid("DamageableImpulseOnly");
        item.Transform2D.Position = position;
        item.ZAxis.ObjectHeight = 0.25_fx;
        return item;
    }

    /// Puts a crate straight onto a character's stack.
    CarryableItem& Give(Character& character) {
        CarryableItem& item = AddCrate(character.Transform2D.Position);
        item.DynamicBody.Layer = Frame().Layers().OnlyEnvironmentCollision;
        item.Fields.Carrier = character.EntityRef();
        character.Fields.CarriedItems[character.Fields.CarriedItemCount++] = item.EntityRef();
        return item;
    }

    /// Queues a hit from Red on Blue.
    void HitBlue(DamageInfo info) {
        info.DamageDealer = Red().EntityRef();
        Blue().ApplyDamage(Frame(), info);
    }
};

} // namespace tussel::test
