#pragma once

#include "sim/state/config/runtime_player.h"

#include <map>

namespace tussel {

struct CharacterVisualData;
struct HatData;
struct WeaponData;

/// A character of the catalog, with one of its weapons and one of its hats.
struct Loadout {
    /// What the settings file says was chosen last. An id that the catalog lacks gives its default.
    static Loadout Selected();
    static Loadout SelectedFor(const CharacterVisualData& character);
    static Loadout Random();
    static Loadout RandomFor(const CharacterVisualData& character);

    /// A record of this loadout at level 1, with this device's developer switches. Who it is for is left to fill in.
    RuntimePlayer ToRecord() const;

    const CharacterVisualData* Character;
    const WeaponData* Weapon;
    const HatData* Hat;
};

/// What the match's start and end events both tell analytics: "Match type", "Game mode", "Battle id", "Matches
/// played", and "Selected character", "Selected weapon" and "Selected hat": the catalog's name of what the settings
/// file holds, or the id itself where the catalog has no such entry.
std::map<std::string, std::string> MatchAnalyticsParameters(std::string gameMode);

} // namespace tussel
