/// The half of CharacterActions that follows the character from frame to frame: hit stop, running, and life and death.

#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "match/runner/sim_util.h"
#include "menus/catalog/catalog_entries.h"
#include "sim/state/events/events.h"
#include "sim/state/input/input_util.h"
#include "view/camera/game_camera.h"
#include "view/characters/character_actions.h"
#include "view/characters/character_visuals.h"
#include "view/effects/effects.h"
#include "view/entities/sim_space.h"

namespace tussel {
namespace {

// The widest swing is this times the tick count: 20 ticks of hit stop reach 0.3 to either side,
// while 4 ticks are raised to 10 and reach 0.15.
constexpr float SHAKE_PER_TICK = 0.015f;
constexpr int FEWEST_SHAKE_TICKS = 10;

constexpr float RUNNING_SPEED = 0.2f;
constexpr float DUST_SPEED = 1.5f;
constexpr float FOOTSTEP_INTERVAL = 0.4f;

constexpr float CAMERA_SHAKE_DURATION = 0.08f;
constexpr float CAMERA_SHAKE_FACTOR = 0.5f;
constexpr float DEATH_DISAPPEAR_TIME = 2;

// A handle that finds no character counts as not the player's own.
bool IsOwnCharacter(EntityRefCharacter character) {
    const Character* found = SimUtil::GetCharacter(character);
    return found && SimUtil::IsFirstLocalPlayer(found->Fields.Player);
}

} // namespace

// The animator is tested here once, and the hit stop and running steps then use it unchecked.
void CharacterActions::OnUpdate() {
    if (!m_animator || !SimUtil::Running()) {
        SetRunDust(false);
    } else if (Character* character = SimUtil::GetCharacter(m_entityRef)) {
        UpdateHitStop(*character);
        UpdateRunningAnimation(*character);
    }
    // Stands outside the branches above, so that a started countdown goes on when the simulation
    // has stopped or the character is gone from it.
    UpdateDeathDisappearing();
}

void CharacterActions::UpdateHitStop(const Character& character) {
    // Goes before the shake because a change of state centres the mesh, which would wipe out an
    // offset set earlier in the frame.
    SetHitStopActive(character.IsInHitStop());
    if (m_hitStopActive) {
        const int ticks = std::max(character.Fields.HitStopFrameCounter, FEWEST_SHAKE_TICKS);
        const float swing = World::Current().GetRandom().Range(-1.0f, 1.0f);
        SetVisualOffset(Owner().Right() * (swing * static_cast<float>(ticks) * SHAKE_PER_TICK));
    }
}

void CharacterActions::SetHitStopActive(bool active) {
    // The call comes every frame, but only a change gets past this line, so speed and effects are
    // touched once on entering a hit stop and once on leaving it.
    if (std::exchange(m_hitStopActive, active) == active) {
        return;
    }
    m_animator->Speed = active ? 0 : 1;
    // On leaving, this clears the last random offset, which would otherwise stay on the mesh.
    SetVisualOffset({});
    for (const auto& effect : m_currentAction.Particles) {
        // Playing a spent effect would start it over.
        if (effect && active && effect->IsPlaying()) {
            effect->Pause();
        } else if (effect && !active && effect->IsPaused()) {
            effect->Play();
        }
    }
}

void CharacterActions::SetVisualOffset(Vector3 offset) {
    if (m_characterMesh) {
        m_characterMesh->SetLocalPosition(offset);
    }
}

void CharacterActions::UpdateRunningAnimation(Character& character) {
    const float speed = Length(TusselFPUtils::SimToEngineVector3(character.DynamicBody.Velocity));
    const FixedVector2 stick =
        InputUtil::GetMovementInput(*SimUtil::CurrentFrame(), character, InputUtil::CallOrigin::Engine);
    const bool moving = speed > RUNNING_SPEED;
    // A character that is moved with the stick at rest does not get the running pose. The layered
    // one, for loading a power attack, follows speed alone.
    const bool running = moving && stick != FixedVector2();

    m_animator->SetBool("Running", running);
    m_animator->SetBool("LayeredRunning", m_loadingPowerAttack && moving);
    m_animator->SetBool("Holding", character.IsCarryingItems() || ForceCarryRunAnimation);
    SetRunDust(m_runDustAllowed && speed > DUST_SPEED &&
               character.ActionInfo.CurrentAction == CharacterActionType::None);
    if (running && SimUtil::IsFirstLocalPlayer(character.Fields.Player)) {
        UpdateFootsteps();
    }
}

void CharacterActions::SetRunDust(bool wanted) {
    if (m_runningParticles && wanted && m_runningParticles->IsStopped()) {
        m_runningParticles->Play();
    } else if (m_runningParticles && !wanted && m_runningParticles->IsPlaying()) {
        m_runningParticles->Stop();
    }
}

void CharacterActions::UpdateFootsteps() {
    m_runningSoundTimer -= Time::Delta();
    // The timer stands still between runs: stopping with 0.1 left puts the next step 0.1 seconds
    // into the next run. It is set, not topped up, so a long frame gives one sound.
    if (m_runningSoundTimer <= 0) {
        PlaySound("footstep/footstep_generic");
        m_runningSoundTimer = FOOTSTEP_INTERVAL;
    }
}

void CharacterActions::UpdateDeathDisappearing() {
    if (m_deathDisappearTimer <= 0) {
        return;
    }
    m_deathDisappearTimer -= Time::Delta();
    // Holds in a single frame per death, since the check at the top returns from the next frame
    // on.
    if (m_deathDisappearTimer <= 0) {
        Effects::Spawn(DeathEffect, Owner().Position());
        Owner().Get<CharacterVisuals>().SetRenderingEnabled(false);
    }
}

void CharacterActions::OnCharacterDamaged(const EventCharacterDamaged& event) {
    Effects::Spawn(HitEffect, Owner().Position());
    if (event.DamageStyle != DamageStyle::Knockdown) {
        PlaySound("character/character_hit_normal");
        return;
    }
    GameCamera* camera = GameCamera::Instance();
    // A knockdown shakes the camera if the first local player takes or deals it; one between
    // others gives the sound only.
    if (camera && (IsOwnCharacter(event.Character) || IsOwnCharacter(event.DamageDealer))) {
        camera->DoCameraShake(CAMERA_SHAKE_DURATION, CAMERA_SHAKE_FACTOR);
    }
    PlaySound("character/character_hit_hard");
}

void CharacterActions::OnCharacterDied() {
    if (m_animator) {
        // The two states share one fall, so a character that is already going down goes on from where it is.
        for (const AnimatorStateInfo& state : {m_animator->CurrentState(), m_animator->NextState()}) {
            if (state.Name == "Knockdown") {
                // Die starts at the same point of the fall: a Knockdown that is 0.4 of the way
                // through goes on as Die at 0.4. The next state is looked at too, for a fall that
                // is still being blended in.
                m_animator->Play("Die", 0, state.NormalizedTime);
                break;
            }
        }
        m_animator->ResetTrigger("Knockout");
        m_animator->SetBool("Dead", true);
    }
    PlaySound(CharacterData->SoundDeath);
    m_deathDisappearTimer = DEATH_DISAPPEAR_TIME;
}

void CharacterActions::OnCharacterSpawned() {
    // Calls off a pending disappearance, or a character that is back within two seconds of its
    // death would vanish after all.
    m_deathDisappearTimer = 0;
    PlaySound(CharacterData->SoundRespawn);
    SetIdleAnimation();
    Owner().Get<CharacterVisuals>().SetRenderingEnabled(true);
}

void CharacterActions::OnCharacterPositionReset() {
    SetIdleAnimation();
    // Has to precede the reset, which drops the handles that lead to these particles.
    m_currentAction.DestroyParticles();
    m_currentAction = {};
    m_actionHistory.Clear();
}

} // namespace tussel
