/*
 * Turns each row of a constant table into a template that builds one character's view.
 * Registration gives ViewTemplates a builder bound to the row, then registers the resulting
 * builder again with Templates under a folder prefix. When a builder runs, it adjusts the root's
 * EntityViewRoot, which it fetches rather than adds, then adds the behaviour and status components
 * and the shadow, and hangs the animated model two levels below the root.
 */
#include "engine/animation/animator.h"
#include "engine/render/model.h"
#include "menus/catalog/item_catalog.h"
#include "scenes/templates/templates.h"
#include "view/characters/character_actions.h"
#include "view/characters/character_rig.h"
#include "view/characters/character_status_effects.h"
#include "view/characters/character_visuals.h"
#include "view/effects/blob_shadow.h"
#include "view/entities/entity_view.h"

namespace tussel {
namespace {

struct CharacterLook {
    /// What the character's spec calls its view.
    std::string_view View;
    /// The name of both the model and its controller.
    std::string_view Figure;
    /// Whose voice it has.
    std::string_view CatalogId;
    float ShadowSize;
};

// Rows can share a CatalogId: DevuRavovShadow has a figure of its own but takes DevuRavov's
// catalog entry.
constexpr CharacterLook CHARACTERS[] = {
    {"Vevaz", "vevaz", "Vevaz", 1.25f},
    {"Dadi", "dadi", "Dadi", 1.5f},
    {"Vor", "vor", "Vor", 1.25f},
    {"Daroro", "daroro", "Daroro", 1.35f},
    {"DevuRavov", "devuravov", "DevuRavov", 1.25f},
    {"DevuRavovShadow", "shadow", "DevuRavov", 1.25f},
};

/// Tighter than other views, since blows have to land where a character is seen.
constexpr float SMOOTHING_TIME = 0.06f;

// The model and its Animator go on the same inner object, beneath a tagged base.
void BuildBody(SceneObject& root, std::string_view figure) {
    SceneObject& base = root.AddChild(std::string(CharacterRig::MESH_BASE_TAG));
    base.Tag = CharacterRig::MESH_BASE_TAG;
    SceneObject& body = base.AddChild("Body");
    body.Tag = CharacterRig::BODY_TAG;
    AddModel(body, figure);
    body.Add<Animator>(figure);
}

void BuildCharacter(SceneObject& root, const CharacterLook& look) {
    auto& view = root.Get<EntityViewRoot>();
    view.InterpolatePositionSpeed = SMOOTHING_TIME;
    view.InterpolateRotationSpeed = SMOOTHING_TIME;

    auto& actions = root.Add<CharacterActions>();
    actions.CharacterData = &ItemCatalog::Current().GetCharacter(look.CatalogId);
    actions.HitEffect = "character_hit";
    actions.DodgeEffect = "character_dodge";
    actions.DeathEffect = "character_death";
    actions.RunDustEffect = "character_dust";
    root.Add<CharacterVisuals>();

    auto& status = root.Add<CharacterStatusEffects>();
    status.SpawnEffect = "character_spawn";
    status.HealEffect = "character_heal";
    status.DizzyEffect = "character_dizzy";
    root.Add<SimpleBlobShadow>().Size = look.ShadowSize;
    BuildBody(root, look.Figure);
}

} // namespace

void RegisterCharacterTemplates() {
    for (const CharacterLook& look : CHARACTERS) {
        // Capturing the row by reference is sound because CHARACTERS has static storage, so the
        // row outlives this loop.
        const ViewTemplate& view =
            ViewTemplates::Register(std::string(look.View), [&look](SceneObject& root) { BuildCharacter(root, look); });
        // Takes the name and builder from the returned ViewTemplate, so that both registrations
        // stay in step.
        Templates::Register(std::string(CharacterRig::TEMPLATE_FOLDER) + view.Name, view.Build);
    }
}

} // namespace tussel
