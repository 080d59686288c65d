/*
 * Tries the hats on a dummy in a Range and checks what each does while its super runs and after it
 * ends. A test usually edits the hat's spec, calls Begin, starts the super and then counts ticks.
 * Super runs tick 1 itself, so a following Tick(n) ends in tick n + 1, and hits are numbered by
 * the same count. The effects on the wearer are compared as text, while hits, timers and created
 * entities are checked directly.
 */
#include "sim/equipment/range.h"
#include "sim/state/hats/attack_hats.h"
#include "sim/state/hats/devu_ravov_hats.h"
#include "sim/state/projectiles/basic_projectile.h"

#include <climits>

namespace tussel::test {
namespace {

void RunOut(Range& range) {
    range.TickUntil([&] { return !range.Me().SuperAbility.IsActive; });
}

/// What a hat's hooks answer, in words.
std::string Effects(Character& wearer) {
    const SuperAbilitySpec& hat = wearer.Hat();
    const SuperAbility& super = wearer.SuperAbility;
    // A factor of 1 and a flag that is not set add nothing, so an empty text means an unchanged
    // wearer. Each entry ends in a space, which the expected texts have to carry too.
    std::string text;
    const auto factor = [&](const char* name, Fixed value) {
        text += value == 1 ? "" : fmt::format("{}={} ", name, value.ToDouble());
    };
    const auto flag = [&](const char* name, bool isSet) { text += isSet ? fmt::format("{} ", name) : ""; };
    factor("speed", hat.MovementSpeedFactor(super));
    factor("out", hat.DamageOutMultiplier(super));
    factor("in", hat.DamageInMultiplier(super));
    factor("reach", hat.ScaleFactor(super));
    // Doubled so that the ordinary radius of 0.5 reads as 1 and stays out of the text; the giant's
    // radius of 1 reads body=2.
    factor("body", wearer.DynamicBody.Shape.CircleRadius * 2);
    flag("no-pickup", !hat.AllowPickUp(super));
    flag("no-knockdown", !hat.AllowKnockdown(super));
    flag("no-attack", !hat.AllowAction(super, CharacterActionType::BasicAttack));
    flag("no-dodge", !hat.AllowAction(super, CharacterActionType::Dodge));
    flag("invisible", wearer.Fields.Invisible);
    flag("feared", hat.BotShouldAvoid(super));
    return text;
}

// A spec that does not take this kind of value is left as it is, so every value can be offered to
// every hat.
template <class Value> void Offer(SimAsset& spec, Fixed value) {
    if (auto* receiver = dynamic_cast<IConfigurable<Value>*>(&spec)) {
        receiver->SetConfig(Value{{value}});
    }
}

TEST(Hats, ChangeTheWearerByTheirTuningValuesUntilTheSuperEnds) {
    for (const auto& [hat, effects] : std::vector<std::pair<std::string, std::string>>{
             {"HatBerserkSpec", "out=3 in=0.25 feared "},
             {"HatSpeedSpec", "speed=1.5 in=0.25 "},
             {"HatMetalSpec", "speed=1.5 in=0.25 "},
             {"HatGiantSpec", "speed=1.5 out=3 reach=3 body=2 no-pickup no-knockdown no-dodge feared "},
             {"HatInvisibilitySpec", "invisible "},
             {"HatPoisonSpec", "feared "},
             {"HatBombSpec", "speed=1.5 no-pickup no-attack no-dodge feared "},
             {"HatFireFlamesSpec", "no-pickup no-attack no-dodge "},
             {"DevuRavovAuraWaveSpec", ""},
             {"DevuRavovShadowSpec", ""}}) {
        SCOPED_TRACE(hat);
        Range range;
        range.Edit<HatGiantSpec>("HatGiantSpec").GrowthFactor = 2;
        auto& spec = range.Edit<SuperAbilitySpec>(hat);
        // All four values go to each hat, and the expected text then shows which ones it uses:
        // HatSpeedSpec, for one, shows speed and in, but not out.
        Offer<tuning::Duration>(spec, 2);
        Offer<tuning::Speed>(spec, 1.5_fx);
        Offer<tuning::DamageOutMultiplier>(spec, 3);
        Offer<tuning::DamageInMultiplier>(spec, 0.25_fx);
        range.Begin("", hat, {15, 15});
        EXPECT_EQ(Effects(range.Me()), "");
        range.Super();
        // With tick 1 already run, this ends in tick TicksOf(2) - 1, the last one in which the hat
        // works. The single tick after it is the one that ends the super.
        range.Tick(TicksOf(2) - 2);
        EXPECT_EQ(Effects(range.Me()), effects);
        range.Tick();
        EXPECT_EQ(Effects(range.Me()), "");
    }
}

TEST(Hats, TheBombExplodesOnlyWhenItsTimeRunsOut) {
    for (const bool endedEarly : {false, true}) {
        Range range;
        range.Begin("", "HatBombSpec", {0, 3});
        const auto& hat = range.Edit<HatBombSpec>("HatBombSpec");
        range.Super();
        if (endedEarly) {
            // Ends the super straight after tick 1, which must not set off the blast.
            hat.DisableSuper(range.Frame(), range.Me().SuperAbility);
        }
        // Runs one tick past the end of the super, so the blast in its last tick is included.
        range.Tick(TicksOf(hat.SuperLengthSec));
        const Hits blast{
            {TicksOf(hat.SuperLengthSec), DamageOf(hat.Explosion->DamageMultiplier), DamageStyle::Knockdown}};
        EXPECT_EQ(range.HitsOnTarget(), endedEarly ? Hits{} : blast);
        // Only the wearer whose bomb went off is held in place, and the blast costs that wearer no
        // health.
        EXPECT_EQ(range.Me().ActionInfo.PreventMovementTimer > 0, !endedEarly);
        EXPECT_EQ(range.Events<EventCharacterSpecialAnimation>().size(), endedEarly ? 0u : 1u);
        EXPECT_EQ(range.Me().Damageable.Health, 1000);
    }
}

TEST(Hats, PoisonPulsesAfterASecondAndThenByItsInterval) {
    Range range;
    auto& hat = range.Edit<HatPoisonSpec>("HatPoisonSpec");
    hat.SuperLengthSec = 1.6_fx;
    // 0.25 seconds are 7.5 ticks, which round up to 8, the gap between pulses. The damage
    // multiplier of 0.5 below gives 50.
    hat.SetConfig(tuning::Interval{{0.25_fx}});
    hat.SetConfig(tuning::Damage{{0.5_fx}});
    range.Begin("", "HatPoisonSpec", {0, -2});
    range.Super();
    // Runs well past the 1.6 seconds of the super. A fourth pulse would be due at first + 24,
    // about 1.8 seconds in, and must not come.
    range.Tick(90);
    const int first = TicksOf(1);
    EXPECT_EQ(range.HitsOnTarget(), (Hits{{first, 50}, {first + 8, 50}, {first + 16, 50}}));
}

TEST(Hats, FlamesComeByTheIntervalAndPauseWhileTheWearerIsStunned) {
    Range range;
    range.Edit<HatFireFlamesSpec>("HatFireFlamesSpec").SetConfig(tuning::Interval{{0.25_fx}});
    range.Begin("", "HatFireFlamesSpec", {0, 1.5_fx});
    range.Super();
    range.Tick(17);
    const int damage = DamageOf(range.Edit<BasicProjectile>("Flame").DamageMultiplier);
    // The two hits are 8 ticks apart, the interval of 0.25 seconds rounded up.
    EXPECT_EQ(range.HitsOnTarget(), (Hits{{9, damage}, {17, damage}}));

    range.TakeHit(0, DamageStyle::Stun);
    // The stun is applied in this tick, so the timer has to be read after it.
    range.Tick();
    const Fixed remaining = range.Me().SuperAbility.Timer;
    // Longer than the 8 ticks between flames, so a timer that kept running would show.
    range.Tick(12);
    EXPECT_EQ(range.Me().SuperAbility.Timer, remaining);
    range.TickUntil([&] { return !range.Projectiles().empty(); }, 12);
}

TEST(Hats, TheAuraSendsAWaveForASwingThatIsNotCutShort) {
    for (const std::string_view swing : {"before the super", "whole", "stunned"}) {
        Range range;
        // At a distance of 5 the swing itself does not reach the target, so health that is lost
        // was taken by the wave.
        range.Begin("DevuRavovTeleportSpec", "DevuRavovAuraWaveSpec", {0, 5});
        if (swing != "before the super") {
            range.Super();
        }
        range.Tap();
        // Tap has run tick 1 of the swing, and the stun cuts it short in the next.
        if (swing == "stunned") {
            range.TakeHit(0, DamageStyle::Stun);
        }
        range.Tick(40);
        const int damage = swing == "whole" ? DamageOf(range.Edit<BasicProjectile>("AuraWave").DamageMultiplier) : 0;
        EXPECT_EQ(range.Target().Damageable.Health, 1000 - damage) << swing;
    }
}

TEST(Hats, TheShadowIsTheWearersTwinUntilTheSuperEnds) {
    // The shadow's id is the owner's plus 4 and wraps around on overflow: 1 gives 5, and INT_MAX
    // gives INT_MIN + 3.
    for (const auto& [ownerId, shadowId] : {std::pair{1, 5}, {INT_MAX, INT_MIN + 3}}) {
        Range range;
        auto& hat = range.Edit<DevuRavovShadowSpec>("DevuRavovShadowSpec");
        hat.SuperLengthSec = 1;
        range.Begin("DevuRavovDarkHitSpec", "DevuRavovShadowSpec", {15, 15});
        range.Me().Fields.CharacterId = ownerId;
        // Moved away from the origin, so that a shadow left at a default position would be
        // noticed.
        range.Me().Transform2D.Position = {-7, 3};
        range.Super();

        // Copied before the super ends, so that the last check can still ask the frame for this
        // very entity.
        const EntityHandle handle = range.Me().SuperAbility.CreatedItem;
        Character* shadow = range.Frame().GetCharacter(handle);
        ASSERT_TRUE(shadow);
        EXPECT_EQ(shadow->Fields.CharacterId, shadowId);
        EXPECT_EQ(shadow->Fields.TeamId, range.Me().Fields.TeamId);
        EXPECT_EQ(shadow->Transform2D.Position, FixedVector2(-7, 3));
        // Compares addresses: both use the same weapon spec, not two equal ones.
        EXPECT_EQ(&shadow->Weapon(), &range.Me().Weapon());
        EXPECT_EQ(shadow->Fields.StaticDamageMultiplier, hat.DamageMultiplier);
        EXPECT_EQ(shadow->Fields.BotBehavior, BotBehavior::DevuRavovShadow);
        EXPECT_EQ(shadow->Fields.Owner, range.Me().EntityRef());
        EXPECT_EQ(shadow->GetStatsTracker(range.Frame()), range.Me().GetStatsTracker(range.Frame()))
            << "its kills and damage count for the wearer";
        RunOut(range);
        EXPECT_FALSE(range.Frame().GetCharacter(handle));
    }
}

TEST(Hats, WithEverySlotTakenTheSuperRunsWithoutAShadow) {
    Range range;
    range.Begin("DevuRavovDarkHitSpec", "DevuRavovShadowSpec", {15, 15});
    const SuperAbilitySpec& hat = range.Me().Hat();
    // The empty body is intended: the condition creates characters until no slot is left.
    while (range.Frame().CreateCharacter()) {
    }
    // Called on the hat directly, so no tick passes between filling the slots and starting the
    // super.
    hat.ActivateSuper(range.Frame(), range.Me().SuperAbility);
    EXPECT_TRUE(range.Me().SuperAbility.IsActive);
    EXPECT_FALSE(range.Me().SuperAbility.CreatedItem);
    // Ending the super has to cope with a CreatedItem that was never set.
    hat.DisableSuper(range.Frame(), range.Me().SuperAbility);
}

} // namespace
} // namespace tussel::test
