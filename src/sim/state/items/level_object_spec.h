#pragma once

#include "sim/state/content/spec.h"

namespace tussel {

/// Something that a game mode places on its map at the start of a match.
struct LevelObjectSpec : SimAsset {
    virtual void CreateObject(Frame& frame, int id, FixedVector3 position, Fixed rotation) const = 0;
};

} // namespace tussel
