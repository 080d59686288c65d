/*
 * Keeps the frame loop's settings with the current world.
 */
#include "engine/host/pacing.h"

#include "engine/scene/world.h"

namespace tussel {

Pacing& Pacing::Current() {
    return WorldLocal<Pacing>();
}

} // namespace tussel
