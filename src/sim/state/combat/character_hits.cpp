/// The way of a hit: from an attacker's circle, into its victim's queue, to the victim's health and reaction.

#include "lockstep/physics/physics_world.h"
#include "lockstep/sim_log.h"
#include "sim/state/characters/character_spec.h"
#include "sim/state/config/game_data.h"
#include "sim/state/frame.h"
#include "sim/state/geometry/fp_util.h"

namespace tussel {
namespace {

constexpr Fixed STUN_TIME = Fixed::HALF;
constexpr Fixed SLOWDOWN_TIME = Fixed::ONE / 3;

/// The circle of an area hit, at the size that the dealer's hat gives it.
class AreaHit {
public:
    // The offset grows along with the radius, so the whole circle moves outward. An offset of 1
    // and a radius of 0.5 reach 1.5; at a scale of 2 they reach 3. The params are held by
    // reference and must outlive this object.
    AreaHit(Frame& frame, Character& dealer, const DamageParams& params)
        : m_frame(frame), m_dealer(dealer), m_params(params) {
        const Fixed scale = dealer.Hat().ScaleFactor(dealer.SuperAbility);
        m_offset = params.PositionOffset * scale;
        m_radius = params.Radius * scale;
    }

    PhysicsHitList Overlaps() const {
        return m_frame.Scene().OverlapCircle(m_dealer.ToWorld(m_offset), m_radius,
                                             m_frame.Layers().CharacterCollisionMask);
    }

    // Something that can't take damage has no spec and gives false. Only the dealer's static
    // multiplier is applied here; the multipliers of the two hats follow when the hit lands.
    bool Strike(Entity& target) const {
        const DamageableSpec* spec = DamageableSpec::Of(target);
        return spec && spec->DealDamage(m_frame,
                                        {.Target = &target,
                                         .DamageDealer = &m_dealer,
                                         .Damage = m_params.Damage * m_dealer.Fields.StaticDamageMultiplier,
                                         .DamageStyle = m_params.DamageStyle,
                                         .HitStopFrames = m_params.HitStopFrames,
                                         .Impulse = PushDirection(target) * m_params.PushForce,
                                         .DamageAction = m_params.DamageAction},
                                        m_offset, m_radius);
    }

private:
    FixedVector2 PushDirection(Entity& target) const {
        const FixedVector2 direction = Util::GetDirection(m_dealer, target);
        if (m_params.PushAngle == 0) {
            return direction;
        }
        // Targets on the two sides are pushed at mirrored angles. One straight ahead has a dot
        // product of 0 and counts as being on the left.
        const bool onTheRight = FixedVector2::Dot(FPUtil::RightDirection(m_dealer.Transform2D.Rotation), direction) > 0;
        return direction.Rotated(onTheRight ? -m_params.PushAngle : m_params.PushAngle);
    }

    Frame& m_frame;
    Character& m_dealer;
    const DamageParams& m_params;
    FixedVector2 m_offset;
    Fixed m_radius;
};

/// One queued hit, as it lands.
class LandingHit {
public:
    // The dealer is looked up again by its handle, because it may have gone since the hit was
    // queued. The hit then still lands, with an outgoing multiplier of 1. The multipliers are
    // those of the moment of landing: 10 damage, 1.5 out and 0.5 in make 7.5.
    LandingHit(Frame& frame, Character& victim, const DamageInfo& info)
        : m_frame(frame), m_victim(victim), m_info(info),
          m_dealer(Entity::CastToCharacter(frame.GetEntity(info.DamageDealer))),
          m_knockdown(info.DamageStyle == DamageStyle::Knockdown && victim.Hat().AllowKnockdown(victim.SuperAbility)) {
        const Fixed out = m_dealer ? m_dealer->Hat().DamageOutMultiplier(m_dealer->SuperAbility) : Fixed::ONE;
        m_damage = info.Damage * out * victim.Hat().DamageInMultiplier(victim.SuperAbility);
    }

