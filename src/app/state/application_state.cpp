/*
 * Fetches through WorldLocal the state that scenes leave each other.
 */
#include "app/state/application_state.h"

#include "engine/scene/world.h"

namespace tussel {

ApplicationState& ApplicationState::Instance() {
    return WorldLocal<ApplicationState>();
}

} // namespace tussel
