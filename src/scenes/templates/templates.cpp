#include "scenes/templates/templates.h"

#include "engine/render/model.h"
#include "view/entities/entity_view.h"

namespace tussel {
namespace {

/// As long as the wall's collider, so that it reads as one row of crates; the tutorial crumbles them one by one.
constexpr int WALL_BLOCKS = 4;
constexpr float WALL_LENGTH = 4;
/// The crate model's side.
constexpr float CRATE_SIDE = 1.2f;

void BuildTutorialWall(SceneObject& root) {
    const float step = WALL_LENGTH / WALL_BLOCKS;
    for (int block = 0; block < WALL_BLOCKS; ++block) {
        SceneObject& crate = root.AddChild("Block");
        crate.SetLocalPosition(Vector3((block + 0.5f) * step - WALL_LENGTH / 2, 0, 0));
        crate.SetLocalScale(Vector3(step / CRATE_SIDE, 1.3f, 1 / CRATE_SIDE));
        AddModel(crate, "lagoon_crate");
    }
}

} // namespace

void RegisterTemplates() {
    // Characters
    RegisterCharacterTemplates();

    // Weapons, hats and projectiles
    RegisterWeaponTemplates();
    RegisterHatTemplates();
    RegisterItemTemplates();

    // Items and parts of arenas
    ViewTemplates::Register("TutorialWall", BuildTutorialWall);
}

} // namespace tussel
