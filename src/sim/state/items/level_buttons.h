#pragma once

/// Which static trigger of a map presses which TriggerButton.

#include <string_view>

namespace tussel {

struct ButtonZone {
    std::string_view Tag;
    int ButtonId = 0;
};

/// The id is also that of the hatch, and of its team.
inline constexpr ButtonZone HATCH_BUTTON_ZONES[] = {{"Button_1", 0}, {"Button_2", 1}};
inline constexpr ButtonZone CAMERA_ZOOM_BUTTON_ZONES[] = {{"CameraZoomButton_1", 4}, {"CameraZoomButton_2", 5}};

} // namespace tussel
