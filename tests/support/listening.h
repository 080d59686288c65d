#pragma once

#include "engine/audio/audio_event_bus.h"

namespace tussel::test {

inline constexpr float AUDIBLE = 0.02f;
inline constexpr float SILENT = 0.001f;

struct Peaks {
    float Left = 0;
    float Right = 0;

    float Loudest() const { return std::max(Left, Right); }
};

/// Mixes the next half second through the loopback device, past the fade that follows any change of level.
inline Peaks Listen() {
    AudioDevice& device = *AudioEventBus::Current().Device();
    device.Mix(0.05f);
    const std::vector<float> samples = device.Mix(0.5f);
    Peaks peaks;
    for (std::size_t i = 0; i < samples.size(); i += 2) {
        peaks = {std::max(peaks.Left, std::abs(samples[i])), std::max(peaks.Right, std::abs(samples[i + 1]))};
    }
    return peaks;
}

} // namespace tussel::test
