/*
 * Implements a super that sends a delayed wave after certain actions, and one that keeps a second
 * character alive while it runs. For the wave, OnCharacterAction stores a delay in
 * SuperAbility::Timer, and Update counts it down and fires. For the shadow, SuperActivated stores
 * the new entity's handle in CreatedItem, and SuperDisabled uses it to destroy the shadow.
 */
#include "sim/state/hats/devu_ravov_hats.h"

#include "base/json_reader.h"
#include "sim/state/characters/character_creation_util.h"
#include "sim/state/frame.h"

namespace tussel {
namespace {

/// In SuperAbility::Timer.
constexpr Fixed NO_PENDING_WAVE = -1;

/// Shadows are numbered after the players. The owner's id comes from a peer and may be anything, so the sum wraps.
int ShadowIdOf(const Character& owner) {
    // Added as unsigned because signed overflow is undefined; the largest int comes out negative
    // instead.
    return static_cast<int>(static_cast<unsigned>(owner.Fields.CharacterId) + MAX_PLAYERS);
}

} // namespace

// Clears whatever the timer held, since a leftover 0 would count as a wave that is due.
void DevuRavovAuraWaveSpec::SuperActivated(Frame&, SuperAbility& super) const {
    super.Timer = NO_PENDING_WAVE;
}

void DevuRavovAuraWaveSpec::OnCharacterAction(Frame&, SuperAbility& super, CharacterActionType action) const {
    // A listed action overwrites the pending delay; an unlisted one leaves it running.
    if (const ActivatingAction* entry = FindEntry(action); entry && super.IsActive) {
        QueueProjectile(super, entry->ProjectileSpawnDelay);
    }
}

void DevuRavovAuraWaveSpec::Update(Frame& frame, SuperAbility& super, Character& wearer) const {
    // Delays of 0 and up lie above the marker, so a delay of 0 fires on the next Update. One of -1
    // or less would read as nothing pending.
    if (super.Timer <= NO_PENDING_WAVE) {
        return;
    }
    super.Timer -= frame.DeltaTime();
    if (super.Timer > 0) {
        return;
    }
    // Asks for any listed action, not necessarily the one that queued the wave. If the wearer has
    // moved on to something else, the wave is dropped, not postponed.
    if (CheckActionIsStillValid(wearer)) {
        Projectile->Fire(frame, wearer, {SpawnPosition.X, SpawnPosition.Y, 0});
    }
    // Needed after a dropped wave as well: a timer at -0.03 is still above the marker and would
    // come due again on the next Update.
    super.Timer = NO_PENDING_WAVE;
}

const DevuRavovAuraWaveSpec::ActivatingAction* DevuRavovAuraWaveSpec::FindEntry(CharacterActionType action) const {
    for (const ActivatingAction& entry : ActivatingActions) {
        if (entry.ActionType == action) {
            return &entry;
        }
    }
    return nullptr;
}

bool DevuRavovAuraWaveSpec::CheckActionIsStillValid(const Character& wearer) const {
    return FindEntry(wearer.ActionInfo.CurrentAction) != nullptr;
}

void DevuRavovAuraWaveSpec::Validate(const JsonReader& reader) const {
    reader.Require(!Projectile.IsEmpty(), "Projectile", "there is no wave to send");
}

void DevuRavovShadowSpec::SuperActivated(Frame& frame, SuperAbility& super) const {
    const Character& owner = frame.OwnerOf(super);
    Character* shadow = CharacterCreationUtil::CreateCharacter(
        frame, PlayerSlot(), ShadowIdOf(owner), owner.Fields.TeamId, *ShadowCharacterSpec, owner.Fields.CharacterLevel,
        owner.Weapon(), owner.Fields.WeaponLevel, nullptr, 0);
    if (!shadow) {
        return;
    }
    shadow->Transform2D.Position = owner.Transform2D.Position;
    shadow->Fields.StaticDamageMultiplier = DamageMultiplier;
    // Ties the shadow to its wearer by handle, not by pointer.
    shadow->Fields.Owner = owner.EntityRef();
    shadow->Fields.BotBehavior = BotBehavior::DevuRavovShadow;
    super.CreatedItem = shadow->EntityRef();
}

void DevuRavovShadowSpec::SuperDisabled(Frame& frame, SuperAbility& super) const {
    // The shadow may be gone before the super ends, so the handle is looked up again and a null
    // result is passed over.
    if (Entity* shadow = frame.GetEntity(super.CreatedItem)) {
        frame.DestroyEntity(shadow);
    }
    super.CreatedItem = EntityHandle::None;
}

void DevuRavovShadowSpec::Validate(const JsonReader& reader) const {
    reader.Require(!ShadowCharacterSpec.IsEmpty(), "ShadowCharacterSpec", "the shadow needs a character");
}

} // namespace tussel
