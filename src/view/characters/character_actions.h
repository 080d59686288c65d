#pragma once

#include "base/subscription.h"
#include "match/runner/sim_callbacks.h"
#include "sim/state/records/entity_handle.h"
#include "view/characters/action_history.h"

#include <array>

namespace tussel {

class Animator;
class CharacterVisuals;
class SpecialAttackView;
class SuperAbilityView;
struct Character;
struct CharacterVisualData;
struct EventCharacterAction;
struct EventCharacterDamaged;
struct HatData;
struct WeaponData;

/// Turns what a character does in the simulation into animation, effects and sound. A predicted action is played at
/// once, faster if it comes late, and taken back if it is cancelled. Menus drive it directly.
/// It comes before the CharacterVisuals on its object, and is set up in its first frame.
class CharacterActions final : public SimCallbacks {
public:
    /// Effects that stand in for the weapon's. An empty name leaves the weapon's.
    struct CharacterEffectsOverride {
        /// One for each step of the basic attack.
        std::array<std::string, 3> SlashEffects;
        std::array<std::string, 3> HitEffects;
        std::string SpecialAttackEffect;
    };

    const CharacterVisualData* CharacterData = nullptr;
    std::string HitEffect;
    std::string DodgeEffect;
    std::string DeathEffect;
    /// A looping effect, played while the character runs.
    std::string RunDustEffect;

    CharacterEffectsOverride EffectsOverride;
    /// Shows the carrying pose even with nothing to carry.
    bool ForceCarryRunAnimation = false;

    /// None in a preview.
    EntityRefCharacter EntityRef() const { return m_entityRef; }
    /// Null for a character without one, and in a preview that was not given one.
    const tussel::WeaponData* WeaponData() const { return m_weaponData; }
    const tussel::HatData* HatData() const { return m_hatData; }
    /// The model's; null if it has none.
    Animator* GetAnimator();

    void SetSuperAbility(SuperAbilityView& view);
    void SetSpecialAttack(SpecialAttackView& view);
    SpecialAttackView* SpecialAttack() const { return m_specialAttack.Get(); }
    void SetRunDustAllowed(bool allowed) { m_runDustAllowed = allowed; }

    /// Withdraws the triggers that were fired through it before, so that only this one is pending.
    void PlayAnimationWithSpeed(std::string_view trigger, float speed);
    void PlayWelcomeAnimation();
    /// Leaves whatever state the animator is in, death included.
    void SetIdleAnimation();
    /// Ends the pose of an action.
    void ForceResetToIdle();

    /// Outside a match: gives the character its items. Call it before the first frame.
    void PreviewStart(const tussel::WeaponData* weapon, const tussel::HatData* hat);
    /// Outside a match: plays an action, and returns its length in seconds.
    float PreviewTriggerAction(CharacterActionType action);

    /// How fast to play an action that starts `timeOffset` seconds late, for it to end on time.
    static float CalculateSpeedMultiplier(float timeOffset, float fullLength);

    void OnEventCancelled(int tick, std::int32_t hashCode) override;

private:
    struct FiredTrigger {
        std::string Name;
        float Time = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;

    template <class Event, class Handler> void Subscribe(Handler handler);
    void JoinMatch(const Character& character);
    void PlaySound(std::string_view sound);

    // Actions
    void OnCharacterAction(const EventCharacterAction& event);
    /// Returns for how long the action may be returned to.
    float DoAction(CharacterActionType action, int tick, std::int32_t hashCode);
    void DoSyncedAction(CharacterActionType action);
    float PlayBasicAttack(PlayedAction played, int step);
    float PlayHoldStart(PlayedAction played);
    float PlayHoldComplete(PlayedAction played);
    void PlayDodge(PlayedAction played);
    void PlayGesture(PlayedAction played, std::string_view trigger, float length, std::string_view sound);
    SceneObject* CreateSpecialEffect();
    /// Fires the trigger at the speed that makes up for the action's lateness, and returns that speed.
    float StartAnimation(const PlayedAction& played, std::string_view trigger, float length);
    void SetCurrentAction(PlayedAction played);

    // Hit stop, locomotion and life
    void UpdateHitStop(const Character& character);
    void SetHitStopActive(bool active);
    void SetVisualOffset(Vector3 offset);
    void UpdateRunningAnimation(Character& character);
    void SetRunDust(bool wanted);
    void UpdateFootsteps();
    void UpdateDeathDisappearing();
    void OnCharacterDamaged(const EventCharacterDamaged& event);
    void OnCharacterDied();
    void OnCharacterSpawned();
    void OnCharacterPositionReset();

    EntityRefCharacter m_entityRef;
    const tussel::WeaponData* m_weaponData = nullptr;
    const tussel::HatData* m_hatData = nullptr;
    WeakHandle<Animator> m_animator;
    WeakHandle<SceneObject> m_characterMesh;
    WeakHandle<ParticleSystem> m_runningParticles;
    WeakHandle<SuperAbilityView> m_superAbility;
    WeakHandle<SpecialAttackView> m_specialAttack;
    std::vector<Subscription> m_subscriptions;

    PlayedAction m_currentAction;
    ActionHistory m_actionHistory;
    std::deque<FiredTrigger> m_recentTriggers;
    bool m_loadingPowerAttack = false;
    bool m_hitStopActive = false;
    bool m_runDustAllowed = true;
    float m_runningSoundTimer = 0;
    /// Zero while it is not counting.
    float m_deathDisappearTimer = 0;
};

} // namespace tussel
