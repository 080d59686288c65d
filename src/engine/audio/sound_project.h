#pragma once

#include "base/files.h"
#include "engine/audio/sound_recipe.h"

namespace tussel {

using NamedLevels = std::map<std::string, float>;

struct BusDefinition {
    std::string Name;
    /// An event goes to the first bus whose prefix begins its name.
    std::string Prefix;
    /// The mixer that the bus is routed to, and which of its parameters gives the bus's level in decibels.
    std::string Mixer;
    std::string MixerParameter;
};
TUSSEL_FIELDS(BusDefinition, Name, Prefix, Mixer, MixerParameter)

struct MixerDefinition {
    std::string Name;
    /// The exposed parameters, with the values that they start at.
    NamedLevels Parameters;
    std::map<std::string, NamedLevels> Snapshots;
};
TUSSEL_FIELDS(MixerDefinition, Name, Parameters, Snapshots)

/// All that can be heard: `project.json` and the recipes of `events/*.json` in one folder.
struct SoundProject {
    /// Throws for a bad file, naming file and field.
    static SoundProject Load(const Path& folder);

    std::vector<BusDefinition> Buses;
    std::vector<MixerDefinition> Mixers;
    /// Each preset multiplies the level of the buses that it names.
    std::map<std::string, NamedLevels> Presets;
    tussel::Instruments Instruments;
    std::map<std::string, SoundRecipe, std::less<>> Events;
};
TUSSEL_FIELDS(SoundProject, Buses, Mixers, Presets, Instruments)

} // namespace tussel
