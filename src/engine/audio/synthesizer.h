#pragma once

#include "engine/audio/sound_recipe.h"

#include <cstdint>

namespace tussel {

inline constexpr int SAMPLE_RATE = 32000;

/// The recipe as mono samples. What rings on past the end of a loop is folded into its start, so that it has no seam.
std::vector<std::int16_t> Synthesize(const SoundRecipe& recipe, const Instruments& instruments);

} // namespace tussel
