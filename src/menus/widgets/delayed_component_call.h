#pragma once

#include "engine/scene/component.h"

#include <functional>

namespace tussel::DelayedComponentCall {

/// Runs the action after that much game time, and in the next frame at the earliest. It never runs if the component's
/// object is deactivated or destroyed first.
inline void DelayedCall(Component& component, float delay, std::function<void()> action) {
    component.StartRoutine([](float seconds, std::function<void()> call) -> Routine {
        co_await Wait::Seconds(seconds);
        call();
    }(delay, std::move(action)));
}

} // namespace tussel::DelayedComponentCall
