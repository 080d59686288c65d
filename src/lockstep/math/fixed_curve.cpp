/*
 * Evaluate finds the two keys around a time and Hermite blends between them, while Validate checks
 * the key order that the search relies on.
 */
#include "lockstep/math/fixed_curve.h"

#include "base/json_reader.h"

#include <algorithm>

namespace tussel {
namespace {

Fixed Hermite(const FixedCurveKey& from, const FixedCurveKey& to, Fixed time) {
    const Fixed duration = to.Time - from.Time;
    const Fixed rise = to.Value - from.Value;
    // Turns a slope into a rise over the whole segment. With both tangents left out, the higher
    // terms cancel and a straight line remains: from 0 to 10, halfway gives 5.
    const Fixed leaving = from.OutTangent ? *from.OutTangent * duration : rise;
    const Fixed arriving = to.InTangent ? *to.InTangent * duration : rise;
    const Fixed t = (time - from.Time) / duration;
    return from.Value + t * (leaving + t * (3 * rise - 2 * leaving - arriving + t * (leaving + arriving - 2 * rise)));
}

} // namespace

Fixed FixedCurve::Evaluate(Fixed time) const {
    if (Keys.empty()) {
        return 0;
    }
    // The first key strictly later than the time, so a time on a key starts a segment there with t
    // = 0.
    const auto next = std::ranges::upper_bound(Keys, time, {}, &FixedCurveKey::Time);
    if (next == Keys.begin()) {
        return Keys.front().Value;
    }
    return next == Keys.end() ? Keys.back().Value : Hermite(*(next - 1), *next, time);
}

void FixedCurve::Validate(const JsonReader& reader) const {
    // Equal times are rejected too; an empty list or a single key passes.
    const auto misplaced = std::ranges::adjacent_find(Keys, std::ranges::greater_equal(), &FixedCurveKey::Time);
    reader.Require(misplaced == Keys.end(), "Keys", "must be in rising order of time");
}

} // namespace tussel
