/*
 * Runs the damage of three hats: an explosion when the super finishes, flames shot at an interval,
 * and pulses around the wearer. The two repeating hats seed SuperAbility::Timer on activation, and
 * Repeat then counts it down in each Update and refills it. Nothing else here may use that timer
 * while the super runs.
 */
#include "sim/state/hats/attack_hats.h"

#include "base/json_reader.h"
#include "sim/state/frame.h"
#include "sim/state/geometry/fp_util.h"

namespace tussel {
namespace {

// The wait before the first poison pulse, whatever DamageInterval is; the interval only spaces the
// later ones.
constexpr Fixed FIRST_PULSE_DELAY = 1;
constexpr Fixed PULSE_PUSH = Fixed::FromRaw(6553);

/// True once in every interval.
bool Repeat(const Frame& frame, Fixed& timer, Fixed interval) {
    timer -= frame.DeltaTime();
    if (timer > 0) {
        return false;
    }
    // The timer is refilled, not added to, so any overshoot is dropped: at -0.02 with an interval
    // of 0.5 it restarts at 0.5, not 0.48. One call therefore never owes several repeats.
    timer = interval;
    return true;
}

} // namespace

void HatBombSpec::OnSuperFinished(Frame& frame, SuperAbility& super) const {
    Character& wearer = frame.OwnerOf(super);
    Explosion->OnExplosion(frame, FPUtil::GetPosition3D(wearer), &wearer);
    frame.Events().CharacterSpecialAnimation(wearer.EntityRef(), "Damage");
    // Written after the explosion, so this duration is what stands whatever the blast did to the
    // timer.
    wearer.ActionInfo.PreventMovementTimer = ExplosionStopDuration;
}

void HatBombSpec::Validate(const JsonReader& reader) const {
    reader.Require(!Explosion.IsEmpty(), "Explosion", "the hat needs an explosion");
}

void HatFireFlamesSpec::Update(Frame& frame, SuperAbility& super, Character& wearer) const {
    const bool freeToAct = wearer.ActionInfo.PreventActionTimer <= 0;
    // The order matters: Repeat is skipped while the wearer cannot act, so the countdown pauses
    // and later resumes where it stopped.
    if (freeToAct && Repeat(frame, super.Timer, ShootInterval)) {
        Shoot(frame, wearer);
    }
}

void HatFireFlamesSpec::Shoot(Frame& frame, Character& wearer) const {
    tussel::Projectile* flame = Projectile->CreateUnlaunched(frame, wearer);
    // Repeat has already refilled the timer, so a flame that could not be created is skipped, and
    // the next try comes a full interval later.
    if (!flame) {
        return;
    }
    const FixedVector2 forward = wearer.ForwardDirection();
    const FixedVector2 right = FPUtil::RightDirection(wearer.Transform2D.Rotation);
    // With a StartPosition of (1, 2) and a wearer at rotation 0, the flame starts 2 further along
    // +Y and 1 along +X.
    flame->Transform2D.Position = wearer.Transform2D.Position + forward * StartPosition.Y + right * StartPosition.X;
    flame->DynamicBody.Velocity = forward * ProjectileSpeed;
    flame->DynamicBody.IsTrigger = true;
}

void HatFireFlamesSpec::Validate(const JsonReader& reader) const {
    reader.Require(!Projectile.IsEmpty(), "Projectile", "there is nothing to shoot");
}

void HatPoisonSpec::SuperActivated(Frame&, SuperAbility& super) const {
    super.Timer = FIRST_PULSE_DELAY;
}

void HatPoisonSpec::Update(Frame& frame, SuperAbility& super, Character& wearer) const {
    if (Repeat(frame, super.Timer, DamageInterval)) {
        wearer.DealDamage(frame, {.Damage = wearer.GetAttackDamage(DamagePerSecond),
                                  .DamageStyle = DamageStyle::Normal,
                                  .Radius = DamageRadius,
                                  .PushForce = PULSE_PUSH,
                                  .DamageAction = DamageAction::SuperAbility});
    }
}

} // namespace tussel
