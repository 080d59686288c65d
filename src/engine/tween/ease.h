#pragma once

#include "base/fields.h"

namespace tussel {

enum class Ease { Linear, CubicIn, CubicOut, CubicInOut, ElasticOut };
TUSSEL_ENUM_NAMES(Ease, Linear, CubicIn, CubicOut, CubicInOut, ElasticOut)

/// Maps progress from 0 to 1 onto the curve, which starts at exactly 0 and ends at exactly 1.
float Eased(Ease ease, float progress);

} // namespace tussel