    // The order matters. Push needs the new health to tell whether the hit was deadly, and hit
    // stop comes after it so that the velocity put away includes the push. React sets the lock
    // time that Announce then uses as the length of the reaction.
    void Apply() {
        TakeHealth();
        Push();
        StartHitStop();
        ChargeDealersSuper();
        const CharacterActionType reaction = React();
        m_victim.ResetHealthRegenerationTimer();
        Announce(reaction);
    }

private:
    void TakeHealth() {
        // The statistics count only the health that was there to lose. A hit of 12 on a victim
        // with 5 health counts as 5, although its health drops to -7.
        const int counted = std::min(m_victim.Damageable.Health, m_damage.ToInt());
        m_victim.Damageable.Health -= m_damage.ToInt();
        const int kills = m_victim.Damageable.Health <= 0 ? 1 : 0;
        if (StatsTracker* stats = m_victim.GetStatsTracker(m_frame)) {
            stats->Fields.Deaths += kills;
            stats->Fields.DamageTaken += counted;
        }
        // A dealer without a player passes its kills and damage on to its owner's tracker.
        if (StatsTracker* stats = m_dealer ? m_dealer->GetStatsTracker(m_frame) : nullptr) {
            stats->Fields.Kills += kills;
            stats->Fields.DamageDealt += counted;
        }
    }

    void Push() {
        FixedVector2 impulse = m_info.Impulse;
        // A knockdown or a deadly hit keeps the direction of the push but takes its strength from
        // the constants. The old velocity is cleared first, so it adds nothing to the throw.
        if (m_knockdown || m_victim.Damageable.Health < 1) {
            m_victim.StopForcedMovement(true);
            // A zero impulse has no direction to normalize, so up is used in its place.
            const FixedVector2 direction = impulse == FixedVector2::ZERO ? FixedVector2::UP : impulse.Normalized();
            impulse = direction * GameData::Constants().KnockoutPushForce;
        }
        m_victim.DynamicBody.AddLinearImpulse(impulse);
        // The victim turns to face where the push came from, but only when idle, so that an action
        // in progress keeps its aim.
        if (m_victim.ActionInfo.CurrentAction == CharacterActionType::None) {
            m_victim.Transform2D.Rotation = FPUtil::ForwardRotation(-impulse);
        }
    }

    void StartHitStop() {
        // A victim that is already in hit stop is frozen again even by a hit without frames, so
        // the new push does not move it before the stop ends.
        if (std::max(m_victim.Fields.HitStopFrameCounter, m_info.HitStopFrames) < 1) {
            return;
        }
        if (m_dealer) {
            Freeze(*m_dealer);
        }
        Freeze(m_victim);
    }

    void Freeze(Character& character) const {
        // The longer stop wins and the two are not added: 3 frames left and a hit of 5 make 5.
        character.Fields.HitStopFrameCounter = std::max(character.Fields.HitStopFrameCounter, m_info.HitStopFrames);
        character.Fields.HitStopEndVelocity = std::exchange(character.DynamicBody.Velocity, {});
    }

    void ChargeDealersSuper() {
        // Damage from a super does not charge the next one. Otherwise the full damage counts, with
        // its fraction and with any part beyond the victim's remaining health, unlike in the
        // statistics.
        if (m_dealer && m_dealer->Hat().CanCharge(m_dealer->SuperAbility) &&
            m_info.DamageAction != DamageAction::SuperAbility) {
            m_dealer->ActionInfo.SuperChargeDamage += m_damage * m_dealer->SuperAbility.ChargeMultiplier;
        }
    }

    /// The action that the hit forces on the victim, or None.
    CharacterActionType React() {
        ActionInfo& action = m_victim.ActionInfo;
        // Loading ends with any hit, whatever its style, but the old value is kept because it
        // decides below whether the victim is stunned.
        const bool wasLoading = std::exchange(action.LoadingSpecialAttack, false);
        if (wasLoading) {
            action.SpecialAttackAutoLoadTimer = 0;
        }
        if (m_knockdown) {
            KnockDown();
            return CharacterActionType::Knockdown;
        }
        // This has to be read before Stun, whose Interrupt clears the current action. It is true
        // for a victim whose last blow missed and who is still in its basic attack.
        const bool wasOpen = action.CanInterruptCombo && m_victim.IsInBasicAttack();
        if (m_info.DamageStyle == DamageStyle::Stun || wasLoading || wasOpen) {
            Stun();
            return CharacterActionType::Stun;
        }
        // What remains is a light hit: the victim may go on with its action, but it is slowed for
        // a third of a second and loses one item.
        action.SlowdownTimer = SLOWDOWN_TIME;
        m_victim.DropItems(m_frame, 1);
        return CharacterActionType::None;
    }

    void KnockDown() {
        const GameConstants& constants = GameData::Constants();
        Interrupt(constants.KnockDownTime);
        m_victim.Damageable.Invulnerable = true;
        // Protection outlasts the fall, so the victim can get up first. A knockdown of 1 second
        // with 0.5 of invulnerability protects for 1.5 seconds.
        m_victim.Damageable.InvulnerabilityTimer = constants.KnockDownTime + constants.KnockDownInvulnerability;
        m_victim.DropItems(m_frame, Character::ALL_ITEMS);
    }

