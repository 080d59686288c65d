#pragma once

namespace tussel {

/// Registers, with the current world, every template that data refers to by name.
void RegisterTemplates();

// The families, each in a file of its own.

/// The views of the characters, which menus find under CharacterRig::TEMPLATE_FOLDER.
void RegisterCharacterTemplates();
/// The views of each weapon's two attacks, with the aiming markers.
void RegisterWeaponTemplates();
/// How each hat's super ability looks while it runs.
void RegisterHatTemplates();
/// The views of coins, gems, the ball, the gem rocks and projectiles.
void RegisterItemTemplates();

} // namespace tussel
