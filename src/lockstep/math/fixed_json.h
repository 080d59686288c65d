#pragma once

/// Fixed and its vectors in JSON: 0.25, [1, 2], [1, 2, 3]. A decimal truncates, and whatever is written reads back
/// as the same raw value. Include this from .cpp files only.

#include "base/json_mapping.h"
#include "lockstep/math/fixed_curve.h"
#include "lockstep/math/fixed_vector.h"

namespace tussel {

template <> struct JsonCodec<Fixed> {
    static void Read(const JsonReader& reader, Fixed& value);
    static Json Write(Fixed value, JsonDialect dialect);
};

template <> struct JsonCodec<FixedVector2> {
    static void Read(const JsonReader& reader, FixedVector2& value);
    static Json Write(FixedVector2 value, JsonDialect dialect);
};

template <> struct JsonCodec<FixedVector3> {
    static void Read(const JsonReader& reader, FixedVector3& value);
    static Json Write(FixedVector3 value, JsonDialect dialect);
};

} // namespace tussel
