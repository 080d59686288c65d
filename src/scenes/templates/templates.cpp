#include "scenes/templates/templates.h"

#include "engine/render/model.h"
#include "engine/render/particle_system.h"
#include "view/effects/decorations.h"
#include "view/effects/effects.h"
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

/// An effect that the simulation places, with marks on the floor that show only when it went off there.
struct MarkedEffect {
    std::string_view Name;
    std::string_view Marks;
};

constexpr MarkedEffect MARKED_EFFECTS[] = {
    {"explosion_small", "explosion_scorch"},
    {"explosion_mine", "explosion_scorch"},
    {"explosion_large", "explosion_scorch_large"},
    {"explosion_huge", "explosion_scorch_huge"},
};

void BuildMarkedEffect(SceneObject& root, const MarkedEffect& effect) {
    AddEffect(root, effect.Name);
    SceneObject& marks = root.AddChild("Decals");
    AddEffect(marks, effect.Marks);
    root.Add<ConditionalDecal>().DecalsRoot = marks;
    root.Add<PooledEffect>();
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

    // Effects
    for (const MarkedEffect& effect : MARKED_EFFECTS) {
        Templates::Register(std::string(effect.Name),
                            [&effect](SceneObject& root) { BuildMarkedEffect(root, effect); });
    }
}

} // namespace tussel
