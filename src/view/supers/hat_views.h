#pragma once

/// How each hat shows its super ability while it runs: a glow, another material, a bomb on the head, a giant's size,
/// a shadow of its wearer. The activation and the end come from verified ticks; only the giant follows the predicted
/// frame as well.

#include "engine/render/material.h"
#include "view/supers/super_ability_view.h"

#include <optional>

namespace tussel {

class EntityViewRoot;
class RangeIndicator;
class TrailRenderer;

/// Something that is shown only while the super runs, such as a glow about the character.
class SuperHighlightView : public SuperAbilityView {
public:
    WeakHandle<SceneObject> SuperHighlight;

protected:
    void OnStart() override { SetHighlight(false); }
    void SuperActivated() override { SetHighlight(true); }
    void SuperDisabled() override { SetHighlight(false); }
    void SetHighlight(bool on) const;
};

/// Every renderer of the character, or only the body, in another material while the super runs; the invisibility hat
/// also takes the ground shadow and the running dust away.
class MaterialHatView final : public SuperAbilityView {
public:
    MaterialRef Material;
    bool ChangesItems = true;
    bool Hides = false;

private:
    void SuperActivated() override;
    void SuperDisabled() override;
};

/// A lit bomb on the head, held up with both hands, with a marker of the blast for the player who wears it.
class BombHatView final : public SuperAbilityView {
public:
    WeakHandle<SceneObject> BombHatInstance;
    WeakHandle<RangeIndicator> Indicator;

private:
    void OnStart() override;
    void SuperActivated() override;
    void SuperDisabled() override;
};

/// A body of fire, arms up, and no weapon.
class FireFlamesView final : public SuperHighlightView {
public:
    MaterialRef FireMaterial;

private:
    void SuperActivated() override;
    void SuperDisabled() override;
};

/// Other slashes and hits, and another special effect for the weapons that it knows.
class BerserkView final : public SuperHighlightView {
public:
    std::array<std::string, 3> SlashEffects;
    std::string HitEffect3;
    std::string SpinEffect;
    std::string DashEffect;
    std::string SpinWeaponSpec;
    std::string DashWeaponSpec;

private:
    void SuperActivated() override;
    void SuperDisabled() override;
};

/// A trail behind the runner, which never stretches across a jump.
class SpeedHatView final : public SuperHighlightView {
private:
    void OnStart() override;
    void OnUpdate() override;
    void SuperActivated() override;
    void SuperDisabled() override;
    Routine ShowTrailAtTheEndOfTheFrame();

    Vector3 m_lastPosition{0};
    WeakHandle<TrailRenderer> m_trailRenderer;
    bool m_superActive = false;
};

/// Grows in a few flashing steps while the super runs, and is its own size again when it ends, even a correction.
class GiantHatView final : public SuperAbilityView {
public:
    float GrowthFactor = 1.5f;

private:
    void OnUpdate() override;
    Routine ScaleUp();
    void SetScale(Vector3 scale) const;

    bool m_active = false;
    RoutineHandle m_scaleUp;
};

/// A dark copy of its wearer, with glowing eyes, and smoke trailing from both.
class ShadowHatView final : public SuperAbilityView {
public:
    MaterialRef ShadowMaterial;
    std::string ShadowAppearEffect;
    std::string ShadowDisappearEffect;
    std::string EyeGlow;
    std::string DarkSmokeEffect;

private:
    void OnUpdate() override;
    void SuperActivated() override;
    void SuperDisabled() override;

    WeakHandle<EntityViewRoot> m_shadowEntityView;
    /// Where the shadow was last seen, from the activation that found its view until the end, which shows it leave
    /// there even once that view has gone: views follow the prediction, and the end comes from the verified frame.
    std::optional<Vector3> m_shadowLastSeenAt;
    WeakHandle<SceneObject> m_darkTransformA, m_darkTransformB;
    WeakHandle<SceneObject> m_darkSmokeA, m_darkSmokeB;
};

} // namespace tussel
