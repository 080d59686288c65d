#pragma once

namespace tussel {

/// The clocks of the frame being run, in seconds. None of them moves during a frame, or while the game is paused.
struct FrameTime {
    static constexpr float FIXED_STEP = 0.02f;
    static constexpr float LONGEST_FRAME = 1.0f / 3;

    int FrameCount = 0;
    /// Game time runs at this many times the real rate.
    float Scale = 1;
    float Delta = 0;
    float SmoothDelta = 0;
    float UnscaledDelta = 0;
    double Now = 0;
    double UnscaledNow = 0;
};

/// The current world's clocks.
namespace Time {

int FrameCount();
float Delta();
float SmoothDelta();
float UnscaledDelta();
float Now();
float UnscaledNow();
/// Seconds since the world was made, by its Clock: moves during a frame and during a pause.
double RealNow();
void SetScale(float scale);

} // namespace Time
} // namespace tussel
