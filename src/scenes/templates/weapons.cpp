/*
 * Registers the templates for special and basic weapon attacks. Each special comes from a table
 * row: its kind selects the view component, and its marker describes the aiming shape placed on a
 * child object. The view is created first, because the marker step stores its RangeIndicator in
 * it. Basic attacks need no table and get a single component each, with no marker.
 */
#include "engine/render/model.h"
#include "engine/scene/template.h"
#include "scenes/templates/templates.h"
#include "view/attacks/range_indicator.h"
#include "view/attacks/weapon_views.h"

namespace tussel {
namespace {

/// Where a loading special attack will land, as the local player sees it.
struct Marker {
    // The shape decides how the other two fields are read; None makes AddMarker ignore both.
    enum Kind { None, Arrow, Circle } Shape = None;
    /// The arrow's length, or the circle's radius.
    float Size = 0;
    /// How far in front of the character the circle's centre lies.
    float Ahead = 0;
};

// Selects the component in AddView. Plain covers attacks that the base SpecialAttackView handles
// without further settings.
enum class SpecialKind { Plain, Thrown, LargeBomb, Teleport, HammerSuperHit };

struct SpecialLook {
    std::string_view Name;
    SpecialKind Kind;
    Marker Aim;
    /// What a thrown weapon is hidden under.
    std::string_view Tag = {};
};

/// Sizes follow the reach of each weapon's spec.
constexpr SpecialLook SPECIALS[] = {
    {"special_sword_dash", SpecialKind::Plain, {Marker::Arrow, 5}},
    {"special_spear_dash", SpecialKind::Plain, {Marker::Arrow, 6.5f}},
    {"special_sword_spin", SpecialKind::Plain, {Marker::Circle, 1.7f}},
    {"special_hammer_spin", SpecialKind::Plain, {Marker::Circle, 1.6f}},
    {"special_hammer_super", SpecialKind::HammerSuperHit, {Marker::Circle, 1.7f, 1.4f}},
    {"special_spear_throw", SpecialKind::Thrown, {Marker::Arrow, 9}, "SpearThrow"},
    {"special_mine", SpecialKind::Thrown, {Marker::Circle, 1.2f, 4.5f}, "Mine"},
    {"special_bomb_large", SpecialKind::LargeBomb, {Marker::Circle, 1.8f, 7}},
    {"special_dark_hit", SpecialKind::Plain, {Marker::Arrow, 6.5f}},
    {"special_teleport", SpecialKind::Teleport, {Marker::Arrow, 5}},
};

/// The special attack's view sits at this height on its character.
constexpr float VIEW_HEIGHT = 0.6f;

// With no shape, no child is added and view.Indicator is left as it was.
void AddMarker(SceneObject& root, SpecialAttackView& view, const Marker& aim) {
    if (aim.Shape == Marker::None) {
        return;
    }
    SceneObject& marker = root.AddChild("RangeIndicator");
    const bool arrow = aim.Shape == Marker::Arrow;
    // Ahead counts only for circles. The mine's marker, for instance, lands at (0, -0.6, 4.5),
    // while an arrow stays at z 0 and reaches forward through its scale.
    marker.SetLocalPosition({0, -VIEW_HEIGHT, arrow ? 0 : aim.Ahead});
    // An arrow stretches along z alone, so the sword dash gets (1, 1, 5) and keeps its width. A
    // circle grows along x and z alike, so the mine gets (1.2, 1, 1.2).
    marker.SetLocalScale(arrow ? Vector3(1, 1, aim.Size) : Vector3(aim.Size, 1, aim.Size));
    AddModel(marker, arrow ? "aim_arrow" : "aim_circle");
    view.Indicator = marker.Add<RangeIndicator>();
}

// Adds exactly one view component and returns it as the base type, which lets AddMarker treat all
// kinds alike. Settings of a derived type must be made here, before that type is lost.
SpecialAttackView& AddView(SceneObject& root, const SpecialLook& look) {
    switch (look.Kind) {
    case SpecialKind::Thrown: {
        auto& view = root.Add<ThrownWeaponView>();
        view.Tag = look.Tag;
        return view;
    }
    case SpecialKind::LargeBomb: {
        auto& view = root.Add<LargeBombView>();
        // Stores a function for building the bomb's model; no model is added to the root at this
        // point.
        view.LargeBombView = [](SceneObject& bomb) { AddModel(bomb, "weapon_bomb_large"); };
        return view;
    }
    case SpecialKind::Teleport: {
        auto& view = root.Add<TeleportView>();
        view.TeleportLeaveEffect = "special_effect_teleport";
        view.TeleportArriveEffect = "special_effect_teleport";
        return view;
    }
    case SpecialKind::HammerSuperHit: return root.Add<HammerSuperHitView>();
    case SpecialKind::Plain: break;
    }
    return root.Add<SpecialAttackView>();
}

} // namespace

void RegisterWeaponTemplates() {
    for (const SpecialLook& look : SPECIALS) {
        // AddView runs while the arguments are evaluated, so the view exists before AddMarker's
        // body starts. The captured row lives in a static table and outlasts the loop.
        Templates::Register(std::string(look.Name),
                            [&look](SceneObject& root) { AddMarker(root, AddView(root, look), look.Aim); });
    }
    Templates::Register("attack_bomb", [](SceneObject& root) { root.Add<BasicAttackBombView>(); });
    for (const char* plain : {"attack_dark", "attack_hammer", "attack_spear", "attack_sword"}) {
        Templates::Register(plain, [](SceneObject& root) { root.Add<BasicAttackView>(); });
    }
}

} // namespace tussel
