#pragma once

#include "sim/state/characters/character_spec.h"
#include "sim/support/test_match.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tussel::test {

/// How many ticks a timer of this length runs.
inline int TicksOf(Fixed seconds) {
    const auto tick = (Fixed::ONE / 30).Raw();
    return static_cast<int>((seconds.Raw() + tick - 1) / tick);
}

struct Hit {
    /// The tick in which it was applied, where 1 is the tick in which the attack began.
    int Tick = 0;
    int Damage = 0;
    DamageStyle Style{};

    bool operator==(const Hit&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Hit& hit) {
        return out << hit.Damage << ' ' << EnumName(hit.Style) << " at " << hit.Tick;
    }
};
using Hits = std::vector<Hit>;

/// A shooting range: a dummy at the origin, facing +Y, tries a weapon or a hat on another that stands ahead of it.
struct Range : TestMatch {
    static constexpr int ALLY = 0;
    static constexpr int ENEMY = 1;

    /// The gear adds no attack or health here, so that the dummy's round numbers hold.
    void Begin(const std::string& weapon, const std::string& hat, FixedVector2 target, int targetTeam = ENEMY) {
        if (!weapon.empty()) {
            Edit<SpecialAttackSpec>(weapon).AttackDefense.clear();
        }
        if (!hat.empty()) {
            Edit<SuperAbilitySpec>(hat).AttackDefense.clear();
        }
        Play({{.Weapon = weapon, .Hat = hat, .Position = {{0, 0}}, .Facing = FixedVector2::UP},
              {.Team = targetTeam, .Position = target}});
        Mark();
    }

    Character& Me() { return Player(0); }
    Character& Target() { return Player(1); }

    /// Each of these three runs tick 1 of what it starts.
    void Tap() {
        Mark();
        Pad(0).Tap = true;
        Tick();
    }
    void Special() {
        Pad(0).Hold = true;
        Tick(TicksOf(0.4_fx));
        Pad(0).Hold = false;
        Mark();
        Tick();
    }
    void Super() {
        Me().ActionInfo.SuperChargeDamage = Me().GetMaxSuperAbilityCharge();
        Pad(0).Super = true;
        Mark();
        Tick();
    }

    /// Has the target hit us; it is applied in the next tick.
    void TakeHit(Fixed damage, DamageStyle style) {
        Me().ApplyDamage(Frame(), {.DamageDealer = Target().EntityRef(), .Damage = damage, .DamageStyle = style});
    }

    Hits HitsOnTarget() {
        Hits hits;
        for (const EventCharacterDamaged& event : Events<EventCharacterDamaged>()) {
            if (event.Character == Target().EntityRef()) {
                hits.push_back({event.Frame - m_mark, event.Damage, event.DamageStyle});
            }
        }
        return hits;
    }

    std::vector<Projectile*> Projectiles() {
        std::vector<Projectile*> live;
        for (Projectile& projectile : Frame().GetAllProjectiles()) {
            live.push_back(&projectile);
        }
        return live;
    }

private:
    void Mark() {
        m_mark = Frame().Number;
        ClearEvents();
    }

    int m_mark = 0;
};

/// What a dummy deals with this multiplier.
inline int DamageOf(Fixed multiplier) {
    return (multiplier * 100).ToInt();
}

} // namespace tussel::test
