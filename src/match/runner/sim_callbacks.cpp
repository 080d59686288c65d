/*
 * Keeps a list of the enabled callback components as weak handles, added on enabling and erased on
 * disabling, so they are called in the order of enabling.
 */
#include "match/runner/sim_callbacks.h"

#include "engine/scene/world.h"

namespace tussel {
namespace {

struct Registry {
    std::vector<WeakHandle<SimCallbacks>> Enabled;
};

} // namespace

std::vector<WeakHandle<SimCallbacks>> SimCallbacks::Instances() {
    return WorldLocal<Registry>().Enabled;
}

void SimCallbacks::OnEnable() {
    WorldLocal<Registry>().Enabled.emplace_back(this);
}

void SimCallbacks::OnDisable() {
    std::erase(WorldLocal<Registry>().Enabled, WeakHandle<SimCallbacks>(this));
}

} // namespace tussel
