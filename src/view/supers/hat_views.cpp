/*
 * Shows what a hat's super ability does to the look of its wearer. Most views change the character
 * in SuperActivated and put it back in SuperDisabled, through the Actions and Visuals that the
 * rest of the character uses too, so a change left behind would outlast the super. The giant hat
 * instead compares the simulation's state with its own flag each frame. The speed and shadow hats
 * also follow positions from frame to frame.
 */
#include "view/supers/hat_views.h"

#include "engine/render/line_renderer.h"
#include "engine/scene/frame_time.h"
#include "engine/ui/ui_tweens.h"
#include "match/runner/sim_util.h"
#include "menus/catalog/catalog_entries.h"
#include "view/attacks/range_indicator.h"
#include "view/characters/character_actions.h"
#include "view/characters/character_rig.h"
#include "view/characters/character_visuals.h"
#include "view/effects/effects.h"
#include "view/entities/entity_view_updater.h"

namespace tussel {
namespace {

/// Past this many units in a frame, the runner has jumped rather than run.
constexpr float TRAIL_JUMP = 1;

SceneObject* Bone(const SceneObject& character, std::string_view name) {
    return character.FindDescendant(name);
}

void PlaceSmoke(const WeakHandle<SceneObject>& smoke, const WeakHandle<SceneObject>& bone) {
    if (smoke && bone) {
        smoke->SetPosition(bone->Position() + Vector3(0, 0.3f, 0));
    }
}

} // namespace

void SuperHighlightView::SetHighlight(bool on) const {
    if (SuperHighlight) {
        SuperHighlight->SetActive(on);
    }
}

void MaterialHatView::SuperActivated() {
    Visuals().ChangeMaterial(Material, ChangesItems);
    // A shadow or dust from running feet would still show where a hidden character is.
    if (Hides) {
        Visuals().SetShadowEnabled(false);
        Actions().SetRunDustAllowed(false);
    }
}

void MaterialHatView::SuperDisabled() {
    Visuals().ResetMaterials();
    if (Hides) {
        Visuals().SetShadowEnabled(true);
        Actions().SetRunDustAllowed(true);
    }
}

void BombHatView::OnStart() {
    if (BombHatInstance) {
        BombHatInstance->SetActive(false);
    }
}

void BombHatView::SuperActivated() {
    SceneObject* hat = Visuals().Hat();
    // The bomb hat moves next to the real hat only once: afterwards its parent is no longer this
    // object, and later activations skip the step. If the character has no hat yet, it stays here
    // and the next activation tries again.
    if (BombHatInstance && BombHatInstance->Parent() == &Owner() && hat && hat->Parent()) {
        BombHatInstance->SetParent(*hat->Parent());
        BombHatInstance->SetLocalPosition(Vector3(0));
    }
    const Character* character = SimUtil::GetCharacter(Actions().EntityRef());
    if (Indicator && character && SimUtil::IsFirstLocalPlayer(character->Fields.Player)) {
        Indicator->Show(0);
    }
    Actions().ForceResetToIdle();
    Actions().ForceCarryRunAnimation = true;
    Visuals().SetHatEnabled(true, "BombHat");
    Visuals().SetWeaponEnabled(false, "BombHat");
    if (BombHatInstance) {
        BombHatInstance->SetActive(true);
    }
}

void BombHatView::SuperDisabled() {
    // The indicator is shown for the first local player only, but hiding it needs no such test.
    if (Indicator) {
        Indicator->Hide();
    }
    Actions().ForceCarryRunAnimation = false;
    Visuals().SetHatEnabled(true, "BombHat");
    Visuals().SetWeaponEnabled(true, "BombHat");
    if (BombHatInstance) {
        BombHatInstance->SetActive(false);
    }
}

// The fire takes the body only: the hat and the weapon keep their look.
void FireFlamesView::SuperActivated() {
    Actions().ForceResetToIdle();
    SetHighlight(true);
    Actions().ForceCarryRunAnimation = true;
    Visuals().ChangeMaterial(FireMaterial, false);
    Visuals().SetWeaponEnabled(false, "FireFlames");
}

void FireFlamesView::SuperDisabled() {
    SetHighlight(false);
    Actions().ForceCarryRunAnimation = false;
    Visuals().ResetMaterials();
    Visuals().SetWeaponEnabled(true, "FireFlames");
}

// What the overrides were before is not brought back: the end clears them all.
void BerserkView::SuperActivated() {
    SetHighlight(true);
    CharacterActions::CharacterEffectsOverride& effects = Actions().EffectsOverride;
    effects.SlashEffects = SlashEffects;
    effects.HitEffects = {"", "", HitEffect3};
    const tussel::WeaponData* weapon = Actions().WeaponData();
    const std::string spec = weapon ? weapon->WeaponSpec.Guid : std::string();
    // The effect follows the weapon held when the super starts: one for the spin weapon, one for
    // the dash weapon, none for others.
    effects.SpecialAttackEffect = spec == SpinWeaponSpec ? SpinEffect : spec == DashWeaponSpec ? DashEffect : "";
}

void BerserkView::SuperDisabled() {
    SetHighlight(false);
    Actions().EffectsOverride = {};
}

void SpeedHatView::OnStart() {
    SuperHighlightView::OnStart();
    // The search includes inactive objects, since the highlight may be off at this point.
    m_trailRenderer = SuperHighlight ? SuperHighlight->FindInChildren<TrailRenderer>(Search::IncludeInactive) : nullptr;
    // Without a starting value, the first frame would measure from a default position and could
    // take the distance for a jump.
    m_lastPosition = Owner().Position();
}

void SpeedHatView::OnUpdate() {
    const Vector3 position = Owner().Position();
    // A run of 6 units a second at 60 frames moves 0.1 a frame and keeps its trail. A jump of 5
    // units would draw a streak across the arena, so the trail is emptied and switched off until
    // the frame ends.
    if (m_trailRenderer && Length(position - m_lastPosition) > TRAIL_JUMP) {
        m_trailRenderer->Clear();
        m_trailRenderer->Owner().SetActive(false);
        StartRoutine(ShowTrailAtTheEndOfTheFrame());
    }
    m_lastPosition = position;
}

Routine SpeedHatView::ShowTrailAtTheEndOfTheFrame() {
    co_await Wait::EndOfFrame();
    if (m_trailRenderer) {
        // The super may have ended while the routine waited, so the trail returns only if it is
        // still on.
        m_trailRenderer->Owner().SetActive(m_superActive);
    }
}

void SpeedHatView::SuperActivated() {
    m_superActive = true;
    SetHighlight(true);
}

void SpeedHatView::SuperDisabled() {
    m_superActive = false;
    SetHighlight(false);
}

void GiantHatView::OnUpdate() {
    const Character* character = SimUtil::GetCharacter(Actions().EntityRef());
    if (!character) {
        return;
    }
    // Comparing with m_active makes each branch run once per change, not once per frame.
    if (character->SuperAbility.IsActive && !m_active) {
        SetScale(Vector3(GrowthFactor));
        m_scaleUp = StartRoutine(ScaleUp());
        m_active = true;
    } else if (!character->SuperAbility.IsActive && m_active) {
        // An end within the growth, or a corrected prediction, would otherwise be grown on past.
        m_scaleUp.Stop();
        // A growth stopped in mid-blink would leave its white tint on the character.
        Visuals().OverrideColor(Color::CLEAR);
        SetScale(Vector3(1));
        m_active = false;
    }
}

// Grows in an uneven flicker. Each step waits 0.05 + 0.02 + 0.02 seconds and then 0.02 more
// without tint, so the nine steps take about 0.99 seconds. With a GrowthFactor of 1.5 the scale
// begins at 0.9, overshoots to 1.65 and ends at 1.5. Steps that do not blink wait just as long.
Routine GiantHatView::ScaleUp() {
    struct Step {
        float Scale;
        bool Blinks;
    };
    static constexpr Step STEPS[] = {{0.6f, false}, {0.7f, true}, {0.6f, false}, {0.8f, true}, {0.6f, false},
                                     {0.8f, true},  {1.1f, true}, {0.6f, false}, {1.0f, true}};
    static constexpr Color BLINKS[] = {Color::WHITE.WithAlpha(0.6f), Color::WHITE.WithAlpha(0.3f),
                                       Color::WHITE.WithAlpha(0.1f)};
    for (const Step& step : STEPS) {
        SetScale(Vector3(step.Scale * GrowthFactor));
        for (int blink = 0; blink < 3; ++blink) {
            if (step.Blinks) {
                Visuals().OverrideColor(BLINKS[blink]);
            }
            co_await Wait::Seconds(blink == 0 ? 0.05f : 0.02f);
        }
        Visuals().OverrideColor(Color::CLEAR);
        co_await Wait::Seconds(0.02f);
    }
}

void GiantHatView::SetScale(Vector3 scale) const {
    Visuals().Owner().SetLocalScale(scale);
}

void ShadowHatView::SuperActivated() {
    const Character* character = SimUtil::GetCharacter(Actions().EntityRef());
    EntityViewRoot* shadow = character ? EntityViewUpdater::ViewOf(character->SuperAbility.CreatedItem) : nullptr;
    auto* shadowVisuals = shadow ? shadow->Owner().Find<CharacterVisuals>() : nullptr;
    // Without the shadow's view there is nothing to dress, and nothing will have appeared.
    if (!shadowVisuals) {
        return;
    }
    m_shadowEntityView = *shadow;
    SceneObject& shadowObject = shadow->Owner();
    // The place is remembered because the shadow's view may be gone by the time the super ends.
    // Having a value also tells SuperDisabled that a shadow did appear.
    m_shadowLastSeenAt = shadowObject.Position();
    shadowVisuals->ChangeMaterial(ShadowMaterial, true);
    if (SceneObject* head = Bone(shadowObject, CharacterRig::HAT_BONE)) {
        Effects::Attach(EyeGlow, *head);
    }
    PlayEffect(ShadowAppearEffect, shadowObject.Position());
    m_darkTransformB = Bone(shadowObject, CharacterRig::REFERENCE_BONE);
    m_darkSmokeA = Effects::Spawn(DarkSmokeEffect, shadowObject.Position());
    m_darkTransformA = Bone(Visuals().Owner(), CharacterRig::REFERENCE_BONE);
    m_darkSmokeB = Effects::Spawn(DarkSmokeEffect, Owner().Position());
}

void ShadowHatView::OnUpdate() {
    // Once the view has gone, the last known place stays as it was.
    if (m_shadowEntityView) {
        m_shadowLastSeenAt = m_shadowEntityView->Owner().Position();
    }
    PlaceSmoke(m_darkSmokeA, m_darkTransformA);
    PlaceSmoke(m_darkSmokeB, m_darkTransformB);
}

void ShadowHatView::SuperDisabled() {
    m_shadowEntityView = {};
    // Taking the value out lets the effect play once for each shadow. If none appeared, or this is
    // called again, nothing is played.
    if (const auto lastSeenAt = std::exchange(m_shadowLastSeenAt, std::nullopt)) {
        PlayEffect(ShadowDisappearEffect, *lastSeenAt);
    }
    for (WeakHandle<SceneObject>* smoke : {&m_darkSmokeA, &m_darkSmokeB}) {
        // The smoke may already have gone by itself, so it is destroyed only if it still exists.
        if (*smoke) {
            (*smoke)->Destroy();
        }
        *smoke = {};
    }
}

} // namespace tussel
