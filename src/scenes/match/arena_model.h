#pragma once

/// An arena's model is put together from its map, so that what is seen is what is collided with. A theme supplies the
/// pieces, in content/models/: THEME_rim (2 long and 1 thick), THEME_corner, THEME_crate (1.2 square), THEME_pillar
/// and THEME_post (radius 1) and THEME_scenery; and the material THEME_floor.

#include "engine/scene/math.h"

#include <string>
#include <vector>

namespace tussel {

class SimMap;

/// The corners of the floor, anticlockwise, from the inner faces of the map's rims. A bay is no part of it.
std::vector<Vector2> FloorOutline(const SimMap& map);

/// Returns the name of the model, which is made on first use.
std::string ArenaModel(const SimMap& map, const std::string& theme);

} // namespace tussel
