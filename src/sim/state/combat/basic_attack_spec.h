#pragma once

#include "sim/state/config/curve_spec.h"

namespace tussel {

/// The tap attack of a weapon, with its combo. Its state is the character's BasicAttack.
struct BasicAttackSpec : SimAsset {
    /// One step of a combo.
    struct AttackInfo {
        /// From the start of the step to the hit.
        Fixed ActivationTime;
        /// The length of the step, and of its lunge.
        Fixed ActionTime;
        Fixed PushForce;
        int HitStopFrames = 0;
        Fixed MoveDistance;
        AssetLink<CurveSpec> MoveCurve;
        tussel::DamageStyle DamageStyle{};
    };

    /// The reach within which bots attack.
    Fixed HitDistance;

    // The view times its animations by these.
    virtual Fixed AttackActionTime() const { return 0; }
    virtual Fixed ComboAttack1ActionTime() const { return 0; }
    virtual Fixed ComboAttack2ActionTime() const { return 0; }

    /// What a tap asks for while the given action runs.
    virtual CharacterActionType SelectComboAttack(CharacterActionType) const {
        return CharacterActionType::BasicAttack;
    }
    virtual void Update(Frame&, BasicAttack&) const {}
    virtual void Attack(Frame&, Character&) const {}
    virtual void ComboAttack1(Frame&, Character&) const {}
    virtual void ComboAttack2(Frame&, Character&) const {}

    /// Arms a hit that lands after `activationTime`. Ignored while another is pending.
    static void StartAttack(Character& character, Fixed activationTime, FixedVector2 positionOffset, Fixed radius,
                            Fixed damage, Fixed pushForce, DamageStyle damageStyle, int hitStopFrames);
    /// Runs the pending hit's timer, and lands the hit. Weapons call it from Update.
    static void UpdateAttack(Frame& frame, BasicAttack& attack);
    static void CancelAttack(Character& character);
    /// Starts the step's lunge, toward the enemy that auto-aim picks.
    static void SetupBasicAttackForceMove(Frame& frame, Character& character, const AttackInfo& info);
};
TUSSEL_FIELDS(BasicAttackSpec::AttackInfo, ActivationTime, ActionTime, PushForce, HitStopFrames, MoveDistance,
              MoveCurve, DamageStyle)
TUSSEL_FIELDS(BasicAttackSpec, HitDistance)

} // namespace tussel
