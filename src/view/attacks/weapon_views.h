#pragma once

/// The weapons' own views: the weapon in the hand goes when it is thrown and pops back when the action is over, the
/// large bomb stands in for the bomb while it is charged, the hammer swells while its smash charges, and the teleport
/// hides its wielder between its two ends. Each follows the current frame, so a rollback is followed a frame later.

#include "base/subscription.h"
#include "engine/scene/template.h"
#include "view/attacks/attack_views.h"

namespace tussel {

struct LauncherSpec;

/// Shows the weapon under the tag, popping it up from nothing after the delay.
void PopWeaponBack(CharacterVisuals& visuals, std::string_view tag, float delay = 0);

/// The bomb of the basic attack: gone once it is thrown, back when the attack is over.
class BasicAttackBombView final : public BasicAttackView {
    void OnUpdate() override;

    bool m_visible = true;
};

/// A mine or a thrown spear: gone once the special attack has let go of it, back when the action is over.
class ThrownWeaponView final : public SpecialAttackView {
public:
    /// What it hides the weapon under.
    std::string Tag = "Thrown";

private:
    void OnUpdate() override;

    bool m_visible = true;
};

/// While the special attack charges, the large bomb is held in place of the bomb.
class LargeBombView final : public SpecialAttackView {
public:
    Template LargeBombView;

    void HideLargeBomb(float delayForAppear);

private:
    void OnUpdate() override;

    bool m_largeBombVisible = false;
    WeakHandle<SceneObject> m_largeBombInstance;
};

/// Hides its wielder while it is between the two ends of the teleport, and marks both ends.
class TeleportView final : public SpecialAttackView {
public:
    std::string TeleportLeaveEffect;
    std::string TeleportArriveEffect;

private:
    void OnEnable() override;
    void OnDisable() override { m_events.clear(); }
    void OnUpdate() override;

    bool m_teleportActive = true;
    std::vector<Subscription> m_events;
};

/// The hammer swells while its smash charges and swings, and shrinks back after.
class HammerSuperHitView final : public SpecialAttackView {
public:
    static constexpr float HAMMER_MAX_SCALE = 1.7f;

private:
    void OnUpdate() override;

    bool m_scaleActive = false;
};

/// Whether the special attack's projectile has left the hand: its action has run for the launcher's activation time.
bool HasReleased(const Character& character, const LauncherSpec& spec);

} // namespace tussel
