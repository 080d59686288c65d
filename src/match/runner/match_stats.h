#pragma once

#include "engine/scene/singleton.h"

#include <array>

namespace tussel {

/// Averages the frame rate and the ping over a match, for the analytics at its end.
class MatchStats final : public Singleton<MatchStats> {
public:
    enum class SampleType { FPS, Ping };

    /// -1 when no sample of that type has been taken.
    float GetAverageSample(SampleType type) const;

private:
    struct AverageSample {
        float Sum = 0;
        int SampleCount = 0;
    };

    void OnAttach() override { BecomeInstance(); }
    void OnUpdate() override;
    void Record(SampleType type, float sample);

    std::array<AverageSample, 2> m_averageSamples;
    float m_timer = 0;
    int m_frameCounter = 0;
};

} // namespace tussel