    void Stun() {
        m_victim.Fields.DamageTimer = STUN_TIME;
        // The velocity is kept, as it would otherwise lose what the push has just given it.
        m_victim.StopForcedMovement(false);
        Interrupt(STUN_TIME);
        m_victim.DropItems(m_frame, 1);
    }

    // The basic attack is cancelled only if one is running, the weapon's attack in any case. The
    // lock times are set outright, so a shorter one replaces what was left of a longer one.
    void Interrupt(Fixed lockTime) {
        if (m_victim.IsInBasicAttack()) {
            m_victim.ActionInfo.CurrentAction = CharacterActionType::None;
            BasicAttackSpec::CancelAttack(m_victim);
        }
        m_victim.Weapon().CancelAttack(m_frame, m_victim.SpecialAttack);
        m_victim.ActionInfo.PreventActionTimer = lockTime;
        m_victim.ActionInfo.PreventMovementTimer = lockTime;
    }

    void Announce(CharacterActionType reaction) {
        m_frame.Events().CharacterDamaged(m_victim.EntityRef(), m_dealer ? m_dealer->EntityRef() : EntityHandle::None,
                                          m_damage.ToInt(), m_info.DamageStyle, m_frame.Number, m_info.HitStopFrames);
        if (reaction != CharacterActionType::None) {
            // StartAction sets PreventActionTimer to the length it is given, so passing that same
            // timer keeps the lock that Interrupt chose.
            m_victim.StartAction(reaction, m_victim.ActionInfo.PreventActionTimer);
            m_frame.Events().CharacterAction(m_victim.EntityRef(), m_frame.Number, reaction);
        }
    }

    Frame& m_frame;
    Character& m_victim;
    const DamageInfo& m_info;
    /// Null when it no longer exists.
    Character* m_dealer;
    bool m_knockdown;
    Fixed m_damage;
};

} // namespace

bool Character::DealDamage(Frame& frame, const DamageParams& params) {
    const AreaHit area(frame, *this, params);
    bool counted = false;
    for (const PhysicsHit& hit : area.Overlaps()) {
        // The compound assignment evaluates its right side every time. With a short-circuiting
        // `counted || ...` the first successful strike would spare all the other targets.
        counted |= hit.Entity && area.Strike(*hit.Entity);
    }
    return counted;
}

// An attack that lasts several ticks can call this in each of them and still strike a listed
// entity only once. A target whose strike did not count is not listed, so a later call may try it
// again.
void SpecialAttack::ContinuousAttack(Frame& frame, tussel::Character& dealer, const DamageParams& params) {
    const AreaHit area(frame, dealer, params);
    for (const PhysicsHit& hit : area.Overlaps()) {
        Entity* target = hit.Entity;
        if (target && !IsAlreadyHit(target->EntityRef()) && area.Strike(*target) &&
            HitEntityCount < HitEntityList::SIZE) {
            HitEntities[HitEntityCount++] = target->EntityRef();
        }
    }
}

bool SpecialAttack::IsAlreadyHit(EntityHandle entity) const {
    // Only the first HitEntityCount entries are valid. What lies beyond them may be left from an
    // earlier attack.
    const auto hit = HitEntities.First(HitEntityCount);
    return std::find(hit.begin(), hit.end(), entity) != hit.end();
}

// Health does not change here: the hit is only queued, and HandleDamage lands it. Hits from the
// same team, the character's own included, are dropped. If the dealer no longer exists there is no
// team to compare, and the hit is queued.
void Character::ApplyDamage(Frame& frame, const DamageInfo& info) {
    const Character* dealer = CastToCharacter(frame.GetEntity(info.DamageDealer));
    if (dealer && dealer->Fields.TeamId == Fields.TeamId) {
        return;
    }
    // A full list drops the new hit and keeps those already queued, so nothing is written past its
    // end.
    if (Fields.DamageCount >= Fields.DamageList.SIZE) {
        SimLog::Error("Damage list overflowed! Over {} sources of damage in single frame!", Fields.DamageList.SIZE);
        return;
    }
    Fields.DamageList[Fields.DamageCount++] = info;
}

// The team is not checked again here, so a hit should have passed through ApplyDamage first.
void Character::HandleDamage(Frame& frame, const DamageInfo& info) {
    LandingHit(frame, *this, info).Apply();
}

} // namespace tussel
