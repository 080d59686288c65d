/*
 * Dresses a character and keeps its look in step with the simulation. One table holds the body,
 * weapon and hat with their renderers and the materials they came with, and ForEachRenderer walks
 * it for changes of material, tint, face and visibility. The body is looked up on waking or at
 * first need; the weapon, the hat and the attack and ability views are made in OnStart. After that
 * OnUpdate compares the character's state with remembered flags and acts only when one changes,
 * and routines run the timed flashes.
 */
#include "view/characters/character_visuals.h"

#include "base/log.h"
#include "engine/render/art/art_catalog.h"
#include "engine/render/particle_system.h"
#include "match/runner/sim_util.h"
#include "menus/catalog/catalog_entries.h"
#include "menus/widgets/renderer_extensions.h"
#include "menus/widgets/transform_category.h"
#include "sim/state/events/events.h"
#include "view/attacks/attack_views.h"
#include "view/characters/character_actions.h"
#include "view/characters/character_rig.h"
#include "view/effects/blob_shadow.h"
#include "view/entities/entity_view.h"
#include "view/supers/super_ability_view.h"

namespace tussel {
namespace {

/// Where the views of the weapon and hat sit, above the feet.
constexpr float VIEW_HEIGHT = 0.6f;

constexpr Color DAMAGE_TINT{1, 0, 0, 0.6f};
constexpr Color DODGE_TINT{1, 1, 1, 0.35f};
constexpr float DAMAGE_FLASH_TIME = 0.2f;
// Half a cycle: hidden for 0.08 seconds and then shown for 0.08, which is about six blinks a
// second.
constexpr float INVULNERABILITY_BLINK_TIME = 0.08f;

// In seconds.
constexpr int SHORTEST_STARE = 3;
constexpr int LONGEST_STARE = 5;
constexpr float SHORTEST_BLINK = 0.1f;
constexpr float LONGEST_BLINK = 0.3f;

} // namespace

// Dressing

void CharacterVisuals::FindBody() {
    Item& body = m_items[BODY];
    // The handle to the owner also marks that the search was made, so later calls stop here, even
    // when no body mesh was found.
    if (std::exchange(body.Object, Owner())) {
        return;
    }
    const SceneObject* mesh = TransformCategory::FindChildRecursively(
        Owner(), [](const SceneObject& object) { return object.Tag == CharacterRig::BODY_TAG; });
    if (auto* renderer = mesh ? mesh->Find<Renderer>() : nullptr) {
        // The materials are copied now, before anything replaces them, since ResetMaterials goes
        // back to this list.
        body.Renderers.push_back({renderer, renderer->Materials()});
    }
}

void CharacterVisuals::OnEnable() {
    m_damaged = EventCharacterDamaged::OnRaised.Add([this](const EventCharacterDamaged& event) {
        // The reference is unset until OnStart, and the first test keeps such a character from
        // answering to an event.
        if (m_entityRef && event.Character == m_entityRef) {
            StartRoutine(FlashDamage());
        }
    });
}

/// From the template of that name. Without one it is a plain view, which does nothing.
template <class View> View& CharacterVisuals::CreateView(const std::string& name) {
    const auto build = [&](SceneObject& root) -> View& {
        if (const Template* authored = Templates::Find(name)) {
            (*authored)(root);
        } else {
            Log::Warning("There is no template named '{}'.", name);
        }
        // Set after the template has run, so this height replaces any position that the template
        // gave its root.
        root.SetLocalPosition({0, VIEW_HEIGHT, 0});
        // A template may bring the view with its own settings, and that one is then kept.
        return root.GetOrAdd<View>();
    };
    return Owner().Instantiate(build, name);
}

void CharacterVisuals::OnStart() {
    // Must come first, because Arm hands the reference to the attack views.
    m_entityRef = EntityViewRoot::EntityOf(Owner());
    auto& actions = Owner().Get<CharacterActions>();
    if (const WeaponData* weapon = actions.WeaponData()) {
        Arm(*weapon, actions);
    }

    const HatData* hat = actions.HatData();
    if (hat) {
        SetupHat(*hat);
    }
    // Without a hat the view goes onto the character itself, so the actions get an ability view in
    // either case.
    auto& super = hat ? CreateView<SuperAbilityView>(hat->SuperAbilityEffects) : Owner().Add<SuperAbilityView>();
    super.InitAbility(*this, actions);
    actions.SetSuperAbility(super);

    m_faceExpressionBone = Owner().FindDescendant(CharacterRig::FACE_BONE);
    // A material imposed before this point could not reach items that did not exist yet, so it is
    // applied again now that they do.
    if (const MaterialRef imposed = m_overridingItemMaterial) {
        ChangeMaterial(imposed, true);
    }
}

void CharacterVisuals::Arm(const WeaponData& weapon, CharacterActions& actions) {
    SetupWeapon(weapon.Model);
    // An empty name means that the weapon has no view for that attack.
    if (!weapon.BasicAttackVisuals.empty()) {
        CreateView<BasicAttackView>(weapon.BasicAttackVisuals).Init(m_entityRef, *this);
    }
    if (!weapon.SpecialAttackVisuals.empty()) {
        auto& special = CreateView<SpecialAttackView>(weapon.SpecialAttackVisuals);
        special.Init(m_entityRef, *this, actions);
        actions.SetSpecialAttack(special);
    }
}

void CharacterVisuals::SetupWeapon(std::string_view model) {
    SetupItem(WEAPON, model, CharacterRig::WEAPON_BONE);
}

void CharacterVisuals::SetupHat(const HatData& hat) {
    SetupItem(HAT, hat.Model, CharacterRig::HAT_BONE);
    // Bones hidden for the previous hat get their scale back first, or one that the new hat does
    // not list would stay at zero.
    for (const auto& bone : std::exchange(m_zeroScaleBones, {})) {
        if (bone) {
            bone->SetLocalScale(1);
        }
    }
    for (const std::string& name : hat.ZeroScaleBones) {
        m_zeroScaleBones.emplace_back(Owner().FindDescendant(name));
    }
}

void CharacterVisuals::SetupItem(RenderItem item, std::string_view model, std::string_view bone) {
    SceneObject* parent = Owner().FindDescendant(bone);
    // Without the bone or the model nothing changes, and an item that already hangs there stays.
    if (!parent || !ArtCatalog::Has(ArtKind::Models, model)) {
        return;
    }
    TransformCategory::DestroyChildren(*parent);
    SceneObject& object = parent->AddChild(std::string(model));
    MeshRenderer& renderer = AddModel(object, model);
    m_items[item].Object = object;
    // The whole list is replaced, which drops the old model's renderers and makes the new model's
    // own materials the defaults.
    m_items[item].Renderers = {{renderer, renderer.Materials()}};
}

// Hiding adds a tag to a set and showing removes it. Hidden under "a" and "b" and then shown under
// "a", the item still has "b" and stays hidden. Hiding twice under one tag counts once.
void CharacterVisuals::SetItemEnabled(RenderItem item, bool enabled, std::string_view tag) {
    Item& entry = m_items[item];
    if (enabled) {
        entry.HiddenBy.erase(std::string(tag));
    } else {
        entry.HiddenBy.emplace(tag);
    }
    if (entry.Object) {
        entry.Object->SetActive(entry.HiddenBy.empty());
    }
}

// Materials and visibility

/// Of the first so many items.
template <class Visit> void CharacterVisuals::ForEachRenderer(Visit visit, int items) {
    // A menu may dress a character on a page that is not yet shown, and so before it wakes.
    FindBody();
    // BODY is the first item, so a count of BODY + 1 visits the body alone and ITEM_COUNT visits
    // all three.
    for (const Item& item : std::span(m_items).first(items)) {
        for (const RendererData& data : item.Renderers) {
            // A renderer may have been destroyed with its object since it was recorded.
            if (data.Target) {
                visit(data);
            }
        }
    }
}

void CharacterVisuals::ChangeMaterial(const MaterialRef& material, bool changeItems) {
    // Only a change that includes the items is remembered, for OnStart to repeat.
    if (changeItems) {
        m_overridingItemMaterial = material;
    }
    ForEachRenderer([&](const RendererData& data) { data.Target->SetMaterial(material); },
                    changeItems ? ITEM_COUNT : BODY + 1);
}

void CharacterVisuals::ResetMaterials() {
    // Forgotten as well, or OnStart would impose the material again after an early reset.
    m_overridingItemMaterial = nullptr;
    ForEachRenderer([](const RendererData& data) { data.Target->SetMaterials(data.DefaultMaterials); });
}

void CharacterVisuals::ChangeAllMaterialsToMenuMaterials() {
    ForEachRenderer([](const RendererData& data) { RendererExtensions::ChangeMaterialsToMenuMaterials(*data.Target); });
}

void CharacterVisuals::OverrideColor(Color color) {
    ForEachRenderer([color](const RendererData& data) { data.Target->Properties.SetColor("_TintColor", color); });
}

void CharacterVisuals::SetRenderingEnabled(bool enabled) {
    ForEachRenderer([enabled](const RendererData& data) { data.Target->SetEnabled(enabled); });
    SetShadowEnabled(enabled);
    // Inactive effects are included, so that one switched on later does not show on a hidden
    // character. Effects added after this call are not covered.
    for (const ParticleSystem* effect : Owner().FindAllInChildren<ParticleSystem>(Search::IncludeInactive)) {
        effect->GetRenderer().SetEnabled(enabled);
    }
}

void CharacterVisuals::SetShadowEnabled(bool enabled) {
    if (auto* shadow = Owner().Find<SimpleBlobShadow>()) {
        shadow->SetShadowVisible(enabled);
    }
}

void CharacterVisuals::StopBlinking() {
    // The routines end first, so that none can write after the reset below. They may have stopped
    // in mid-flash, with the tint on or the renderers off, hence both resets. The invulnerability
    // flag is left alone, so the same spell of invulnerability does not start the blinking again.
    StopAllRoutines();
    OverrideColor(Color::CLEAR);
    SetRenderingEnabled(true);
}

void CharacterVisuals::StopSuperAbility() {
    if (auto* super = Owner().FindInChildren<SuperAbilityView>()) {
        super->SuperDisabled();
    }
}

void CharacterVisuals::ShowPrimaryWeapon() {
    // Acts on the object directly, past the tags of SetItemEnabled, which stay as they are.
    if (Weapon()) {
        Weapon()->SetActive(true);
    }
}

// From frame to frame

void CharacterVisuals::OnUpdate() {
    UpdateEyes();
    UpdateFace();
    // Eyes and face also work in a preview, but the rest needs a character in the simulation.
    if (const tussel::Character* character = SimUtil::GetCharacter(m_entityRef)) {
        const ActionInfo& action = character->ActionInfo;
        ShowCarrying(character->IsCarryingItems());
        // The blinking waits until the character may move again, even if the invulnerability began
        // earlier.
        ShowInvulnerability(character->Damageable.InvulnerabilityTimer > 0 && action.PreventMovementTimer <= 0);
        ShowDodging(action.DodgeState == DodgeState::Dodge);
    }
}

void CharacterVisuals::OnLateUpdate() {
    // Repeated in every late update, so that a scale written earlier in the frame does not bring
    // the bone back.
    for (const auto& bone : m_zeroScaleBones) {
        if (bone) {
            bone->SetLocalScale(0);
        }
    }
}

void CharacterVisuals::AllowBlinking(bool allowed) {
    // The eyes start open with a fresh stare, and forbidding blinks in the middle of one opens
    // them.
    m_isInBlinkState = false;
    m_allowBlinking = allowed;
    m_timeLeftToChangeBlinkingState =
        static_cast<float>(World::Current().GetRandom().Range(SHORTEST_STARE, LONGEST_STARE));
}

void CharacterVisuals::UpdateEyes() {
    if (!m_allowBlinking) {
        return;
    }
    m_timeLeftToChangeBlinkingState -= Time::Delta();
    if (m_timeLeftToChangeBlinkingState <= 0) {
        Random& random = World::Current().GetRandom();
        // Each time the countdown runs out the state flips: closed for 0.1 to 0.3 seconds, then
        // open for 3 to 5.
        m_isInBlinkState = !m_isInBlinkState;
        m_timeLeftToChangeBlinkingState = m_isInBlinkState ? random.Range(SHORTEST_BLINK, LONGEST_BLINK)
                                                           : random.Range(float{SHORTEST_STARE}, float{LONGEST_STARE});
    }
}

void CharacterVisuals::UpdateFace() {
    if (!m_faceExpressionBone) {
        return;
    }
    // The face is taken only when two frames in a row agree exactly. For the values 2, 3.5, 5, 5
    // the 3.5 and the first 5 are passed over, and the second 5 is shown. The previous value is
    // stored even while a debug face or a blink takes precedence, so the comparison never uses an
    // old one.
    const float face = m_faceExpressionBone->LocalPosition().y;
    // A value that the bone only passes through is no face.
    const bool held = std::exchange(m_previousFaceBonePosition, face) == face;
    if (DebugFaceIndex) {
        ShowFace(static_cast<float>(*DebugFaceIndex));
    } else if (m_isInBlinkState) {
        ShowFace(BLINKING_FACE_INDEX);
    } else if (held) {
        ShowFace(face);
    }
}

void CharacterVisuals::ShowFace(float face) {
    ForEachRenderer([face](const RendererData& data) { data.Target->Properties.SetFloat("_CurrentFace", face); },
                    BODY + 1);
}

void CharacterVisuals::ShowCarrying(bool carrying) {
    // Writes only on a change, so that between changes other code may show or hide the weapon.
    if (std::exchange(m_weaponHiddenForCarrying, carrying) != carrying && Weapon()) {
        Weapon()->SetActive(!carrying);
    }
}

void CharacterVisuals::ShowInvulnerability(bool invulnerable) {
    if (std::exchange(m_invulnerabilityBlinkRunning, invulnerable) == invulnerable) {
        return;
    }
    if (invulnerable) {
        m_invulnerabilityBlinkRoutine = StartRoutine(BlinkInvulnerable());
    } else {
        // The routine may be stopped in its hidden half, so the renderers are switched on again
        // here.
        m_invulnerabilityBlinkRoutine.Stop();
        SetRenderingEnabled(true);
    }
}

void CharacterVisuals::ShowDodging(bool dodging) {
    if (std::exchange(m_dodgeEffectRunning, dodging) != dodging) {
        OverrideColor(dodging ? DODGE_TINT : Color::CLEAR);
    }
}

Routine CharacterVisuals::BlinkInvulnerable() {
    // Begins hidden, so the blink is seen at once, and runs until it is stopped from outside.
    for (bool shown = false;; shown = !shown) {
        SetRenderingEnabled(shown);
        co_await Wait::Seconds(INVULNERABILITY_BLINK_TIME);
    }
}

Routine CharacterVisuals::FlashDamage() {
    OverrideColor(DAMAGE_TINT);
    co_await Wait::Seconds(DAMAGE_FLASH_TIME);
    OverrideColor(Color::CLEAR);
}

} // namespace tussel
