#pragma once

#include <functional>
#include <vector>

namespace tussel {

/// What the game asks of its host's frame loop.
struct Pacing {
    static Pacing& Current();

    int TargetFrameRate = 30;
    /// Off screen, frames run as fast as they can unless one of these says that another program is being waited for.
    std::vector<std::function<bool()>> NeedsRealTime;
};

} // namespace tussel
