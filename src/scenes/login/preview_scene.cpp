/*
 * Builds the character preview: a camera, the chosen character with its weapon and first hat, and
 * a side panel with buttons. The choice lives in a PreviewChoice that belongs to the world, not to
 * the scene. A button changes it through Choose, which loads the scene again, and the builder then
 * reads the new choice, so nothing on screen has to be updated in place.
 */
#include "app/login/reset_to_login.h"
#include "app/preview/character_preview.h"
#include "app/state/scene_names.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "menus/catalog/item_catalog.h"
#include "scenes/kit/ui.h"
#include "scenes/login/login_scene.h"
#include "sim/state/characters/character_spec.h"
#include "sim/state/combat/basic_attack_spec.h"
#include "sim/state/combat/special_attack_spec.h"
#include "view/characters/character_rig.h"

#include <fmt/core.h>

namespace tussel {
namespace {

using namespace kit;

constexpr float CAMERA_HEIGHT = 3.2f;
constexpr float CAMERA_DISTANCE = 6.5f;
constexpr float LOOK_DOWN = 22;

/// What the tool shows, chosen with its buttons; the scene is built again for each choice.
struct PreviewChoice {
    std::size_t Character = 0;
    std::size_t Weapon = 0;
};

// Steps one index forward and wraps at the end: with three entries, 2 becomes (2 + 1) % 3 = 0. A
// count of zero is raised to one, since a remainder by zero is undefined.
void Choose(std::size_t PreviewChoice::*field, std::size_t count) {
    PreviewChoice& choice = WorldLocal<PreviewChoice>();
    choice.*field = (choice.*field + 1) % std::max<std::size_t>(count, 1);
    if (field == &PreviewChoice::Character) {
        // The weapon index counts within one character's list, so a new character starts at its
        // first weapon.
        choice.Weapon = 0;
    }
    World::Current().LoadScene(SceneNames::CHARACTER_PREVIEW);
}

void AddCamera(SceneObject& scene) {
    SceneObject& object = scene.AddChild("Main Camera");
    auto& camera = object.Add<Camera>();
    camera.Background = Theme::NIGHT;
    // The camera stands in front of the character and is turned round to face it. Looking down 22
    // degrees from 3.2 high, its line of sight passes the origin, 6.5 away, at about 0.6.
    object.SetRotation(FromEuler({LOOK_DOWN, 180, 0}));
    object.SetPosition({0, CAMERA_HEIGHT, CAMERA_DISTANCE});
}

// Gives null when the weapon has no special attack settings, as the basic attack is reached
// through them. Callers must check.
const BasicAttackSpec* BasicAttackOf(const WeaponData& weapon) {
    const SpecialAttackSpec* special = weapon.WeaponSpec.Settings();
    return special ? special->BasicAttackSpec.Instance() : nullptr;
}

} // namespace

void BuildCharacterPreviewScene(SceneObject& scene) {
    const auto characters = ItemCatalog::Current().Characters();
    PreviewChoice& choice = WorldLocal<PreviewChoice>();
    // The remainder keeps a stored index within the current list. Both lists need at least one
    // entry.
    const CharacterVisualData& character = characters[choice.Character % characters.size()];
    const WeaponData& weapon = character.Weapons.at(choice.Weapon % character.Weapons.size());

    AddCamera(scene);
    auto& preview = scene.AddChild("CharacterPreview").Add<CharacterPreview>();
    const std::string view = std::string(CharacterRig::TEMPLATE_FOLDER) + character.CharacterSpec.Settings()->View;
    // Without a template for this view the character is left out, and the panel and its buttons
    // are still built.
    if (const Template* build = Templates::Find(view)) {
        preview.Character = scene.Instantiate(*build, "Character");
    }
    preview.WeaponData = &weapon;
    preview.HatData = character.Hats.empty() ? nullptr : &character.Hats.front();
    preview.BasicAttackSpec = BasicAttackOf(weapon);
    // Asked for after the weapon and the attack are set. All the areas it returns start out
    // selected.
    preview.SelectedHitAreas = preview.GetHitAreas();

    Ui canvas = MakeCanvas(scene, "PreviewCanvas");
    Ui side = canvas.Panel().Size(24 * GRID, 40 * GRID).At(Left, 2 * GRID);
    side.Heading("PREVIEW", TEXT_LABEL).At(Top, 0, 2 * GRID);
    side.Label(fmt::format("{}\n{}", character.VisualName, weapon.VisualName), TEXT_BODY)
        .Size(20 * GRID, 4 * GRID)
        .At(Top, 0, 6 * GRID);
    preview.TimeText = side.Text("", TEXT_BODY).Named("TimeText").Size(20 * GRID, 4 * GRID).At(Top, 0, 10 * GRID);
    const std::vector<std::string> areas = preview.GetHitAreas();
    side.Text(areas.empty() ? "No hit areas" : fmt::format("Hit areas: {}", areas.size()), TEXT_SMALL)
        .Tint(TEXT_MUTED)
        .At(Top, 0, 15 * GRID);

    Ui buttons = side.Column(GRID).At(Bottom, 0, 2 * GRID);
    // Half a unit stands in for the attack's length when there is no basic attack, so ATTACK still
    // has a value to pass.
    const float length = preview.BasicAttackSpec ? preview.BasicAttackSpec->AttackActionTime().ToFloat() : 0.5f;
    buttons.Button("ATTACK", GOLD).Size(20 * GRID, TOUCH).OnClick(preview, &CharacterPreview::OnStartAction, length);
    // The count is captured by value, because the click comes long after this function has
    // returned.
    buttons.Button("NEXT WEAPON").Size(20 * GRID, TOUCH).OnClick([count = character.Weapons.size()] {
        Choose(&PreviewChoice::Weapon, count);
    });
    buttons.Button("NEXT CHARACTER").Size(20 * GRID, TOUCH).OnClick([count = characters.size()] {
        Choose(&PreviewChoice::Character, count);
    });
    buttons.Button("BACK", RED).Size(20 * GRID, TOUCH).OnClick([] { MenuUtil::ResetToLoginScreen(); }).AsBack();
}

} // namespace tussel
