/*
 * Maps Fixed to a JSON number, and vectors to arrays in the order X, Y, Z.
 */
#include "lockstep/math/fixed_json.h"

#include <cmath>

namespace tussel {
namespace {

/// Up to here a JSON number holds every raw step exactly.
constexpr double LARGEST_EXACT = 0x1p37;

} // namespace

void JsonCodec<Fixed>::Read(const JsonReader& reader, Fixed& value) {
    const double number = reader.Double();
    // Checked first because FromFloat would saturate silently. The bound itself is accepted.
    if (std::abs(number) > LARGEST_EXACT) {
        reader.Fail("is out of range");
    }
    value = Fixed::FromFloat(number);
}

Json JsonCodec<Fixed>::Write(Fixed value, JsonDialect) {
    const Json shortest = Json::Parse(value.ToString());
    // For large values the double nearest to the short decimal can land on the next raw step. At
    // 2^36 plus raw 6553 the text ends in .1, which reads back as 6554, so the exact double is
    // written instead.
    return Fixed::FromFloat(shortest.AsDouble()) == value ? shortest : Json(value.ToDouble());
}

void JsonCodec<FixedVector2>::Read(const JsonReader& reader, FixedVector2& value) {
    const auto [x, y] = ReadJson<std::array<Fixed, 2>>(reader);
    value = {x, y};
}

Json JsonCodec<FixedVector2>::Write(FixedVector2 value, JsonDialect dialect) {
    return ToJson(std::array{value.X, value.Y}, dialect);
}

void JsonCodec<FixedVector3>::Read(const JsonReader& reader, FixedVector3& value) {
    // Read in full before the assignment, so a throw leaves `value` unchanged.
    const auto [x, y, z] = ReadJson<std::array<Fixed, 3>>(reader);
    value = {x, y, z};
}

Json JsonCodec<FixedVector3>::Write(FixedVector3 value, JsonDialect dialect) {
    return ToJson(std::array{value.X, value.Y, value.Z}, dialect);
}

} // namespace tussel
