#pragma once

#include "base/fields.h"
#include "lockstep/math/fixed.h"

#include <vector>

namespace tussel {

class JsonReader;

struct FixedCurveKey {
    Fixed Time;
    Fixed Value;
    /// The slopes at which the curve arrives and leaves. One left out aims straight at the neighbouring key.
    std::optional<Fixed> InTangent = std::nullopt;
    std::optional<Fixed> OutTangent = std::nullopt;
};
TUSSEL_FIELDS(FixedCurveKey, Time, Value, InTangent, OutTangent)

/// A cubic curve that passes exactly through its keys and stays level beyond the first and the last.
struct FixedCurve {
    /// In rising order of time.
    std::vector<FixedCurveKey> Keys;

    /// 0 for a curve without keys.
    Fixed Evaluate(Fixed time) const;
    void Validate(const JsonReader& reader) const;
};
TUSSEL_FIELDS(FixedCurve, Keys)

} // namespace tussel
