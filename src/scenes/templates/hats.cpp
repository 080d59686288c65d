/*
 * Registers one template per hat super, each pairing a name with a function that adds the matching
 * view component and its effects, models or materials to the root. Most rows go through a shared
 * helper that also hangs a highlight effect on a child object and gives the view a handle to it.
 * Once the row's function has run, the registered wrapper sets the activation effect that all
 * supers share.
 */
#include "engine/render/line_renderer.h"
#include "engine/render/model.h"
#include "engine/scene/template.h"
#include "scenes/templates/templates.h"
#include "view/attacks/range_indicator.h"
#include "view/effects/effects.h"
#include "view/supers/hat_views.h"

namespace tussel {
namespace {

/// The super's view sits this high on its character.
constexpr float VIEW_HEIGHT = 0.6f;
/// As wide as the bomb hat's blast.
constexpr float BLAST_RADIUS = 3.6f;
/// As the giant hat's spec grows the body.
constexpr float GIANT_GROWTH = 1.6f;

// The returned handle is weak: the highlight belongs to the root's hierarchy, and the view only
// refers to it.
WeakHandle<SceneObject> AddHighlight(SceneObject& root, std::string_view effect) {
    SceneObject& highlight = root.AddChild("SuperHighlight");
    Effects::Attach(effect, highlight);
    return highlight;
}

// Requires a View with a SuperHighlight member. Returns the new component so that a caller can go
// on to set fields of the particular type.
template <class View> View& AddHighlighted(SceneObject& root, std::string_view effect) {
    auto& view = root.Add<View>();
    view.SuperHighlight = AddHighlight(root, effect);
    return view;
}

void BuildBombHat(SceneObject& root) {
    auto& view = root.Add<BombHatView>();
    SceneObject& bomb = root.AddChild("BombHat");
    AddModel(bomb, "weapon_bomb_large");
    bomb.SetLocalScale(1.4f);
    Effects::Attach("projectile_flame", bomb);
    view.BombHatInstance = bomb;

    SceneObject& marker = root.AddChild("RangeIndicator");
    // Cancels the view's height: 0.6 up and 0.6 down puts the circle level with the character's
    // own origin.
    marker.SetLocalPosition({0, -VIEW_HEIGHT, 0});
    // Only the horizontal axes grow, giving a scale of (3.6, 1, 3.6).
    marker.SetLocalScale(Vector3(BLAST_RADIUS, 1, BLAST_RADIUS));
    AddModel(marker, "aim_circle");
    view.Indicator = marker.Add<RangeIndicator>();
}

void BuildSpeed(SceneObject& root) {
    auto& view = AddHighlighted<SpeedHatView>(root, "highlight_speed");
    // The handle can be followed here because AddHighlighted has just filled it in. The trail
    // becomes a child of the highlight, so it moves with it.
    SceneObject& trail = view.SuperHighlight->AddChild("Trail");
    auto& ribbon = trail.Add<TrailRenderer>();
    ribbon.Lifetime = 0.35f;
}

void BuildBerserk(SceneObject& root) {
    auto& view = AddHighlighted<BerserkView>(root, "highlight_berserk");
    view.SlashEffects = {"slash_dark_1", "slash_dark_2", "slash_dark_3"};
    view.HitEffect3 = "hit_heavy";
    view.SpinEffect = "special_effect_hammer_spin";
    view.DashEffect = "special_effect_dark_hit";
    view.SpinWeaponSpec = "SwordSpinSpec";
    view.DashWeaponSpec = "SwordDashSpec";
}

void BuildShadow(SceneObject& root) {
    auto& view = root.Add<ShadowHatView>();
    view.ShadowMaterial = Material::Load("dark");
    view.ShadowAppearEffect = "special_effect_teleport";
    view.ShadowDisappearEffect = "special_effect_teleport";
    view.EyeGlow = "shadow_eyes";
    view.DarkSmokeEffect = "shadow_smoke";
}

struct HatLook {
    std::string_view Name;
    void (*Build)(SceneObject& root);
};

// Build is a plain function pointer, so the lambdas in this table must not capture anything.
const HatLook HATS[] = {
    {"super_aura", [](SceneObject& root) { AddHighlighted<SuperHighlightView>(root, "highlight_aura"); }},
    {"super_poison", [](SceneObject& root) { AddHighlighted<SuperHighlightView>(root, "highlight_poison"); }},
    {"super_berserk", BuildBerserk},
    {"super_speed", BuildSpeed},
    {"super_bomb", BuildBombHat},
    {"super_flames",
     [](SceneObject& root) {
         AddHighlighted<FireFlamesView>(root, "highlight_flames").FireMaterial = Material::Load("fire");
     }},
    {"super_giant", [](SceneObject& root) { root.Add<GiantHatView>().GrowthFactor = GIANT_GROWTH; }},
    {"super_metal", [](SceneObject& root) { root.Add<MaterialHatView>().Material = Material::Load("metal"); }},
    {"super_invisibility",
     [](SceneObject& root) {
         // Uses the same view type as the metal hat; the material and the Hides flag make the
         // difference.
         auto& view = root.Add<MaterialHatView>();
         view.Material = Material::Load("invisible");
         view.Hides = true;
     }},
    {"super_shadow", BuildShadow},
};

} // namespace

void RegisterHatTemplates() {
    for (const HatLook& look : HATS) {
        Templates::Register(std::string(look.Name), [&look](SceneObject& root) {
            look.Build(root);
            // Has to follow Build, which adds the view that this lookup finds by the type
            // SuperAbilityView. The builder of a new row must therefore add a view that can be
            // found as that type.
            root.Get<SuperAbilityView>().SuperActivatedEffect = "super_burst";
        });
    }
}

} // namespace tussel
