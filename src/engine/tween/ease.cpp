/*
 * Computes easing curves for progress between 0 and 1, answering both ends before any curve's
 * formula is reached.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace tussel {
namespace {

float Cube(float x) {
    return x * x * x;
}

float ElasticOut(float t) {
    constexpr float PERIOD = 0.3f;
    return 1 - std::exp2(-10 * t) * std::cos(t * 2 * std::numbers::pi_v<float> / PERIOD);
}

} // namespace

float Eased(Ease ease, float progress) {
    // ElasticOut's formula comes to about 1.0005 at progress 1, so the ends are returned here to
    // make them exact.
    if (progress <= 0 || progress >= 1) {
        return progress <= 0 ? 0 : 1;
    }
    switch (ease) {
    case Ease::Linear: break;
    case Ease::CubicIn: return Cube(progress);
    case Ease::CubicOut: return 1 - Cube(1 - progress);
    case Ease::CubicInOut: return progress < 0.5f ? 4 * Cube(progress) : 1 - 4 * Cube(1 - progress);
    case Ease::ElasticOut: return ElasticOut(progress);
    }
    return progress;
}

} // namespace tussel
