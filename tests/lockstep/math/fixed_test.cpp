#include "lockstep/math/fixed_json.h"
#include "lockstep/math/sim_rng.h"
#include "lockstep/math/wide_integer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tussel {
namespace {

constexpr long double PI = std::numbers::pi_v<long double>;

Fixed Raw(std::int64_t raw) {
    return Fixed::FromRaw(raw);
}

long double Real(Fixed value) {
    return static_cast<long double>(value.Raw()) / Fixed::RAW_ONE;
}

long double StepsOff(Fixed value, long double truth) {
    return std::abs(Real(value) - truth) * Fixed::RAW_ONE;
}

TEST(Fixed, RoundsAndWrapsTheSameWayEverywhere) {
    const std::pair<Fixed, std::int64_t> cases[] = {
        {0.01_fx, 655},
        {-0.1_fx, -6553},
        {Fixed::FromFloat(-0.1), -6553},
        {Fixed::ONE / 30, 2184},
        {Fixed(-1) / Fixed(3), -21845},
        {Raw(-1) * Fixed::HALF, -1},
        {Raw(1) * Fixed::HALF, 0},
        {Fixed(-7) % 2, -65536},
        {Raw(-1).ToInt(), -65536},
        {Fixed::MAX_VALUE + Fixed::EPSILON, INT64_MIN},
        {Fixed::MIN_VALUE / -1, INT64_MIN},
        {Fixed::MIN_VALUE % Raw(-1), 0},
        {Raw(1LL << 50) * 4, 1LL << 52},
        {Raw(1LL << 50) * Fixed(4), 0},
        {Fixed::FromFloat(1e30), INT64_MAX},
    };
    for (int row = 0; const auto& [value, raw] : cases) {
        EXPECT_EQ(value.Raw(), raw) << "row " << row;
        ++row;
    }
    EXPECT_THROW(Fixed::ONE / Fixed::ZERO, std::domain_error);
    EXPECT_THROW(Fixed::ONE / 0, std::domain_error);
    EXPECT_THROW(Fixed::ONE % 0, std::domain_error);
}

TEST(Fixed, SurvivesJsonExactlyAndStaysReadable) {
    EXPECT_EQ(ToJson(FixedVector3(0.01_fx, -2, 0.1_fx)).Dump(), "[0.01,-2,0.1]");
    for (const std::int64_t base : {0LL, -1'000'000LL, 1LL << 52}) {
        for (std::int64_t raw = base; raw < base + 70'000; raw += 97) {
            ASSERT_EQ(FromJson<Fixed>(Json::Parse(ToJson(Raw(raw)).Dump())).Raw(), raw);
        }
    }
    EXPECT_THROW(FromJson<Fixed>(Json(1e20)), JsonError);
}

TEST(FixedMath, SineAndCosineStayWithinAStepAtAnyAngle) {
    long double worst = 0;
    for (const std::int64_t base : {-450'000LL, 1LL << 32, -(1LL << 50)}) {
        for (std::int64_t raw = base; raw < base + 900'000; raw += 11) {
            const Fixed angle = Raw(raw);
            const long double degrees = std::fmod(Real(angle * 57), 360) * PI / 180;
            worst = std::max({worst, StepsOff(FixedMath::Sin(angle), std::sin(Real(angle))),
                              StepsOff(FixedMath::Cos(angle), std::cos(Real(angle))),
                              StepsOff(FixedMath::SinDegrees(angle * 57), std::sin(degrees)),
                              StepsOff(FixedMath::CosDegrees(angle * 57), std::cos(degrees))});
        }
    }
    EXPECT_LT(worst, 1);
}

TEST(FixedMath, ArcTangentStaysWithinItsBoundAndRange) {
    long double worst = 0;
    long double worstDegrees = 0;
    for (const long double radius : {50.0L, 1e5L, 1e18L}) {
        for (long double angle = -3.1415L; angle < PI; angle += 0.0003L) {
            const Fixed y = Raw(std::llround(radius * std::sin(angle)));
            const Fixed x = Raw(std::llround(radius * std::cos(angle)));
            const long double truth = std::atan2(Real(y), Real(x));
            worst = std::max(worst, StepsOff(FixedMath::Atan2(y, x), truth));
            worstDegrees = std::max(worstDegrees, StepsOff(FixedMath::Atan2Degrees(y, x), truth * 180 / PI));
        }
    }
    long double worstNextToMinusPi = 0;
    for (const long double radius : {50.0L, 1e5L, 1e18L}) {
        for (long double angle = -PI; angle < -PI + 0.001L; angle += 1e-6L) {
            const Fixed y = Raw(std::min(std::llround(radius * std::sin(angle)), -1LL));
            const Fixed x = Raw(std::llround(radius * std::cos(angle)));
            worstNextToMinusPi =
                std::max(worstNextToMinusPi, StepsOff(FixedMath::Atan2(y, x), std::atan2(Real(y), Real(x))));
        }
    }
    EXPECT_LT(worst, 1.1);
    EXPECT_LT(worstNextToMinusPi, 1.5);
    EXPECT_LT(worstDegrees, 2);
    EXPECT_EQ(FixedMath::Atan2(0, 0), 0);
    EXPECT_EQ(FixedMath::Atan2(1, 1), Fixed::PI_OVER_4);
    EXPECT_EQ(FixedMath::Atan2(1, 0), Fixed::PI_OVER_2);
    EXPECT_EQ(FixedMath::Atan2(0, Fixed::MIN_VALUE), Fixed::PI);
    EXPECT_GT(FixedMath::Atan2(Raw(-1), -1000), -Fixed::PI);
}

TEST(FixedMath, SquareRootRoundsDownUpToTheLargestValue) {
    for (std::int64_t raw = INT64_MAX; raw > 0; raw -= raw / 50 + 1) {
        const auto truth = static_cast<std::int64_t>(std::sqrt(static_cast<long double>(raw) * Fixed::RAW_ONE));
        ASSERT_EQ(FixedMath::Sqrt(Raw(raw)).Raw(), truth) << raw;
    }
    EXPECT_EQ(FixedMath::Sqrt(0), 0);
    EXPECT_THROW(FixedMath::Sqrt(-1), std::domain_error);
}

TEST(FixedVector, QuarterTurnsAreExact) {
    const std::pair<Fixed, FixedVector2> turns[] = {{0, {0, 1}},
                                                    {Fixed::PI_OVER_2, {-1, 0}},
                                                    {-Fixed::PI_OVER_2, {1, 0}},
                                                    {Fixed::PI, {0, -1}},
                                                    {Fixed::TWO_PI, {0, 1}}};
    for (const auto& [angle, expected] : turns) {
        EXPECT_EQ(FixedVector2::UP.Rotated(angle), expected) << angle.ToString();
    }
    const auto quarter = FixedQuaternion::AngleAxis(90, FixedVector3::UP);
    EXPECT_EQ(quarter * FixedVector3(0, 0, -1), FixedVector3(-1, 0, 0));
    EXPECT_EQ(quarter * quarter * FixedVector3(1, 2, 3), FixedVector3(-1, 2, -3));
    EXPECT_EQ(FixedVector2::Angle({3, 1}, {1, -3}), 90);
    EXPECT_EQ(FixedVector2::Angle({3, 1}, {-6, -2}), 180);
    EXPECT_EQ(FixedVector2::Angle({}, {1, 0}), 0);
}

UInt128 SquaredRawLength(const FixedVector3& vector) {
    UInt128 sum = 0;
    for (const Fixed part : {vector.X, vector.Y, vector.Z}) {
        sum += static_cast<UInt128>(Int128{part.Raw()} * part.Raw());
    }
    return sum;
}

std::uint64_t RoundedDownRoot(UInt128 value) {
    auto root = static_cast<std::uint64_t>(std::sqrt(static_cast<long double>(value)));
    while (UInt128{root} * root > value) {
        --root;
    }
    while (UInt128{root + 1} * (root + 1) <= value) {
        ++root;
    }
    return root;
}

TEST(FixedVector, KeepsItsLengthAndDirectionAtAnySize) {
    EXPECT_EQ(FixedVector2::ZERO.Normalized(), FixedVector2::ZERO);
    EXPECT_EQ(FixedVector3::ZERO.Normalized(), FixedVector3::ZERO);
    for (int bits = 0; bits <= 60; bits += 5) {
        const FixedVector2 vector(Raw(3LL << bits), Raw(-(4LL << bits)));
        EXPECT_EQ(vector.Magnitude().Raw(), 5LL << bits);
        EXPECT_EQ(vector.Normalized(), FixedVector2(0.6_fx, -0.8_fx));
    }

    // Against the exact length, for components of every width, some of them much shorter than the others.
    SimRng random(3);
    const auto component = [&](int bits) {
        const std::uint64_t draw = std::uint64_t{random.NextBits()} << 32 | random.NextBits();
        const auto size = static_cast<std::int64_t>(draw >> (64 - bits) >> (random.NextBits() % 4 == 0 ? bits / 2 : 0));
        return Raw(random.NextBits() % 2 == 0 ? size : -size);
    };
    long double worstDirection = 0;
    long double worstFarLength = 0;
    for (int bits = 1; bits <= 62; ++bits) {
        for (int draw = 0; draw < 1000; ++draw) {
            const FixedVector3 vector(component(bits), component(bits), draw % 2 == 0 ? component(bits) : 0);
            const UInt128 squared = SquaredRawLength(vector);
            const std::uint64_t exact = RoundedDownRoot(squared);
            if (exact == 0 || exact > INT64_MAX) {
                continue;
            }
            const std::int64_t length = vector.Magnitude().Raw();
            if (std::max({FixedMath::Abs(vector.X), FixedMath::Abs(vector.Y), FixedMath::Abs(vector.Z)}) <
                Raw(1LL << 49)) {
                ASSERT_EQ(static_cast<std::uint64_t>(length), exact) << vector.X.Raw() << " " << vector.Y.Raw();
            } else {
                worstFarLength = std::max(worstFarLength, std::abs(length - static_cast<long double>(exact)) / exact);
            }
            const FixedVector3 direction = vector.Normalized();
            const long double scale = Fixed::RAW_ONE / std::sqrt(static_cast<long double>(squared));
            for (const auto& [part, whole] :
                 {std::pair(direction.X, vector.X), {direction.Y, vector.Y}, {direction.Z, vector.Z}}) {
                worstDirection = std::max(worstDirection, std::abs(part.Raw() - whole.Raw() * scale));
            }
        }
    }
    EXPECT_LT(worstFarLength, std::ldexp(1.0L, -46));
    EXPECT_LT(worstDirection, 1.001);
}

TEST(FixedCurve, FollowsItsKeysAndTangents) {
    const auto curve = FromJson<FixedCurve>(Json::Parse(R"({"Keys": [
        {"Time": 0, "Value": 0, "OutTangent": 0}, {"Time": 2, "Value": 4, "InTangent": 4}, {"Time": 4, "Value": 0}]})"));
    // The square of the time, then a straight line down.
    const std::pair<Fixed, Fixed> points[] = {{-1, 0}, {0.5_fx, 0.25_fx}, {1, 1}, {2, 4}, {2.5_fx, 3}, {9, 0}};
    for (const auto& [time, value] : points) {
        EXPECT_EQ(curve.Evaluate(time), value) << time.ToString();
    }
    EXPECT_THROW(FromJson<FixedCurve>(Json::Parse(R"({"Keys": [{"Time": 1}, {"Time": 1}]})")), JsonError);
}

TEST(SimRng, SpreadsEvenlyFromSeedZero) {
    SimRng rng;
    std::array<int, 10> counts{};
    for (int draw = 0; draw < 50'000; ++draw) {
        ++counts.at(static_cast<std::size_t>((rng.Next() * 10).ToInt()));
    }
    for (const int count : counts) {
        EXPECT_NEAR(count, 5000, 250);
    }
}

} // namespace
} // namespace tussel
