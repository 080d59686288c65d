#pragma once

#include "lockstep/math/fixed_curve.h"
#include "sim/state/content/spec.h"

namespace tussel {

/// A curve that other specs share, such as the easing of a dash.
struct CurveSpec : SimAsset {
    FixedCurve Curve;

    Fixed Evaluate(Fixed t) const { return Curve.Evaluate(t); }
};
TUSSEL_FIELDS(CurveSpec, Curve)

} // namespace tussel
