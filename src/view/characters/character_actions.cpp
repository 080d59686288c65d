/*
 * Turns the simulation's events for one character into animations, effects and sounds. An action
 * event goes through DoAction to a method that starts the clip, speeds it up to make good the time
 * already lost, and stores the result as the current action, which is then recorded with its end
 * time. When a predicted event is cancelled, the history supplies the action that should still be
 * running, and DoAction plays that again. The weapon data must be set first, by joining a match or
 * by a preview, or attacks play nothing.
 */
#include "view/characters/character_actions.h"

#include "app/audio/tussel_audio.h"
#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "match/runner/sim_util.h"
#include "menus/catalog/item_catalog.h"
#include "menus/widgets/transform_category.h"
#include "sim/state/combat/special_attack_spec.h"
#include "sim/state/combat/super_ability_spec.h"
#include "sim/state/events/events.h"
#include "view/attacks/attack_views.h"
#include "view/camera/game_camera.h"
#include "view/characters/character_rig.h"
#include "view/effects/effects.h"
#include "view/entities/entity_view.h"
#include "view/entities/sim_space.h"
#include "view/supers/super_ability_view.h"

namespace tussel {
namespace {

// What the clips last at speed 1, in seconds.
constexpr float HOLD_START_LENGTH = 0.3f;
constexpr float HOLD_COMPLETE_LENGTH = 1.05f;
constexpr float THROW_LENGTH = 0.167f;
constexpr float GESTURE_LENGTH = 0.5f;
/// With the time on the ground.
constexpr float KNOCKDOWN_LENGTH = 1.8f;
/// For an action that only the next one ends.
constexpr float OPEN_ENDED = 1000;

constexpr float FASTEST_CATCH_UP = 1.5f;
constexpr float TRIGGER_MEMORY = 0.5f;

// Ties a step of the combo to its trigger and to the spec's method that gives its length. The
// step's index also picks the weapon's effects and sounds, so the order of the table matters.
struct AttackStep {
    std::string_view Trigger;
    Fixed (BasicAttackSpec::*ActionTime)() const;
};

constexpr AttackStep ATTACK_STEPS[] = {
    {"Attack", &BasicAttackSpec::AttackActionTime},
    {"Attack2", &BasicAttackSpec::ComboAttack1ActionTime},
    {"Attack3", &BasicAttackSpec::ComboAttack2ActionTime},
};

/// Outside a match, nothing is left to verify.
int VerifiedFrameNumber() {
    return SimUtil::FrameAvailable() ? SimRunner::Default()->VerifiedFrame()->Number : std::numeric_limits<int>::max();
}

/// Behind the newest prediction: while an event is delivered, the current frame is the one that raised it.
float SecondsSince(int tick) {
    const Frame* frame = SimUtil::CurrentFrame();
    if (!frame) {
        return 0;
    }
    // Six ticks behind at 60 ticks per second is 0.1 seconds. An event of the newest tick, or one
    // ahead of it, counts as on time.
    const int late = SimRunner::Default()->Session().NewestPredictedTick() - tick;
    return static_cast<float>(std::max(late, 0)) / static_cast<float>(frame->SimulationRate());
}

const std::string& Overridden(const std::string& effect, const std::string& replacement) {
    // Returns one of its arguments by reference, so both must outlive the use of the result.
    return replacement.empty() ? effect : replacement;
}

} // namespace

// Set-up

template <class Event, class Handler> void CharacterActions::Subscribe(Handler handler) {
    m_subscriptions.push_back(Event::OnRaised.Add([this, handler](const Event& event) {
        // The entity is known only from OnStart on, so events that arrive earlier are dropped. The
        // others are filtered here because an event is raised for all characters alike.
        if (m_entityRef && event.Character == m_entityRef) {
            handler(event);
        }
    }));
}

void CharacterActions::OnEnable() {
    SimCallbacks::OnEnable();
    Subscribe<EventCharacterAction>([this](const auto& event) { OnCharacterAction(event); });
    Subscribe<EventSyncedCharacterAction>([this](const auto& event) { DoSyncedAction(event.Type); });
    Subscribe<EventCharacterDamaged>([this](const auto& event) { OnCharacterDamaged(event); });
    Subscribe<EventCharacterDied>([this](const auto&) { OnCharacterDied(); });
    Subscribe<EventCharacterSpawned>([this](const auto&) { OnCharacterSpawned(); });
    Subscribe<EventCharacterPositionReset>([this](const auto&) { OnCharacterPositionReset(); });
    Subscribe<EventCharacterSpecialAnimation>([this](const auto& event) { PlayAnimationWithSpeed(event.Trigger, 1); });
}

void CharacterActions::OnDisable() {
    // Dropping the subscriptions ends them, so enabling again does not handle events twice.
    m_subscriptions.clear();
    SimCallbacks::OnDisable();
}

void CharacterActions::OnStart() {
    m_entityRef = EntityViewRoot::EntityOf(Owner());
    m_characterMesh = TransformCategory::FindChildRecursively(
        Owner(), [](const SceneObject& object) { return object.Tag == CharacterRig::MESH_BASE_TAG; });
    if (!RunDustEffect.empty()) {
        Owner().Instantiate(
            [this](SceneObject& dust) {
                m_runningParticles = AddEffect(dust, RunDustEffect);
                m_runningParticles->PlayOnWake = false;
            },
            "RunDust");
    }
    // Reads the setting and turns it off in one step: the simulation decides where the character
    // stands, and root motion would move it as well.
    if (GetAnimator() && std::exchange(m_animator->ApplyRootMotion, false)) {
        Log::Warning("{}: Apply root motion is on, disabling", Owner().Name);
    }
    if (const Character* character = SimUtil::GetCharacter(m_entityRef)) {
        JoinMatch(*character);
    }
}

void CharacterActions::JoinMatch(const Character& character) {
    GameCamera* camera = GameCamera::Instance();
    // Only the first local player's view claims the camera, and only while it follows no one.
    if (camera && !camera->Player() && SimUtil::IsFirstLocalPlayer(character.Fields.Player)) {
        camera->SetPlayer(Owner());
    }
    const ItemCatalog& catalog = ItemCatalog::Current();
    m_weaponData = catalog.FindWeapon(character.Fields.SpecialAttackSpec.Asset());
    m_hatData = catalog.FindHat(character.Fields.SuperAbilitySpec.Asset());
}

// Stands in for JoinMatch where there is no simulated character to read the weapon and hat from.
void CharacterActions::PreviewStart(const tussel::WeaponData* weapon, const tussel::HatData* hat) {
    EngineDB::Init();
    m_weaponData = weapon;
    m_hatData = hat;
}

Animator* CharacterActions::GetAnimator() {
    // Looked up on first use and again whenever the handle is empty, so the methods here ask for
    // it before they touch m_animator.
    if (!m_animator) {
        m_animator = Owner().FindInChildren<Animator>(Search::IncludeInactive);
    }
    return m_animator.Get();
}

void CharacterActions::SetSuperAbility(SuperAbilityView& view) {
    m_superAbility = view;
}

void CharacterActions::SetSpecialAttack(SpecialAttackView& view) {
    m_specialAttack = view;
}

// Animation and sound

void CharacterActions::PlaySound(std::string_view sound) {
    TusselAudio::Play(sound, GetAnimator() ? &m_animator->Owner() : &Owner());
}

void CharacterActions::PlayAnimationWithSpeed(std::string_view trigger, float speed) {
    if (!GetAnimator()) {
        return;
    }
    // A trigger that the animator has not used yet would stay set and could fire after the new
    // one. The reset has to come before SetTrigger, as the new trigger may itself be among the
    // recent ones.
    for (const FiredTrigger& fired : m_recentTriggers) {
        m_animator->ResetTrigger(fired.Name);
    }
    // The oldest stands in front; a trigger is remembered for at least half a second.
    if (!m_recentTriggers.empty() && m_recentTriggers.front().Time < Time::Now() - TRIGGER_MEMORY) {
        m_recentTriggers.pop_front();
    }
    m_animator->SetTrigger(trigger);
    m_animator->SetFloat("ActionAnimationSpeed", speed);
    m_recentTriggers.push_back({std::string(trigger), Time::Now()});
}

void CharacterActions::PlayWelcomeAnimation() {
    PlayAnimationWithSpeed("Victory", 1);
    PlaySound(CharacterData->SoundWelcome);
}

void CharacterActions::SetIdleAnimation() {
    if (!GetAnimator()) {
        return;
    }
    // A match that ends in the middle of a hit stop never counts it down.
    SetHitStopActive(false);
    // Switches off whatever states the animator holds, without having to know their names.
    for (const AnimatorParameter& parameter : m_animator->Parameters()) {
        if (parameter.Type == AnimatorParameter::Kind::Bool) {
            m_animator->SetBool(parameter.Name, false);
        }
    }
    m_loadingPowerAttack = false;
    m_animator->SetTrigger("ResetState");
}

void CharacterActions::ForceResetToIdle() {
    PlayAnimationWithSpeed("ResetToIdle", 1);
    m_loadingPowerAttack = false;
}

// Actions

float CharacterActions::CalculateSpeedMultiplier(float timeOffset, float fullLength) {
    if (fullLength <= 0) {
        return 1;
    }
    // A clip that starts late is played faster, to end when it would have ended: 0.1 seconds late
    // in a clip of 0.5 gives 1 / 0.8 = 1.25. At 0.2 seconds the 1.67 is capped at 1.5. The first
    // case keeps the division from reaching zero or turning negative.
    return timeOffset >= fullLength ? FASTEST_CATCH_UP : std::min(FASTEST_CATCH_UP, 1 / (1 - timeOffset / fullLength));
}

float CharacterActions::PreviewTriggerAction(CharacterActionType action) {
    // Bypasses the history, since a preview has nothing to take back. Both kinds of action are
    // tried because a super is handled only by the synced one.
    const float length = DoAction(action, 0, 0);
    DoSyncedAction(action);
    return length;
}

void CharacterActions::OnCharacterAction(const EventCharacterAction& event) {
    const std::int32_t hashCode = event.GetHashCode();
    // The same event may be raised again when its tick is simulated anew; the hash tells that it
    // is already playing.
    if (hashCode != m_currentAction.HashCode) {
        const float length = DoAction(event.Type, event.Frame, hashCode);
        // Comes after DoAction, which has just put the action and its effects into
        // m_currentAction.
        m_actionHistory.Record(m_currentAction, Time::Now() + length, VerifiedFrameNumber());
    }
}

void CharacterActions::OnEventCancelled(int tick, std::int32_t hashCode) {
    // Marked first, so that StillRunning below cannot return the very action that is being
    // cancelled. If it was not the current one, what is on show stays as it is.
    m_actionHistory.Cancel(tick, hashCode);
    if (!m_currentAction.Is(tick, hashCode)) {
        return;
    }
    // It may have been returned to, and then its effects are not the ones on record.
    m_currentAction.DestroyParticles();
    m_loadingPowerAttack = false;
    if (const auto running = m_actionHistory.StillRunning(Time::Now())) {
        // Keeps the original frame, so the time since then counts as lateness and the clip catches
        // up. It is on record already and is not recorded twice.
        DoAction(running->Action, running->Frame, running->HashCode);
    } else {
        PlayAnimationWithSpeed("ResetState", 1);
    }
}

// Returns how many seconds the action counts as running, for StillRunning to judge by. Zero means
// that it is never returned to after a cancelled one, and OPEN_ENDED that it may be until another
// action takes over.
float CharacterActions::DoAction(CharacterActionType action, int tick, std::int32_t hashCode) {
    using enum CharacterActionType;
    // A new action replaces what was only predicted, so effects of unverified actions must not
    // linger beside it.
    m_actionHistory.StopUnverifiedEffects(VerifiedFrameNumber());
    const PlayedAction played{tick, hashCode, action};
    // These break off whatever was going on, so its effects go at once. Other actions let effects
    // that still play run out.
    if (action == Knockdown || action == Stun || action == Dodge) {
        m_currentAction.DestroyParticles();
    }
    switch (action) {
    case BasicAttack: return PlayBasicAttack(played, 0);
    case ComboAttack1: return PlayBasicAttack(played, 1);
    case ComboAttack2: return PlayBasicAttack(played, 2);
    case HoldStart: return PlayHoldStart(played);
    case HoldComplete: return PlayHoldComplete(played);
    case HoldCancel:
        ForceResetToIdle();
        SetCurrentAction(played);
        return OPEN_ENDED;
    case GrabItem: PlayGesture(played, "GrabItem", GESTURE_LENGTH, "gameplay/gem_pick"); return 0;
    case Throw: PlayGesture(played, "ThrowItem", THROW_LENGTH, CharacterData->SoundAttack); return 0;
    case Knockdown:
        PlayGesture(played, "Knockout", GESTURE_LENGTH, CharacterData->SoundDamage);
        // The clip's speed is worked out from the shorter gesture, but the action counts as
        // running until the character is up again.
        return KNOCKDOWN_LENGTH;
    case Stun: PlayGesture(played, "Damage", GESTURE_LENGTH, CharacterData->SoundDamage); return GESTURE_LENGTH;
    case Dodge: PlayDodge(played); return 0;
    case ActivateSuper:
    case DisableSuper:
    case None: break;
    }
    return 0;
}

void CharacterActions::DoSyncedAction(CharacterActionType action) {
    // Supers are switched only here, on the synced event, and DoAction passes over them, so a
    // wrong prediction has no super to undo.
    if (m_superAbility && action == CharacterActionType::ActivateSuper) {
        m_superAbility->ActivateSuper();
    } else if (m_superAbility && action == CharacterActionType::DisableSuper) {
        m_superAbility->DisableSuper();
    }
}

float CharacterActions::PlayBasicAttack(PlayedAction played, int step) {
    // Without weapon data the current action stays as it was, and the length of zero keeps this
    // one from being returned to.
    if (!m_weaponData) {
        return 0;
    }
    const BasicAttackSpec& attack = *m_weaponData->WeaponSpec.Settings()->BasicAttackSpec;
    const float length = (attack.*ATTACK_STEPS[step].ActionTime)().ToFloat();
    const float speed = StartAnimation(played, ATTACK_STEPS[step].Trigger, length);
    for (const auto& effect : {Overridden(m_weaponData->AttackSlashEffects[step], EffectsOverride.SlashEffects[step]),
                               Overridden(m_weaponData->AttackHitEffects[step], EffectsOverride.HitEffects[step])}) {
        // Played at the animation's speed, so that a slash which starts late stays in step with
        // the swing.
        played.Particles.emplace_back(Effects::Play(Effects::Attach(effect, Owner()), speed));
    }
    PlaySound(CharacterData->SoundAttack);
    PlaySound(m_weaponData->AttackSounds[step]);
    SetCurrentAction(std::move(played));
    return length;
}

float CharacterActions::PlayHoldStart(PlayedAction played) {
    if (!m_weaponData) {
        return 0;
    }
    // The same number picks the clip for charging and the one for release: 2 gives
    // SpecialAttackStart2 here and SpecialAttackAction2 in PlayHoldComplete.
    const std::string trigger = fmt::format("SpecialAttackStart{}", m_weaponData->SpecialAttackAnimationID);
    StartAnimation(played, trigger, HOLD_START_LENGTH);
    m_loadingPowerAttack = true;
    SetCurrentAction(std::move(played));
    return OPEN_ENDED;
}

float CharacterActions::PlayHoldComplete(PlayedAction played) {
    if (!m_weaponData) {
        return 0;
    }
    const std::string trigger = fmt::format("SpecialAttackAction{}", m_weaponData->SpecialAttackAnimationID);
    const float speed = StartAnimation(played, trigger, HOLD_COMPLETE_LENGTH);
    played.Particles.emplace_back(Effects::Play(CreateSpecialEffect(), speed));
    PlaySound(CharacterData->SoundSpecial);
    PlaySound(m_weaponData->SpecialAttackSound);
    m_loadingPowerAttack = false;
    SetCurrentAction(std::move(played));
    return OPEN_ENDED;
}

SceneObject* CharacterActions::CreateSpecialEffect() {
    const tussel::WeaponData& weapon = *m_weaponData;
    // Decided by the weapon alone: an override replaces an effect but does not add one to a weapon
    // that has none.
    if (weapon.SpecialAttackEffect.empty()) {
        return nullptr;
    }
    const std::string& name = Overridden(weapon.SpecialAttackEffect, EffectsOverride.SpecialAttackEffect);
    if (weapon.SpecialAttackEffectWorldSpace) {
        // Such an effect runs along its own x axis.
        const Vector3 forward = Owner().Forward();
        // The offset is turned with the character, but the effect then stays where it was spawned.
        // Facing along x gives an angle of 0, and facing along z gives -90.
        return Effects::Spawn(name, Owner().Position() + Owner().Rotation() * weapon.SpecialAttackEffectPosition,
                              AngleAxis(-ToDegrees(std::atan2(forward.z, forward.x)), Axis::UP));
    }
    SceneObject* effect = Effects::Attach(name, Owner());
    if (effect) {
        // Added to the effect's own position, not put in its place, so an offset built into the
        // effect is kept. Being attached, it moves with the character.
        effect->SetLocalPosition(effect->LocalPosition() + weapon.SpecialAttackEffectPosition);
    }
    return effect;
}

void CharacterActions::PlayDodge(PlayedAction played) {
    const float speed = StartAnimation(played, "Dodge", GESTURE_LENGTH);
    const Character* character = SimUtil::GetCharacter(m_entityRef);
    if (!character) {
        return;
    }
    const Vector3 direction = TusselFPUtils::SimToEngineVector3(character->ActionInfo.DodgeDirection);
    // The dodge effect points against the movement, which is read from the current frame rather
    // than from the event.
    const Quaternion backward = AngleAxis(180, Axis::UP) * LookRotation(direction);
    played.Particles.emplace_back(Effects::Play(Effects::Spawn(DodgeEffect, Owner().Position(), backward), speed));
    PlaySound(CharacterData->SoundAttack);
    SetCurrentAction(std::move(played));
}

void CharacterActions::PlayGesture(PlayedAction played, std::string_view trigger, float length,
                                   std::string_view sound) {
    StartAnimation(played, trigger, length);
    PlaySound(sound);
    SetCurrentAction(std::move(played));
}

float CharacterActions::StartAnimation(const PlayedAction& played, std::string_view trigger, float length) {
    // The length serves only to work out the speed. Outside a match no time counts as lost, so the
    // clip runs at speed 1.
    const float speed = CalculateSpeedMultiplier(SecondsSince(played.Frame), length);
    PlayAnimationWithSpeed(trigger, speed);
    return speed;
}

void CharacterActions::SetCurrentAction(PlayedAction played) {
    // What a hit stop has frozen would hang in the air for ever, since only the current action is resumed.
    m_currentAction.DestroyParticles(true);
    m_currentAction = std::move(played);
}

} // namespace tussel
